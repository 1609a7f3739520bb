// While the pupil is at the menu the windows are prepared: made unseen,
// drawn once and let go, leaving the program as it was but for what opening
// them would keep anyway, so that a first opening measures no text.
#include "support/mapped.h"
#include "support/program_fixture.h"

#include "frame/pictures.h"
#include "frame/text_fit.h"
#include "shell/warm_up.h"

#include <QResource>

namespace sansu::test {
namespace {

class WarmUpTest : public ProgramFixture {};

TEST_F(WarmUpTest, PreparedWindowsOpenWithoutMeasuringATextAndLeaveNothingBehind)
{
    QWidget* menu = open(QStringLiteral("Form1"));
    ASSERT_NE(menu, nullptr);
    settle();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    const int seedsBefore = random.seeds;

    program.warmUpWindows(0);
    ASSERT_NE(program.warmUp(), nullptr);
    // A step at a time: the event loop has its turn between them.
    QCoreApplication::processEvents();
    EXPECT_FALSE(program.warmUp()->isDone());
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    settle();

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << "a prepared window was left behind";
    EXPECT_EQ(random.seeds, seedsBefore) << "preparing a drill reseeded the pupil's random source";
    EXPECT_EQ(program.registry().openWindow(QStringLiteral("Form15")), nullptr);
    EXPECT_TRUE(menu->isVisible());

    // Drills and the pages the menu opens, at their first opening.
    for (const char* name : {"Form2", "Form4", "Form6", "Form15", "Form16"}) {
        SCOPED_TRACE(name);
        const qint64 measured = MeasuredFitCount();
        QWidget* w = open(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        w->grab(); // its first paint
        EXPECT_EQ(MeasuredFitCount(), measured) << "a text was fitted again";
        w->close();
        settle();
    }
}

TEST_F(WarmUpTest, TheFirstMenuPageIsPreparedWhileThePupilSignsIn)
{
    ASSERT_NE(open(QStringLiteral("frmLogin")), nullptr);
    program.warmUpWindows(0);
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    const qint64 measured = MeasuredFitCount();
    QWidget* menu = open(QStringLiteral("Form1"));
    ASSERT_NE(menu, nullptr);
    menu->grab();
    EXPECT_EQ(MeasuredFitCount(), measured) << "the menu page's texts were fitted at its opening";
}

// Other preparing (the records window's texts) runs in steps of its own
// after the windows, each once, in the order given (a step may add more,
// which run after the rest), and the warm-up says it is done once, after
// the last.
TEST_F(WarmUpTest, AddedStepsRunOnceEachInOrderAfterTheWindows)
{
    WarmUp warm(program.registry(), {QStringLiteral("Form2"), QStringLiteral("Form4")});
    QList<int> ran;
    const auto step = [&ran](int n) { return [&ran, n] { ran << n; }; };
    warm.addSteps({step(1), [&] {
                       step(2)();
                       warm.addSteps({step(4)});
                   }});
    warm.addSteps({step(3)});
    QList<QList<int>> ranWhenDone;
    QObject::connect(&warm, &WarmUp::done, [&ran, &ranWhenDone] { ranWhenDone << ran; });
    warm.start(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty()) << "a step ran before the windows";
    ASSERT_TRUE(runUntil([&warm] { return warm.isDone(); }, 120000));
    settle();
    EXPECT_EQ(ran, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(ranWhenDone, (QList<QList<int>>{{1, 2, 3, 4}})) << "done once, after the last step";
}

TEST_F(WarmUpTest, TheProgramsPicturesAndIconLoadNoImagePlugIn)
{
    // Every window the menus open is made and drawn, with all its pictures;
    // the program's icon was set at start-up.
    ASSERT_NE(open(QStringLiteral("Form1")), nullptr);
    program.warmUpWindows(0);
    ASSERT_TRUE(runUntil([this] { return program.warmUp()->isDone(); }, 120000));
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    for (const char* plugIn : {"/imageformats/", "libQt6Svg", "libjpeg"})
        EXPECT_FALSE(Mapped(plugIn)) << plugIn << " was loaded to read a PNG of the program's own";
}

// The splash's picture is read from pixels stored at build time rather than
// decoded from its PNG: they must be the PNG's pixels exactly, at both sizes,
// and stored uncompressed (a compressed copy would be passed over for the
// PNG, and start-up would decode it again).
TEST(StoredPictures, TheSplashPictureIsStoredAsItsPngsPixelsUncompressed)
{
    for (const char* name : {"logo", "logo@2x"}) {
        SCOPED_TRACE(name);
        const QString png = QStringLiteral(":/sansu/%1.png").arg(QLatin1String(name));
        const QResource stored(QStringLiteral(":/sansu/%1.pixels").arg(QLatin1String(name)));
        ASSERT_TRUE(stored.isValid());
        EXPECT_EQ(stored.compressionAlgorithm(), QResource::NoCompression);
        const QImage decoded = ReadPng(png).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(decoded.isNull());
        const QImage read = ReadPicture(png);
        EXPECT_EQ(read.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(read, decoded);
    }
    // A picture stored only as a PNG is read from it.
    const QImage bear = ReadPicture(QStringLiteral(":/sansu/bear.png"));
    EXPECT_FALSE(bear.isNull());
    EXPECT_EQ(bear.convertToFormat(QImage::Format_ARGB32_Premultiplied),
              ReadPng(QStringLiteral(":/sansu/bear.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace sansu::test
