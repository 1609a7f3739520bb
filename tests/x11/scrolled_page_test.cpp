// A first page and a guide that scroll, as their pupil sees and prints
// them: the title show paints over the scrolled page where it paints over
// one that does not, and the print buttons print the page whole, as
// designed whatever the colours shown. Run by ctest
// on the screens of scroll_to_fit_test.cpp.
#include "support/printed_sheet.h"
#include "x11/work_area_fixture.h"

#include "frame/look.h"
#include "frame/scroll_to_fit.h"
#include "shell/show_layer.h"
#include "shell/title_show.h"

#include <QProcess>
#include <QScrollBar>
#include <string>
#include <vector>

namespace sansu::test {
namespace {

using ScrollToFitPageTest = WorkAreaFixture;

// The title show paints over the first page where the page is, scrolled or
// not: every tenth frame as the screen shows it, and its end, is the
// unscrolled page's, moved as far as the view is scrolled.
TEST_F(ScrollToFitPageTest, TheTitleShowPlaysOverThePageWhereItHasScrolled)
{
    const QRect screen = DeviceScreen();
    ASSERT_TRUE(SetWorkArea({}));
    QWidget* page = open(QStringLiteral("Form1"));
    ASSERT_NE(page, nullptr);
    activate(page);
    settle();
    ASSERT_EQ(ViewOf(page), nullptr) << "the page does not fit the whole screen";
    auto* show = page->findChild<TitleShow*>();
    ASSERT_NE(show, nullptr);
    show->setPace({2.0, 30.0, false});
    // What the screen shows of the page: the X server's own pixels, painted
    // as the show paints, without the event loop.
    std::vector<QImage> frames;
    int frame = 0;
    QObject::connect(show, &TitleShow::framePainted, page, [&](ShowPhase, double) {
        if (++frame % 10 == 0)
            frames.push_back(page->screen()->grabWindow(page->winId()).toImage());
    });
    auto play = [&] {
        frames.clear();
        frame = 0;
        show->play();
        frames.push_back(page->screen()->grabWindow(page->winId()).toImage());
    };
    play();
    const std::vector<QImage> whole = frames;

    // Half the page's height, scrolled down by a few rows (an even number of
    // pixels: whole device pixels at 150 %), the signature still on view.
    const QSize size = page->size();
    const qreal dpr = page->devicePixelRatioF();
    ASSERT_TRUE(SetWorkArea(screen.adjusted(0, 0, 0, qRound(size.height() * dpr / 2) - screen.height())));
    settle();
    const int down = 16;
    // On a busy machine the window's new size and its view's range come a
    // while after the screen has said it is smaller: until they have, the
    // scroll is cut short and every frame stands elsewhere.
    QScrollArea* view = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            view = ViewOf(page);
            if (!view)
                return false;
            view->verticalScrollBar()->setValue(down);
            return view->verticalScrollBar()->value() == down
                && page->frameGeometry().height() <= page->screen()->availableGeometry().height();
        },
        10000))
        << "the page never scrolled by " << down;
    settle();
    play();
    ASSERT_EQ(frames.size(), whole.size());
    const QRect shown(view->viewport()->mapTo(page, QPoint()), view->viewport()->size());
    auto device = [dpr](const QRect& r) {
        return QRect(QPoint(qRound(r.x() * dpr), qRound(r.y() * dpr)), QSize(qRound(r.width() * dpr), qRound(r.height() * dpr)));
    };
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_TRUE(frames[i].copy(device(shown)) == whole[i].copy(device(shown.translated(0, down))))
            << (i + 1 < frames.size() ? "frame " + std::to_string((i + 1) * 10) : std::string("the end"));

    // The page made wider than it was designed: its drawing layer covers it
    // all, and is blank again, as on a page that does not scroll.
    ASSERT_FALSE(show->layer()->textRect().isEmpty());
    page->resize(page->width() + 40, page->height());
    settle();
    EXPECT_EQ(show->layer()->geometry(), view->widget()->rect());
    EXPECT_GT(show->layer()->width(), size.width());
    EXPECT_TRUE(show->layer()->textRect().isEmpty());
    program.registry().closeAll();
    settle();
}

// A page that scrolls prints whole, as it was designed: the sheet shows the
// page's surface, not the part of it on view.
TEST_F(ScrollToFitPageTest, APageThatScrollsPrintsWhole)
{
    const QRect screen = DeviceScreen();
    const struct {
        const char* page;
        const char* print;
    } pages[] = {{"Form1", "Command2"}, {"Form18", "Command6"}};
    int sheets = 0;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        QWidget* page = open(QString::fromLatin1(p.page));
        ASSERT_NE(page, nullptr);
        activate(page);
        const qreal dpr = page->devicePixelRatioF();
        ASSERT_TRUE(SetWorkArea(screen.adjusted(0, 0, 0, qRound(page->height() * dpr / 2) - screen.height())));
        settle();
        ASSERT_NE(ViewOf(page), nullptr);
        ViewOf(page)->verticalScrollBar()->setValue(ViewOf(page)->verticalScrollBar()->maximum());
        settle();
        click(page, QString::fromLatin1(p.print));
        ASSERT_TRUE(waitForPrinting());
        const QString pdf = printedFolder() + QStringLiteral("/page%1.pdf").arg(++sheets);
        const QImage sheet = RasteriseSheet(pdf, 100);
        ASSERT_FALSE(sheet.isNull()) << "no sheet in " << pdf.toStdString();
        // The page as at 100 %, as the sheet's resolution draws it.
        QWidget* surface = ScrollToFit::surfaceOf(page);
        const QImage whole = surface->grab().toImage().scaled(surface->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const SheetLikeness like = CompareSheet(sheet, whole);
        EXPECT_LT(like.aspectError, 0.02) << "the sheet is not the whole page";
        EXPECT_LT(like.differing, 0.04) << "the sheet shows other than the page";
        // The document is named by the page's caption, as a page that does not scroll is.
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_TRUE(info.waitForFinished(30000));
        QString title;
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Title:")))
                title = line.mid(6).trimmed();
        EXPECT_EQ(title, page->windowTitle().trimmed());
        // Shown light on dark, it is printed as designed all the same.
        ShowColours(Colours::Inverted);
        settle();
        click(page, QString::fromLatin1(p.print));
        ASSERT_TRUE(waitForPrinting());
        const QImage inverted = RasteriseSheet(printedFolder() + QStringLiteral("/page%1.pdf").arg(++sheets), 100);
        ShowColours(Colours::Plain);
        settle();
        ASSERT_FALSE(inverted.isNull());
        EXPECT_LT(CompareSheet(inverted, whole).differing, 0.04) << "the sheet is not as designed";
        program.registry().closeAll();
        settle();
    }
}

} // namespace
} // namespace sansu::test
