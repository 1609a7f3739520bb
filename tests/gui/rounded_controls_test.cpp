// Buttons, level frames and outlines paint their own rounded shapes: the face
// and edge colours in each state a pupil sees, and the grounds under titles
// and options.
#include "frame/control_def.h"
#include "frame/control_factory.h"
#include "frame/rounded_controls.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace sansu {
namespace {

// The colour painted behind every control, so finding it at a control's corner or centre means the
// control left that pixel unpainted. It carries no alpha bits, which is why grabbed pixels are
// masked with 0xFFFFFF before comparing.
constexpr QRgb kGround = rgb::lightGreen;

// Builds a fresh window of real controls for each test, through the same factory call, so no
// hover, press or focus state carries over.
class RoundedControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        PaintBackground(window.get(), kGround);
        // Option5 names Frame2 as its container, so its geometry is relative to the frame, not to
        // the window.
        const ControlDef defs[] = {
            {"Command1", Kind::Button, 150, 150, 1200, 450, QStringLiteral("スタート"), {.bg = rgb::pinkViolet}},
            {"Frame2", Kind::Frame, 150, 900, 1200, 1500, QStringLiteral("レベル"), {.bg = rgb::lightBlue}},
            {"Option5", Kind::Option, 120, 600, 975, 255, QStringLiteral("ﾚﾍﾞﾙ１"), {.bg = rgb::white}, "Frame2"},
            {"Shape1", Kind::Shape, 2400, 150, 1500, 1500, {}, {.fg = rgb::red}},
        };
        BuildControls(defs, window.get());
        button = window->findChild<QPushButton*>(QStringLiteral("Command1"));
        // A fatal failure here keeps the test body from running, so the tests use the button
        // without checking it again.
        ASSERT_NE(button, nullptr);
    }

    // Renders the widget with its children, even when the window has not been shown.
    static QImage grab(QWidget* w) { return w->grab().toImage(); }

    // A point of the button's face left of its caption, away from the edge.
    static QRgb face(const QImage& image) { return image.pixel(4, image.height() / 2) & 0xFFFFFF; }

    std::unique_ptr<QWidget> window;
    // Owned by the window and deleted with it.
    QPushButton* button = nullptr;
};

TEST_F(RoundedControlsTest, AButtonShowsItsFaceInsideADarkerEdgeWithRoundedCorners)
{
    // Cut from the whole window rather than grabbed alone, so that the rounded corners show the
    // window's ground.
    const QImage image = grab(window.get()).copy(button->geometry());
    const QRgb edge = QColor(rgb::pinkViolet).darker(140).rgb() & 0xFFFFFF;
    EXPECT_EQ(face(image), rgb::pinkViolet);
    EXPECT_EQ(image.pixel(image.width() / 2, 0) & 0xFFFFFF, edge);
    EXPECT_EQ(image.pixel(0, image.height() / 2) & 0xFFFFFF, edge);
    EXPECT_EQ(image.pixel(image.width() / 2, 1) & 0xFFFFFF, rgb::pinkViolet) << "one pixel of edge";
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kGround) << "the corner is rounded off";
}

TEST_F(RoundedControlsTest, AButtonLightensUnderThePointerDarkensWhilePressedAndShowsARingWithFocus)
{
    const QRgb edge = QColor(rgb::pinkViolet).darker(140).rgb() & 0xFFFFFF;
    // Set by hand, as no real pointer moves in the test.
    button->setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(face(grab(button)), QColor(rgb::pinkViolet).lighter(106).rgb() & 0xFFFFFF);
    // The pointer attribute is still set here, so this also checks that the pressed colour wins
    // over the lightened one.
    button->setDown(true);
    EXPECT_EQ(face(grab(button)), edge);
    button->setDown(false);
    button->setAttribute(Qt::WA_UnderMouse, false);

    window->show();
    // A widget has the focus only in the active window, so showing and activating come before
    // setFocus.
    QApplication::setActiveWindow(window.get());
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = grab(button);
    EXPECT_EQ(face(focused), rgb::pinkViolet);
    for (const int depth : {0, 1})
        EXPECT_EQ(focused.pixel(focused.width() / 2, depth) & 0xFFFFFF, RoundedButton::kFocusRing)
            << "two pixels of ring";
    // Row 2 is already face: the ring covers rows 0 and 1 and no more.
    EXPECT_EQ(focused.pixel(focused.width() / 2, 2) & 0xFFFFFF, rgb::pinkViolet);
}

TEST_F(RoundedControlsTest, EnterPressesAFocusedButtonAsSpaceDoes)
{
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    // A stock QPushButton takes Enter only as a default or auto-default button, which it does not
    // become by itself in a plain QWidget.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(button, key);
    // One click a key: press and release together must not count twice.
    EXPECT_EQ(clicks, 3);
}

TEST_F(RoundedControlsTest, AFrameTitleStandsOnTheFrameFaceAndItsOptionsOnTheirOwnGround)
{
    auto* frame = window->findChild<QWidget*>(QStringLiteral("Frame2"));
    auto* option = window->findChild<QRadioButton*>(QStringLiteral("Option5"));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(option, nullptr);
    const QImage image = grab(window.get()).copy(frame->geometry());
    EXPECT_EQ(image.pixel(image.width() - 4, image.height() - 4) & 0xFFFFFF, rgb::lightBlue);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kGround) << "the corner is rounded off";
    // Over the top edge under the title, the face colour hides the edge.
    EXPECT_EQ(image.pixel(8, 0) & 0xFFFFFF, rgb::lightBlue);
    // Two pixels in from the option's top right corner, clear of its indicator and text.
    const QPoint inOption = option->geometry().topRight() + QPoint(-2, 2);
    EXPECT_EQ(image.pixel(inOption) & 0xFFFFFF, rgb::white);
}

TEST_F(RoundedControlsTest, AnOutlineLetsWhatLiesBelowShowThrough)
{
    auto* shape = window->findChild<QWidget*>(QStringLiteral("Shape1"));
    ASSERT_NE(shape, nullptr);
    // Taken from the window's picture, since the outline alone would not show what lies beneath
    // it.
    const QImage image = grab(window.get()).copy(shape->geometry());
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF, kGround);
    EXPECT_EQ(image.pixel(image.width() / 2, 0) & 0xFFFFFF, rgb::red);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, kGround);
}

} // namespace
} // namespace sansu
