// What the window manager is told each window is called: read back from the
// X server with xprop, as a title bar would show it. The offscreen platform
// never shows what the windowing system adds to a title.
#include "support/program_fixture.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

namespace sansu::test {
namespace {

// The UTF-8 title of an X window, as xprop reports its _NET_WM_NAME.
QString xTitle(QWidget* window)
{
    QProcess xprop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(env);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("_NET_WM_NAME")});
    EXPECT_TRUE(xprop.waitForFinished(10000));
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("^_NET_WM_NAME\\(UTF8_STRING\\) = \"(.*)\"\\s*$"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(out);
    EXPECT_TRUE(match.hasMatch()) << out.toStdString();
    return match.captured(1);
}

// What xprop reports of one property of an X window.
QString xProperty(QWidget* window, const QString& name)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), name});
    EXPECT_TRUE(xprop.waitForFinished(10000));
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

class WindowTitlesTest : public ProgramFixture {};

TEST_F(WindowTitlesTest, EveryWindowCarriesTheProgramsIcon)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
    for (const QString& name : program.registry().names()) {
        SCOPED_TRACE(name.toStdString());
        QWidget* window = open(name);
        ASSERT_NE(window, nullptr);
        settle();
        // The icon at every size it is made in, the 48-pixel one among them
        // (xprop draws each: "_NET_WM_ICON(CARDINAL) = Icon (16 x 16): ...").
        const QString icon = xProperty(window, QStringLiteral("_NET_WM_ICON"));
        EXPECT_TRUE(icon.startsWith(QLatin1String("_NET_WM_ICON(CARDINAL) = "))) << icon.left(80).toStdString();
        EXPECT_TRUE(icon.contains(QLatin1String("Icon (48 x 48)"))) << icon.left(80).toStdString();
        program.registry().closeAll();
        settle();
    }
}

TEST_F(WindowTitlesTest, TitleBarsShowExactlyTheDesignedCaptions)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
    const struct {
        const char* window;
        QString caption;
    } windows[] = {
        {"frmSplash", QStringLiteral("６年生の算数")}, // no title bar; the name window lists show
        {"frmLogin", QStringLiteral("ﾛｸﾞｵﾝ")},
        {"Form1", QStringLiteral("Tolva   ６年生 の  算数")},
        {"Form2", QStringLiteral("Form2")},
        {"Form3", QStringLiteral("Tolva  6年生  公倍数、公約数の計算")},
        {"Form18", QStringLiteral("ガイド")},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QWidget* window = open(QString::fromLatin1(w.window));
        ASSERT_NE(window, nullptr);
        settle();
        EXPECT_EQ(window->windowTitle(), w.caption);
        EXPECT_EQ(xTitle(window), w.caption);
    }
}

} // namespace
} // namespace sansu::test
