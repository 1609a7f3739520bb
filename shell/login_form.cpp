#include "shell/login_form.h"

#include "frame/control_factory.h"
#include "frame/scroll_to_fit.h"
#include "frame/spoken_reading.h"
#include "frame/twips.h"
#include "shell/program.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace sansu {

LoginForm::LoginForm(Program& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , program_(program)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("ﾛｸﾞｵﾝ"));
    setFixedSize(Twips(3750), Twips(1545));
    new ScrollToFit(this);

    const FontDef font{Face::Gothic, 9, false};
    const Style caption{.font = font, .align = Qt::AlignLeft | Qt::AlignVCenter};
    const Style box{.font = font, .bg = rgb::white, .border = true};
    const ControlDef defs[] = {
        {"lblLabels(0)", Kind::Label, 105, 150, 1080, 270, QStringLiteral("ﾕｰｻﾞｰ名(&U):"), caption, {},
         QStringLiteral("ﾕｰｻﾞｰ名《めい》(U):")},
        // Named as its label reads: the toolkit would name it by the label's text.
        {"txtUserName", Kind::Field, 1290, 135, 2325, 345, {}, box, {}, QStringLiteral("ﾕｰｻﾞｰ名《めい》(U):")},
        {"lblLabels(1)", Kind::Label, 105, 540, 1080, 270, QStringLiteral("ﾊﾟｽﾜｰﾄﾞ(&P):"), caption},
        {"txtPassword", Kind::Field, 1290, 525, 2325, 345, {}, box},
    };
    BuildControls(defs, this);

    user_ = findChild<QLineEdit*>(QStringLiteral("txtUserName"));
    password_ = findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    password_->setEchoMode(QLineEdit::Password);
    // Every typed character shows as "*", whatever the style would draw.
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    findChild<QLabel*>(QStringLiteral("lblLabels(0)"))->setBuddy(user_);
    findChild<QLabel*>(QStringLiteral("lblLabels(1)"))->setBuddy(password_);

    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setGeometry(TwipsRect(495, 1020, 1140, 390));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    auto* cancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    cancelButton->setGeometry(TwipsRect(2100, 1020, 1140, 390));
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, &LoginForm::ok);
    connect(cancelButton, &QPushButton::clicked, this, &LoginForm::cancel);

    showRefusal = [](QWidget* owner) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ﾛｸﾞｵﾝ"),
                        QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正しくありません。もう一度入力してください !"),
                        QMessageBox::Ok, owner);
        // The box names its text's label by the text; a screen reader is given its reading.
        if (auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            SetReading(text, QStringLiteral("ﾊﾟｽﾜｰﾄﾞが正《ただ》しくありません。もう一度《いちど》入力《にゅうりょく》してください !"));
        box.exec();
    };

    wait = [this](std::chrono::milliseconds delay, std::function<void()> then) {
        QTimer::singleShot(delay, this, std::move(then));
    };

    CenterOnScreen(this);
}

void LoginForm::ok()
{
    if (refusing_)
        return;
    if (!acceptsPassword(password_->text())) {
        // Guessing is slowed down: the refusal comes after a wait, during
        // which the dialog can be typed in and cancelled but tries nothing.
        refusing_ = true;
        wait(retryDelay_.wrongTry(), [this, refusal = ++refusals_] {
            if (!refusing_ || refusal != refusals_)
                return; // cancelled meanwhile
            refusing_ = false;
            showRefusal(this);
            // Typing replaces the wrong password.
            password_->setFocus(Qt::OtherFocusReason);
            password_->setCursorPosition(0);
            password_->selectAll();
        });
        return;
    }
    retryDelay_.rightTry();
    loginSucceeded_ = true;
    // The dialog stays loaded, hidden, for the rest of the run: keep no password in it.
    password_->clear();
    program_.signIn(user_->text());
    program_.registry().showWindow(QStringLiteral("Form1"));
    hide();
    // Nor its window and pixels, which the pupil does not see again: the
    // dialog itself stays, and would get a new window if it were shown.
    destroy();
}

void LoginForm::cancel()
{
    refusing_ = false;
    ++refusals_; // a refusal still waiting is not shown
    loginSucceeded_ = false;
    hide();
}

// Qt also calls this when the window's close button is used. The base class's reject is not
// called, so the outcome is to be read from loginSucceeded().
void LoginForm::reject() { cancel(); }

} // namespace sansu
