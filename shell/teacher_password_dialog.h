#pragma once

#include "shell/teacher_password.h"

#include <QDialog>
#include <chrono>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sansu {

// Wipes the characters of `text` where they lie, then empties it. Called on
// the only copy left of a typed password, once the field has let go of its
// own, so that the password is not left in freed memory.
void WipeText(QString& text);

// The teacher's password, asked for before the teacher's window opens: a
// small dialog in the program's look. A wrong password is refused after the
// check's wait (1 second, doubling with each wrong try, at most 30), which a
// line of the dialog counts down while nothing can be tried; without a
// teacher's password set, the line says how to set one and nothing opens.
// The typed password is looked at once and wiped: never shown, logged or kept.
class TeacherPasswordDialog : public QDialog {
    Q_OBJECT
public:
    TeacherPasswordDialog(TeacherPasswordCheck& check, QWidget* parent = nullptr);

    // How the dialog waits (tests pass one that does not).
    std::function<void(std::chrono::milliseconds, std::function<void()>)> wait;
    // The clock the check is told the time by (tests pass one of their own).
    std::function<TeacherPasswordCheck::Clock::time_point()> now;

    QString lineShown() const;

signals:
    // The right password was typed; the dialog is closed.
    void opened();

private:
    void tryPassword();
    void countDown(std::chrono::milliseconds left, int attempt);

    TeacherPasswordCheck& check_;
    QLineEdit* field_ = nullptr;
    QLabel* line_ = nullptr;
    QPushButton* ok_ = nullptr;
    int attempt_ = 0;
};

} // namespace sansu
