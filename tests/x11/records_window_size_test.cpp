// The records window on a laptop's screen with a panel along its foot: it
// opens within the screen's free area, at every display scale, with every
// part at no less than the size it needs to be read (the stamp card's days
// whole in their stamps); it scrolls only what its parts at their least
// leave over, and each control the keyboard reaches comes on view. Run by
// ctest under Xvfb with a screen of 1366 × 768 at 125 % and 150 %, and of
// 1920 × 1080 at 200 % (see tests/CMakeLists.txt).
#include "support/records_history.h"
#include "x11/work_area_fixture.h"

#include "records/records_file.h"
#include "records/view/records_look.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace sansu::test {
namespace {

std::string Describe(const QRect& r)
{
    return QStringLiteral("%1 × %2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
}

class RecordsWindowSize : public WorkAreaFixture {
protected:
    // Laid out at no less than its layout needs, every part at the size it
    // needs, in a view as large as the window that reaches every part.
    static void expectEveryPartWhole(QWidget* records)
    {
        auto* view = records->findChild<QScrollArea*>();
        ASSERT_NE(view, nullptr);
        const QWidget* content = view->widget();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(view->geometry(), records->rect());
        EXPECT_GE(content->width(), content->minimumSizeHint().width());
        EXPECT_GE(content->height(), content->minimumSizeHint().height());
        const QSize shown = view->viewport()->size();
        EXPECT_GE(view->horizontalScrollBar()->maximum() + shown.width(), content->width());
        EXPECT_GE(view->verticalScrollBar()->maximum() + shown.height(), content->height());
        // It scrolls only where the parts at their least do not fit.
        const int least = std::max(content->minimumSizeHint().height(), content->layout()->totalMinimumHeightForWidth(content->width()));
        if (shown.height() >= least) {
            EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << shown.height() << " high for " << least;
        }
        for (const char* part : {"lblPupil", "tblRecords", "stampCard", "lblChart", "chartScore", "chartTime", "tblBest",
                                 "lblNote", "cmdLastMonth", "cmdNextMonth", "cmdPrint", "cmdClose"}) {
            SCOPED_TRACE(part);
            const QWidget* w = find(records, QLatin1String(part));
            ASSERT_NE(w, nullptr);
            const QRect at(w->mapTo(content, QPoint()), w->size());
            EXPECT_TRUE(content->rect().contains(at)) << Describe(at) << " in " << Describe(content->rect());
            EXPECT_GE(w->width(), w->minimumSizeHint().width());
            EXPECT_GE(w->height(), w->minimumSizeHint().height());
        }
        // Each day of the stamp card (seven rows: the days of the week, six
        // weeks at most) has room for its stamp round its figures: the ring,
        // as large as the day's box less its pen, holds the widest figures.
        const QWidget* card = find(records, "stampCard");
        const QRectF figures = QFontMetricsF(StampedDayFont(), card).tightBoundingRect(QStringLiteral("28"));
        const double across = std::hypot(figures.width(), figures.height());
        EXPECT_GE(std::min(card->width(), card->height()) / 7.0 - 3, across)
            << "the card is " << card->width() << " × " << card->height() << " for figures " << across << " across";
    }
};

TEST_F(RecordsWindowSize, OpensWithinTheScreensFreeAreaWithEveryPartWholeOnViewOrScrolledTo)
{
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
    ASSERT_TRUE(runUntil([records] { return records->property("loaded").toBool(); }, 30000));
    activate(records);
    auto* view = records->findChild<QScrollArea*>();
    ASSERT_NE(view, nullptr);
    settle();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    SCOPED_TRACE(QStringLiteral("a screen of %1 × %2 at %3 %")
                     .arg(screen->geometry().width() * screen->devicePixelRatio())
                     .arg(screen->geometry().height() * screen->devicePixelRatio())
                     .arg(qRound(screen->devicePixelRatio() * screen->logicalDotsPerInch() / 0.96))
                     .toStdString());
    EXPECT_TRUE(area.contains(records->frameGeometry()))
        << "the window, " << Describe(records->frameGeometry()) << ", on a free area of " << Describe(area);

    expectEveryPartWhole(records);
    saveScreenshot(records, QStringLiteral("Records_%1x%2.png").arg(area.width()).arg(area.height()));

    // Tab round the window from the table, each stop whole on view when it
    // comes, however the view was scrolled before.
    find(records, "tblRecords")->setFocus(Qt::TabFocusReason);
    settle();
    QWidget* first = QApplication::focusWidget();
    QStringList stops;
    do {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        stops << f->objectName();
        const QRect at(f->mapTo(view->viewport(), QPoint()), f->size());
        EXPECT_TRUE(view->viewport()->rect().contains(at))
            << f->objectName().toStdString() << " at " << Describe(at) << " with " << Describe(view->viewport()->rect()) << " on view";
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->value() > bar->maximum() / 2 ? bar->minimum() : bar->maximum());
        QTest::keyClick(f, Qt::Key_Tab);
        settle();
    } while (QApplication::focusWidget() != first && stops.size() < 20);
    for (const char* stop : {"tblRecords", "tblBest", "cmdLastMonth", "cmdPrint", "cmdClose"})
        EXPECT_TRUE(stops.contains(QLatin1String(stop))) << stop << " is never reached with Tab";
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab comes round";
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    settle();
    saveScreenshot(records, QStringLiteral("Records_%1x%2_foot.png").arg(area.width()).arg(area.height()));

    // Resized by hand, to just the room its layout needs at the least or to
    // far less, it squeezes nothing below what it needs: it scrolls.
    const QSize least = view->widget()->minimumSizeHint();
    for (const QSize size : {least, QSize(200, 150)}) {
        SCOPED_TRACE(Describe(QRect(QPoint(), size)));
        records->resize(size);
        settle();
        expectEveryPartWhole(records);
    }
}

} // namespace
} // namespace sansu::test
