/*
 * Describes the ten by ten answer board as control definitions, then runs the controls made from
 * them. BoardControls and BoardPlaces refer to the controls by name; once a form has made them, a
 * HundredBoard finds them by the same names, keeps pointers to them by row and column, and filters
 * the events of the boxes. The filter turns clicks and keyboard moves into boxClicked and
 * boxReached. Text colours, the red of corrections included, go through one private setter that
 * shares palettes between boxes.
 */
#include "hundred/hundred_board.h"

#include "hundred/board_sheet.h"

#include "frame/look.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace sansu {
namespace {

constexpr int kSize = HundredBoard::kSize;
constexpr int kCellW = 615;
constexpr int kCellH = 375;
constexpr int kPitchX = 600;
constexpr int kPitchY = 360;

} // namespace

// The row is counted from one in the name but the column from zero in the index, so row 2, column
// 4 is "Text3(4)".
QString HundredBoard::boxName(int row, int column)
{
    return ArrayName(QStringLiteral("Text%1").arg(row + 1), column);
}

std::vector<ControlDef> BoardControls(const BoardLayout& b)
{
    std::vector<ControlDef> defs{
        {"Label1(10)", Kind::Label, b.sideX, b.headY, kCellW, kCellH, {}, b.corner},
    };
    for (int i = 0; i < kSize; ++i)
        defs.push_back({ArrayName("Label1", i), Kind::Label, b.left + kPitchX * i, b.headY, kCellW, kCellH, {},
                        b.columnHeading});
    for (int i = 0; i < kSize; ++i)
        defs.push_back({ArrayName("Label2", i), Kind::Label, b.sideX, b.top + kPitchY * i, kCellW, kCellH, {},
                        b.rowHeading});
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c)
            defs.push_back({HundredBoard::boxName(r, c), Kind::Answer, b.left + kPitchX * c, b.top + kPitchY * r,
                            kCellW, kCellH, {}, b.box});
    }
    return defs;
}

std::vector<ProblemPlace> BoardPlaces(bool calculations)
{
    std::vector<ProblemPlace> places;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const QString box = HundredBoard::boxName(r, c);
            ProblemPlace p{.answers = {{box, box}}};
            // Column number, sign, row number: the same order in which
            // HundredSquareModel::describe fills a problem's pieces. The two have to change
            // together.
            if (calculations)
                p.pieces = {{ArrayName("Label1", c)}, {QStringLiteral("Label1(10)")}, {ArrayName("Label2", r)}};
            places.push_back(std::move(p));
        }
    }
    return places;
}

std::vector<ControlDef> BoardDecoration(int dx, QPoint picture, QPoint squares, const QString& title,
                                        const QString& spokenTitle)
{
    std::vector<ControlDef> defs{
        {"Label6", Kind::Label, 360 + dx, 120, 0, 0, title, {.font = {Face::Mincho, 12, true}, .autoSize = true}, {},
         spokenTitle},
        {"Line1(1)", Kind::Line, 120 + dx, 480, 7200, 30, {}, {.fg = rgb::red}},
        {"Line1(0)", Kind::Line, 120 + dx, 1080, 7200, 30, {}, {.fg = rgb::red}},
        {"Image2", Kind::Picture, picture.x(), picture.y(), 1200, 1200, QStringLiteral(":/sansu/bear.png")},
        {"Shape1", Kind::Shape, 6600 + dx, 6960, 2175, 735, {}, {.fg = rgb::red}},
    };
    // Odd squares stand 240 twips higher than even ones: from a start of 7560 the tops run 7560,
    // 7320, 7560, 7320, 7560.
    for (int i = 0; i < 5; ++i)
        defs.push_back({ArrayName("Shape5", i), Kind::Label, squares.x() + 240 * i, squares.y() - 240 * (i % 2), 255,
                        255, {}, {.fg = rgb::red, .bg = rgb::pink, .border = true}});
    return defs;
}

