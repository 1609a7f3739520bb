#pragma once

#include "shell/teacher_password_dialog.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;

namespace sansu {

class Program;
class TeacherRecords;

// The way from a menu page's "せんせい" to the teacher's window: the
// password dialog, then the window `Teacher` from the records window's
// module, reading through TeacherRecords. One window at a time; a second
// click brings it to the front. Everything of it closes when the program
// ends.
class TeacherAccess : public QObject {
    Q_OBJECT
public:
    explicit TeacherAccess(Program& program, QObject* parent = nullptr);
    ~TeacherAccess() override;

    // Where the password is looked for and how long the window stays open
    // without input (tests set them).
    void setPasswordFiles(TeacherPasswordFiles files);
    void setIdleCloseMs(int ms) { idleCloseMs_ = ms; }

    // Asks for the password, below `button`'s window.
    void open(QWidget* button);
    // Closes the dialog and the window, if they are open.
    void closeAll();

    QWidget* window() const { return window_; }
    TeacherPasswordDialog* dialog() const { return dialog_; }

private:
    void showWindow(QWidget* button);
    void printSet(const QString& form, int level, int operation, int count, const QStringList& names,
                  const QString& paper, QWidget* button);

    Program& program_;
    std::unique_ptr<TeacherPasswordCheck> check_;
    std::unique_ptr<TeacherRecords> records_;
    QPointer<TeacherPasswordDialog> dialog_;
    QPointer<QWidget> window_;
    int idleCloseMs_ = 10 * 60 * 1000;
};

} // namespace sansu
