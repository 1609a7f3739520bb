// Form1's title show through the real page: a click on Image1, the end
// state, a replay, and that the page takes no input while the show runs.
#include "support/program_fixture.h"

#include "frame/twips.h"
#include "shell/show_layer.h"
#include "shell/title_show.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QTimer>
#include <map>

namespace sansu::test {
namespace {

class TitleShowTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        page = open("Form1");
        ASSERT_NE(page, nullptr);
        settle();
        show = page->findChild<TitleShow*>();
        ASSERT_NE(show, nullptr);
        show->setPace(ShowPace::instant());
        QObject::connect(show, &TitleShow::finished, page, [this] { ++shows; });
        QObject::connect(show, &TitleShow::framePainted, page,
                         [this](ShowPhase phase, double) { ++frames[phase]; });
    }

    // The pace of a real show, but with the frames painted back to back.
    static ShowPace framesWithoutWaiting() { return {2.0, 30.0, false}; }

    void clickImage1() { QTest::mouseClick(find(page, "Image1"), Qt::LeftButton, {}, QPoint(600, 20)); }

    // Pixels drawn on the layer outside the signature and inside it.
    std::pair<int, int> drawnPixels() const
    {
        const QImage& image = show->layer()->image();
        const QRect text = show->layer()->textRect();
        std::pair<int, int> n{0, 0};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    ++(text.contains(x, y) ? n.second : n.first);
        return n;
    }

    // Checks the state a finished show leaves behind.
    void expectEndState()
    {
        struct End {
            const char* name;
            int x; // twips
            int y;
        };
        const End ends[] = {{"Image2", 8370, 9055}, {"Image3", 2790, -905}, {"Image4", -1209, 4527}, {"Image5", 18600, 4527}};
        for (const End& e : ends) {
            QWidget* picture = find(page, e.name);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->pos(), QPoint(Twips(e.x), Twips(e.y))) << e.name;
            EXPECT_EQ(picture->size(), QSize(Twips(480), Twips(480))) << e.name;
            EXPECT_FALSE(page->rect().intersects(picture->geometry())) << e.name << " is in sight";
        }
        const QRect text = show->layer()->textRect();
        // Written at (6000, 500) in page units; glyphs may reach a little beyond the line.
        const QPoint at(Twips(5580), Twips(453));
        EXPECT_TRUE(text.contains(at));
        EXPECT_LE((text.topLeft() - at).manhattanLength(), 4);
        const auto [outside, inside] = drawnPixels();
        EXPECT_EQ(outside, 0) << "points left on the page";
        EXPECT_GT(inside, 20) << "no signature";
        // Only the signature is left to paint over the page.
        EXPECT_EQ(show->layer()->markedRect(), text & page->rect());
    }

    QWidget* page = nullptr;
    TitleShow* show = nullptr;
    int shows = 0;
    std::map<ShowPhase, int> frames;
};

// The layer over the page paints only where the show has drawn: nothing over
// the page's repaints (or in a printed page) while it holds no marks.
TEST_F(TitleShowTest, TheDrawingLayerPaintsOnlyWhereItHoldsMarks)
{
    ShowLayer* layer = show->layer();
    auto paintedArea = [layer] {
        QPicture picture;
        QPainter painter(&picture);
        layer->render(&painter);
        painter.end();
        return picture.boundingRect();
    };
    EXPECT_TRUE(paintedArea().isEmpty());
    layer->setPoint({100, 50}, qRgb(255, 0, 0));
    const QRect painted = paintedArea();
    EXPECT_TRUE(painted.contains(QPoint(100, 50)));
    EXPECT_LE(painted.width() * painted.height(), 16);
    layer->clear();
    EXPECT_TRUE(paintedArea().isEmpty());
}

TEST_F(TitleShowTest, AClickOnImage1PlaysTheShowToItsEnd)
{
    // A layer with nothing drawn on it holds no page-sized picture.
    EXPECT_TRUE(show->layer()->image().isNull());
    EXPECT_TRUE(show->layer()->markedRect().isEmpty());
    const QImage before = page->grab().toImage();
    clickImage1();
    EXPECT_EQ(shows, 1);
    expectEndState();

    // The signature is seen on the page; everything else looks as before.
    const QImage after = page->grab().toImage();
    ASSERT_EQ(after.size(), before.size());
    const QRect text = show->layer()->textRect();
    int changedInText = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 1; x < after.width(); ++x) // column 0 held Image2's edge before the show
            if (after.pixel(x, y) != before.pixel(x, y)) {
                if (!text.contains(x, y)) {
                    ADD_FAILURE() << "changed at " << x << "," << y;
                    return;
                }
                ++changedInText;
            }
    EXPECT_GT(changedInText, 20);
}

