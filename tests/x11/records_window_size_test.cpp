// The records window on a laptop's screen: it opens within the screen's
// free area, at every display scale, laid out in the room it has. Run by
// ctest under Xvfb with a screen of 1366 × 768 at 125 % and 150 %, and of
// 1920 × 1080 at 200 % (see tests/CMakeLists.txt).
#include "support/program_fixture.h"
#include "support/records_history.h"

#include "records/records_file.h"

#include <QGuiApplication>
#include <QScreen>

namespace sansu::test {
namespace {

class RecordsWindowSize : public ProgramFixture {};

TEST_F(RecordsWindowSize, OpensWithinTheScreensFreeArea)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
    const QString name = QStringLiteral("たろう");
    {
        const FileOpening file = OpenRecordsFile(RecordsFolder());
        ASSERT_TRUE(file.opening.db);
        ASSERT_TRUE(file.opening.db->insert(RealisticHistory(name, 320, QDate::currentDate())));
    }
    QWidget* login = open("frmLogin");
    type(login, "txtUserName", name);
    click(login, "cmdOK");
    QWidget* records = open("Records");
    ASSERT_NE(records, nullptr);
    settle();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    SCOPED_TRACE(QStringLiteral("a screen of %1 × %2 at %3 %")
                     .arg(screen->geometry().width() * screen->devicePixelRatio())
                     .arg(screen->geometry().height() * screen->devicePixelRatio())
                     .arg(qRound(screen->devicePixelRatio() * screen->logicalDotsPerInch() / 0.96))
                     .toStdString());
    EXPECT_TRUE(area.contains(records->frameGeometry()))
        << "the window at " << records->frameGeometry().x() << "," << records->frameGeometry().y() << " "
        << records->frameGeometry().width() << " × " << records->frameGeometry().height() << " on a free area of "
        << area.width() << " × " << area.height();
    // Laid out in that room: nothing squeezed below what it needs.
    const QSize needs = records->minimumSizeHint();
    EXPECT_GE(records->width(), needs.width());
    EXPECT_GE(records->height(), needs.height());
    for (const char* chart : {"chartScore", "chartTime", "stampCard", "tblBest", "tblRecords"}) {
        const QWidget* w = find(records, QLatin1String(chart));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(records->rect().contains(QRect(w->mapTo(records, QPoint()), w->size()))) << chart;
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << chart;
    }
    saveScreenshot(records, QStringLiteral("Records_%1x%2.png").arg(area.width()).arg(area.height()));
}

} // namespace
} // namespace sansu::test
