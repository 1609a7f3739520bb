#pragma once

#include "shell/login_password.h"

#include <QDialog>
#include <functional>

class QLineEdit;

namespace sansu {

class Program;

// frmLogin: the sign-in dialog. Only the password set at build time (empty
// for pupils) opens the first menu page; the user name names the pupil whose
// graded sheets are kept.
class LoginForm : public QDialog {
    Q_OBJECT
public:
    explicit LoginForm(Program& program, QWidget* parent = nullptr);

    bool loginSucceeded() const { return loginSucceeded_; }

    void ok();
    void cancel();

    // Shows the refusal; tests replace it so they need not close a modal box.
    std::function<void(QWidget*)> showRefusal;
    // Whether the typed text is the password; tests replace it to sign in
    // with a password of their own.
    std::function<bool(const QString&)> acceptsPassword = IsLoginPassword;

    void reject() override; // Esc acts as Cancel

private:
    Program& program_;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    bool loginSucceeded_ = false;
};

} // namespace sansu
