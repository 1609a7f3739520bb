// The room the design leaves beside a control, and what is measured to find it.
#include "frame/fit_label.h"
#include "frame/fonts.h"
#include "frame/free_room.h"
#include "frame/text_fit.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace sansu {
namespace {

// A control of the window around the box, in the window's pixels.
struct Other {
    enum Kind { Plain, Box, Label };
    Kind kind;
    QRect at;
    QString text = {}; // a label's
    bool hidden = false;
};

struct RoomCase {
    const char* name;
    std::vector<Other> others;
    int inksMeasured; // labels asked where their glyphs lie, to find the room across
};

// The room across is the room to the left and right, however the controls
// around the box stand, and it asks only the labels whose glyphs could lie
// beside the box where they lie: none when the box's neighbours leave it no
// room, none for a label above or below it whose text fits its room.
TEST(FreeRoom, TheRoomAcrossIsTheRoomLeftAndRightAndMeasuresOnlyLabelsBesideTheBox)
{
    const QRect designed(100, 50, 40, 20);
    const int gap = 2;
    const QString wide = QStringLiteral("とても ながい ぶんしょうが はいらない ほど ながい ことば");
    const std::vector<RoomCase> cases{
        {"nothing around", {}, 0},
        {"labels beside, narrower in ink than their rectangles",
         {{Other::Label, {20, 50, 60, 20}, QStringLiteral("1")}, {Other::Label, {170, 45, 60, 30}, QStringLiteral("12")}},
         2},
        {"labels above and below it",
         {{Other::Label, {100, 10, 40, 20}, QStringLiteral("3")}, {Other::Label, {100, 90, 40, 20}, QStringLiteral("4")}},
         0},
        {"a label beside, then neighbours overlapping it on both sides",
         {{Other::Label, {10, 50, 40, 20}, QStringLiteral("5")}, {Other::Box, {70, 50, 32, 20}}, {Other::Box, {138, 50, 32, 20}}},
         0},
        {"a neighbour overlapping on one side only",
         {{Other::Box, {138, 50, 32, 20}}, {Other::Label, {10, 50, 40, 20}, QStringLiteral("6")}},
         1},
        {"a hidden control beside, a control reaching across",
         {{Other::Box, {60, 50, 30, 20}, {}, true}, {Other::Plain, {0, 55, 400, 2}}},
         0},
        {"a label above whose text does not fit its room", {{Other::Label, {100, 10, 40, 12}, wide}}, 1},
        {"a label with no text beside", {{Other::Label, {60, 50, 30, 20}}}, 0},
    };
    for (const RoomCase& c : cases) {
        QWidget window;
        window.resize(400, 200);
        auto* box = new QLineEdit(&window);
        box->setGeometry(designed);
        for (const Other& o : c.others) {
            QWidget* w = nullptr;
            if (o.kind == Other::Plain) {
                w = new QWidget(&window);
            } else if (o.kind == Other::Box) {
                w = new QLineEdit(&window);
            } else {
                auto* label = new FitLabel(&window);
                label->setFont(DesignFont(Face::Gothic, 9, false));
                label->setText(o.text);
                w = label;
            }
            w->setGeometry(o.at);
            w->setHidden(o.hidden);
        }
        const qint64 before = MeasuredInkCount();
        const QMargins across = FreeRoomAcross(box, designed, gap);
        EXPECT_EQ(MeasuredInkCount() - before, c.inksMeasured) << c.name;
        const QMargins all = FreeRoom(box, designed, gap);
        EXPECT_EQ(across, QMargins(all.left(), 0, all.right(), 0)) << c.name;
    }
}

// Given the controls that bounded the room the last time, the room across is
// still the room left and right whatever became of them since; when they
// still leave none, they are all that is looked at.
TEST(FreeRoom, TheRoomAcrossFromTheLastBoundsIsTheRoomAcrossWhateverBecameOfThem)
{
    const QRect designed(100, 50, 40, 20);
    const int gap = 2;
    struct Case {
        const char* name;
        std::function<void(QWidget* left, QWidget* right, FitLabel* beyond)> change;
        bool unchanged;
    };
    const Case cases[] = {
        {"nothing changed", [](QWidget*, QWidget*, FitLabel*) {}, true},
        {"the left neighbour hidden", [](QWidget* l, QWidget*, FitLabel*) { l->hide(); }, false},
        {"the right neighbour moved away", [](QWidget*, QWidget* r, FitLabel*) { r->move(300, 50); }, false},
        {"the left neighbour deleted", [](QWidget* l, QWidget*, FitLabel*) { delete l; }, false},
        {"both hidden, the label beyond emptied",
         [](QWidget* l, QWidget* r, FitLabel* b) {
             l->hide();
             r->hide();
             b->clear();
         },
         false},
    };
    for (const Case& c : cases) {
        QWidget window;
        window.resize(400, 200);
        // Controls above the box, looked at before its neighbours.
        for (int i = 0; i < 4; ++i)
            (new QWidget(&window))->setGeometry(20 + 50 * i, 5, 40, 20);
        auto* beyond = new FitLabel(&window);
        beyond->setFont(DesignFont(Face::Gothic, 9, false));
        beyond->setText(QStringLiteral("7"));
        beyond->setGeometry(10, 50, 40, 20);
        auto* box = new QLineEdit(&window);
        box->setGeometry(designed);
        auto* left = new QLineEdit(&window);
        left->setGeometry(70, 50, 32, 20);
        auto* right = new QLineEdit(&window);
        right->setGeometry(138, 50, 32, 20);

        AcrossBounds last;
        EXPECT_EQ(FreeRoomAcross(box, designed, gap, &last), QMargins()) << c.name;
        EXPECT_EQ(last.left, left) << c.name;
        EXPECT_EQ(last.right, right) << c.name;
        c.change(left, right, beyond);
        const QMargins all = FreeRoom(box, designed, gap);
        const qint64 before = RoomBoundsLookedAt();
        EXPECT_EQ(FreeRoomAcross(box, designed, gap, &last), QMargins(all.left(), 0, all.right(), 0)) << c.name;
        if (c.unchanged) {
            EXPECT_EQ(RoomBoundsLookedAt() - before, 2) << c.name;
        }
        EXPECT_EQ(FreeRoomAcross(box, designed, gap, &last), FreeRoomAcross(box, designed, gap)) << c.name;
    }
}

} // namespace
} // namespace sansu
