#include "shell/splash_form.h"

#include "frame/control_factory.h"
#include "frame/scroll_to_fit.h"
#include "frame/spoken_reading.h"
#include "frame/twips.h"
#include "shell/app_info.h"
#include "shell/program.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace sansu {
namespace {

Style text(double points, bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
           bool autoSize = true)
{
    return {.font = {Face::Gothic, points, bold}, .align = align, .autoSize = autoSize};
}

// A soft cream behind everything, friendlier than the grey of a dialog.
constexpr QRgb kPaper = 0xFFF8E4;

// A right-aligned label that sizes itself to its text keeps its right edge
// when the text changes, so that a longer text grows to the left and stays
// inside the frame.
void SetRightAlignedText(QLabel* label, const QString& newText)
{
    const int right = label->geometry().right();
    SetLabelText(label, newText);
    label->move(right - label->width() + 1, label->y());
}

// What the keys do that do what a click does.
const QString kKeys = QStringLiteral("エンター か スペースを おしても、 つぎに すすみます");

} // namespace

SplashForm::SplashForm(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , program_(program)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(AppTitle());
    SetReading(this, AppTitleReading());
    // The splash itself has the keyboard: a screen reader hears what a key does when it opens.
    setAccessibleDescription(kKeys);
    setFixedSize(Twips(7380), Twips(4245));
    new ScrollToFit(this);
    setFocusPolicy(Qt::StrongFocus);
    PaintBackground(this, kPaper);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setGeometry(TwipsRect(150, 60, 7080, 4050));
    frame->setCursor(Qt::PointingHandCursor);
    frame->installEventFilter(this);
    frame_ = frame;

    const Style right = text(11.25, true, Qt::AlignRight | Qt::AlignTop);
    const ControlDef defs[] = {
        // A pupil with the keyboard is told the keys that do what the click does.
        {"Label1", Kind::Label, 120, 240, 6855, 255, QStringLiteral("画面をクリックすると、 つぎにすすみます    "),
         {.font = {Face::Gothic, 9, false}, .fg = rgb::red, .align = Qt::AlignRight | Qt::AlignTop}, {},
         QStringLiteral("画面《がめん》をクリックすると、 つぎにすすみます    "), kKeys},
        {"lblCompanyProduct", Kind::Label, 2355, 705, 0, 0, QStringLiteral("Tolva"), text(18)},
        {"imgLogo", Kind::Picture, 360, 795, 1815, 2385, QStringLiteral(":/sansu/logo.png")},
        {"lblProductName", Kind::Label, 2520, 1140, 0, 0, QStringLiteral("Product"), text(32.25)},
        {"lblContact", Kind::Label, 3240, 2340, 0, 0, QStringLiteral("ご感想は Tolva 算数ルームへ"), right, {},
         QStringLiteral("ご感想《かんそう》は Tolva 算数《さんすう》ルームへ")},
        {"lblCopyright", Kind::Label, 4560, 3060, 2415, 255, QStringLiteral("Copyright © Tolva"), text(9, true, Qt::AlignLeft, false)},
        {"lblCompany", Kind::Label, 4560, 3320, 2415, 255, QStringLiteral("Tolva 算数ルーム"), text(9, true, Qt::AlignLeft, false),
         {}, QStringLiteral("Tolva 算数《さんすう》ルーム")},
        {"lblVersion", Kind::Label, 5535, 2700, 0, 0, QStringLiteral("Version"), text(12, true, Qt::AlignRight | Qt::AlignTop)},
    };
    BuildControls(defs, frame);

    // Set at load from the build settings.
    SetRightAlignedText(frame->findChild<QLabel*>(QStringLiteral("lblVersion")), VersionText());
    SetLabelText(frame->findChild<QLabel*>(QStringLiteral("lblProductName")), AppTitle());
    SetReading(frame->findChild<QLabel*>(QStringLiteral("lblProductName")), AppTitleReading());

    // No control takes the focus: the splash itself receives every key.
    for (QWidget* child : frame->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);

    CenterOnScreen(this);
}

void SplashForm::frameClicked()
{
    program_.registry().showWindow(QStringLiteral("frmLogin"));
    close();
}

bool SplashForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the frame's own surface reacts; a click on a label or on the
    // logo picture does nothing.
    if (watched == frame_ && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !frame_->childAt(mouse->position().toPoint())) {
            frameClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SplashForm::keyPressEvent(QKeyEvent* event)
{
    // Enter and Space are the keyboard's click on the frame.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        frameClicked();
        return;
    }
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace sansu