TEST_F(TitleShowTest, SecondClickReplaysFromTheStart)
{
    clickImage1();
    show->setPace(framesWithoutWaiting());
    // What the first frame of the replay shows.
    QPoint image2At, image4At;
    QRect signatureAtStart;
    int pointsDuringEllipses = 0;
    bool signatureDuringEllipses = false;
    QObject::connect(show, &TitleShow::framePainted, page, [&](ShowPhase phase, double) {
        if (frames[phase] == 1 && phase == ShowPhase::Glide) {
            image2At = find(page, "Image2")->pos();
            image4At = find(page, "Image4")->pos();
            signatureAtStart = show->layer()->textRect();
        }
        if (phase == ShowPhase::Ellipses && frames[phase] == 10) {
            pointsDuringEllipses = drawnPixels().first;
            signatureDuringEllipses = !show->layer()->textRect().isEmpty();
        }
    });
    clickImage1();

    EXPECT_EQ(shows, 2);
    // Image2 runs again from the top left; Image4 has not moved yet, and the
    // last signature stays until the layer is cleared for the ellipses.
    EXPECT_LT(image2At.x(), Twips(1000));
    EXPECT_LT(image2At.y(), Twips(2000));
    EXPECT_EQ(image4At, QPoint(Twips(-1209), Twips(4527)));
    EXPECT_FALSE(signatureAtStart.isEmpty());
    EXPECT_GT(pointsDuringEllipses, 500);
    EXPECT_FALSE(signatureDuringEllipses);
    for (int p = 0; p < kShowPhaseCount; ++p)
        EXPECT_GT(frames[static_cast<ShowPhase>(p)], 0) << "no frame in part " << p;
    expectEndState();
}

TEST_F(TitleShowTest, InputDuringTheShowIsHandledAfterIt)
{
    show->setPace(framesWithoutWaiting());
    bool timerFired = false;
    bool timerFiredDuringShow = false;
    bool guideOpenDuringShow = false;
    bool posted = false;
    QObject::connect(show, &TitleShow::framePainted, page, [&](ShowPhase, double) {
        timerFiredDuringShow = timerFiredDuringShow || timerFired;
        guideOpenDuringShow = guideOpenDuringShow || window("Form18") != nullptr;
        if (posted)
            return;
        posted = true;
        // A due timer, a click on "ガイド" and a click on Image1, queued as
        // the window system would deliver them.
        QTimer::singleShot(0, page, [&] { timerFired = true; });
        for (const char* name : {"Command1(8)", "Image1"}) {
            QWidget* target = find(page, name);
            const QPointF at(10, 10);
            const QPointF global = target->mapToGlobal(at);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(target, new QMouseEvent(type, at, global, Qt::LeftButton,
                                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                                     : Qt::NoButton,
                                                                    Qt::NoModifier));
        }
    });
    clickImage1();

    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(timerFiredDuringShow);
    EXPECT_FALSE(timerFired);
    EXPECT_FALSE(guideOpenDuringShow);
    EXPECT_EQ(window("Form18"), nullptr);

    settle();
    EXPECT_TRUE(timerFired);
    EXPECT_NE(window("Form18"), nullptr);
    EXPECT_EQ(shows, 2) << "the click made during the show plays it again";
    expectEndState();
}

TEST_F(TitleShowTest, ResizingThePageWipesTheSignature)
{
    clickImage1();
    ASSERT_FALSE(show->layer()->textRect().isEmpty());
    page->resize(page->width() + 40, page->height() + 30);
    settle();
    EXPECT_EQ(show->layer()->size(), page->size());
    EXPECT_TRUE(show->layer()->textRect().isEmpty());
    EXPECT_EQ(drawnPixels(), (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(show->layer()->markedRect().isEmpty());
    EXPECT_TRUE(show->layer()->image().isNull());
}

} // namespace
} // namespace sansu::test