// The form must already hold the board's controls, since they are looked up by name here and each
// box is used as soon as it is found. The form is also the parent, so Qt deletes the board with
// it.
HundredBoard::HundredBoard(QWidget* form)
    : QObject(form)
{
    corner_ = form->findChild<QLabel*>(QStringLiteral("Label1(10)"));
    for (int i = 0; i < kSize; ++i) {
        columns_[i] = form->findChild<QLabel*>(ArrayName("Label1", i));
        rows_[i] = form->findChild<QLabel*>(ArrayName("Label2", i));
        for (int c = 0; c < kSize; ++c) {
            QLineEdit* box = form->findChild<QLineEdit*>(boxName(i, c));
            box->installEventFilter(this);
            boxes_[i][c] = box;
        }
    }
}

void HundredBoard::setTextColour(QRgb textColour)
{
    for (const auto& row : boxes_)
        for (QLineEdit* b : row)
            setTextColour(b, textColour);
}

void HundredBoard::correctWrong(const Sheet& sheet)
{
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            const Problem& p = sheet.problems[static_cast<std::size_t>(BoardProblem(r, c))];
            // A problem without a mark counts as right here, so a sheet not yet graded leaves the
            // boxes untouched.
            if (!p.right.value_or(true))
                correct(r, c, QString::fromStdU16String(p.answers[0].expected));
        }
    }
}

void HundredBoard::correct(int row, int column, const QString& expected)
{
    QLineEdit* box = boxes_[row][column];
    box->setText(expected);
    // setText leaves the cursor at the end; moving it back brings the first digits into view when
    // the answer is wider than the box.
    box->setCursorPosition(0);
    setTextColour(box, rgb::red);
}

void HundredBoard::setTextColour(QLineEdit* box, QRgb colour)
{
    // As the colours shown now show it; shown again when they change.
    KeepDesignInk(box, colour);
    const Colours colours = ShownColours();
    const QRgb shown = ShownInk(colours, colour);
    // KeepDesignInk has already run at this point, so it is told the wanted colour even when the
    // box shows the right ink and its palette is left alone.
    if (box->palette().color(QPalette::Text) == QColor(shown))
        return;
    // Made from the last box: the boxes are styled alike, but the first may
    // start out in a colour of its own.
    auto [at, made] = palettes_.try_emplace({colours, shown}, boxes_[kSize - 1][kSize - 1]->palette());
    // True for the first box given this ink under these colours; later boxes reuse the stored
    // palette.
    if (made) {
        QPalette& palette = at->second;
        palette.setColor(QPalette::Text, QColor(shown));
        // Every colour in it marked as the box's own: the toolkit then takes
        // the palette as it is, instead of merging the window's into a new
        // copy of it for each box.
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                palette.setBrush(group, role, palette.brush(group, role));
            }
        }
    }
    box->setPalette(at->second);
}

// Returning false lets the box handle the event itself. Only Up and Down are swallowed, because
// the board moves the focus for them.
bool HundredBoard::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress
                    && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    const bool key = event->type() == QEvent::KeyPress;
    // Tab and Shift+Tab, and Enter, which moves on as Tab does.
    const bool tabbedIn = event->type() == QEvent::FocusIn
                       && (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason
                           || static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason);
    if (!press && !key && !tabbedIn)
        return false;
    for (int r = 0; r < kSize; ++r) {
        for (int c = 0; c < kSize; ++c) {
            if (boxes_[r][c] != watched)
                continue;
            if (press) {
                // The box still takes the press (focus, cursor); the click is
                // reported once per press, so a double click poses once.
                emit boxClicked(r, c);
                return false;
            }
            if (tabbedIn) {
                emit boxReached(r, c);
                return false;
            }
            const int k = static_cast<QKeyEvent*>(event)->key();
            if (k != Qt::Key_Up && k != Qt::Key_Down)
                return false;
            // At the top or bottom row the focus stays where it is.
            const int target = k == Qt::Key_Up ? r - 1 : r + 1;
            // Up from row 0 gives -1 and Down from row 9 gives 10; both fail this test, yet the
            // key is still swallowed.
            if (target >= 0 && target < kSize) {
                // With OtherFocusReason the target's own FocusIn does not count as tabbedIn when
                // it comes through this filter, so boxReached is emitted once for the move, by the
                // explicit emit.
                boxes_[target][c]->setFocus(Qt::OtherFocusReason);
                boxes_[target][c]->selectAll();
                emit boxReached(target, c);
            }
            return true;
        }
    }
    return false;
}

} // namespace sansu
