#pragma once

#include "shell/login_password.h"
#include "shell/login_retry_delay.h"

#include <QDialog>
#include <chrono>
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
    // Calls `then` once `delay` has passed, while the dialog goes on working
    // (a timer); tests replace it so that no test waits.
    std::function<void(std::chrono::milliseconds delay, std::function<void()> then)> wait;

    void reject() override; // Esc acts as Cancel

private:
    Program& program_;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    bool loginSucceeded_ = false;
    // A wrong password is refused only after a wait that grows with each
    // wrong try; until then OK does nothing.
    RetryDelay retryDelay_;
    bool refusing_ = false;
    int refusals_ = 0; // counts the waits begun, so that only the last one refuses
};

} // namespace sansu
