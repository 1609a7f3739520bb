/*
 * Asks for the teacher's password in a small dialog of fixed size and shows the outcome in a line
 * under the field. tryPassword() takes the text out of the field, has the TeacherPasswordCheck
 * judge it and wipes its copies; then it either closes the dialog and emits opened(), or starts
 * countDown(). The countdown locks the field and the button and calls itself again through `wait`
 * until no time is left. The check belongs to the caller and must outlive the dialog.
 */
#include "shell/teacher_password_dialog.h"

#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/fonts.h"
#include "frame/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <sodium.h>

namespace sansu {
namespace {

const QString kButtonStyle = QStringLiteral("QPushButton { background: #ff80ff; border: 1px solid #804080;"
                                            " border-radius: 3px; padding: 3px 12px; }"
                                            "QPushButton:disabled { background: #e0c0e0; color: #808080; }");

// One line, never broken inside the command (the dialog is as wide as it).
const QString kNotSet = QStringLiteral("パスワードが まだ ありません。たんまつで sansu6 --set-teacher-password と うって きめて ください。");

QString SecondsText(std::chrono::milliseconds left)
{
    // Rounds up, so 1000 ms reads 1, 1001 ms reads 2 and 400 ms still reads 1; the line never says
    // 0 while time is left.
    const auto seconds = (left.count() + 999) / 1000;
    return QStringLiteral("パスワードが ちがいます。%1 びょう まって ください。").arg(seconds);
}

} // namespace

// The text must not share its characters with another QString: data() would then detach, and only
// the fresh copy would be wiped. sodium_memzero is used because a plain memset just before the
// text is dropped may be optimised away.
void WipeText(QString& text)
{
    if (!text.isEmpty()) {
        // data() gives this string's own characters (it is the only owner
        // once the field has let go of them).
        sodium_memzero(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    }
    text.clear();
}

TeacherPasswordDialog::TeacherPasswordDialog(TeacherPasswordCheck& check, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , check_(check)
{
    setObjectName(QStringLiteral("frmTeacherPassword"));
    setWindowTitle(QStringLiteral("せんせい"));
    PaintBackground(this, rgb::lightGreen);
    const QFont font = DesignFont(Face::Gothic, 10.5, true);
    setFont(font);

    auto* caption = new QLabel(QStringLiteral("せんせいの パスワード(&P):"), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("txtTeacherPassword"));
    field_->setAccessibleName(QStringLiteral("せんせいの パスワード"));
    field_->setEchoMode(QLineEdit::Password);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: white; lineedit-password-character: 42; }"));
    field_->setMinimumWidth(Twips(3600));
    // The buddy makes the caption's Alt+P move the focus to the field.
    caption->setBuddy(field_);
    line_ = new QLabel(this);
    line_->setObjectName(QStringLiteral("lblTeacherLine"));
    line_->setFont(DesignFont(Face::Gothic, 9, true));
    line_->setStyleSheet(QStringLiteral("color: #a00000;"));

    ok_ = new QPushButton(QStringLiteral("ひらく"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("やめる"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // Push buttons in a dialog are auto-default unless told otherwise; switched off here, Enter
    // does not press this button when it has the focus.
    cancel->setAutoDefault(false);
    for (QPushButton* b : {ok_, cancel})
        b->setStyleSheet(kButtonStyle);
    connect(ok_, &QPushButton::clicked, this, &TeacherPasswordDialog::tryPassword);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(Twips(240), Twips(240), Twips(240), Twips(240));
    grid->addWidget(caption, 0, 0);
    grid->addWidget(field_, 0, 1, 1, 2);
    grid->addWidget(line_, 1, 0, 1, 3);
    grid->addWidget(ok_, 2, 1, Qt::AlignRight);
    grid->addWidget(cancel, 2, 2);

    wait = [this](std::chrono::milliseconds delay, std::function<void()> then) {
        // With `this` as the context, the pending call is dropped if the dialog is deleted first,
        // as happens when it is closed during a countdown.
        QTimer::singleShot(delay, this, std::move(then));
    };

    now = [] { return TeacherPasswordCheck::Clock::now(); };

    // With no password set there is nothing to try, so the dialog opens locked and only tells how
    // to set one.
    if (!check_.isSet()) {
        line_->setText(kNotSet);
        field_->setEnabled(false);
        ok_->setEnabled(false);
    }
    // Comes after the line may have got its text, because the size hint depends on it.
    setFixedSize(sizeHint());
}

QString TeacherPasswordDialog::lineShown() const { return line_->text(); }

void TeacherPasswordDialog::tryPassword()
{
    // The lock of a running countdown holds for every way into this method, not just for a click.
    if (!ok_->isEnabled())
        return;
    QString typed = field_->text();
    // The field lets go of its characters first, so that `typed` holds the
    // only copy and the wipe reaches it.
    field_->clear();
    QByteArray bytes = typed.toUtf8();
    WipeText(typed);
    const TeacherPasswordCheck::Answer answer
        = check_.check(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), now());
    // The UTF-8 form is a second copy of the password. It is wiped only now because check() was
    // reading it through a view.
    sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
    switch (answer.verdict) {
    case TeacherPasswordCheck::Verdict::Right:
        line_->clear();
        // Closing comes first, so the dialog is hidden before the listener opens the teacher's
        // window. Deletion on close is deferred to the event loop, so the object still exists for
        // the emit.
        accept();
        emit opened();
        return;
    case TeacherPasswordCheck::Verdict::Wrong:
    case TeacherPasswordCheck::Verdict::Waiting:
        // The new number makes any countdown still pending outdated, so two never write to the
        // line in turn. Waiting takes this path too, with the time that is left.
        countDown(answer.wait, ++attempt_);
        return;
    case TeacherPasswordCheck::Verdict::NotSet:
        line_->setText(kNotSet);
        return;
    }
}

// Nothing can be tried while the wait lasts; the line says how long is left,
// a second at a time.
void TeacherPasswordDialog::countDown(std::chrono::milliseconds left, int attempt)
{
    // A call left over from an earlier try ends here, without unlocking the field too soon.
    if (attempt != attempt_)
        return;
    if (left.count() <= 0) {
        ok_->setEnabled(true);
        field_->setEnabled(true);
        line_->setText(QStringLiteral("パスワードが ちがいます。もう いちど いれて ください。"));
        field_->setFocus(Qt::OtherFocusReason);
        return;
    }
    ok_->setEnabled(false);
    field_->setEnabled(false);
    line_->setText(SecondsText(left));
    // The last step may be shorter than a second: 2500 ms runs in steps of 1000, 1000 and 500
    // while the line shows 3, 2 and 1, and the call with 0 unlocks the field.
    const std::chrono::milliseconds step = std::min(left, std::chrono::milliseconds(1000));
    wait(step, [this, left, step, attempt] { countDown(left - step, attempt); });
}

} // namespace sansu
