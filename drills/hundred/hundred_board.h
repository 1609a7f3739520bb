#pragma once

#include "frame/control_def.h"
#include "frame/shown_colours.h"
#include "frame/sheet_places.h"

#include <QObject>
#include <QPalette>
#include <QPoint>
#include <array>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace sansu {

struct Sheet;

// Where a hundred-square board stands and how it looks. Boxes are 615 x 375
// twips on a 600 x 360 pitch, so that neighbouring borders overlap into one line.
struct BoardLayout {
    int left = 0;  // the top-left box, in twips
    int top = 0;
    int sideX = 0; // left edge of the row headings
    int headY = 0; // top edge of the column headings
    Style columnHeading{};
    Style rowHeading{};
    Style corner{};
    Style box{};
};

// The controls of the board: the corner Label1(10), the column headings
// Label1(0..9), the row headings Label2(0..9) and the answer boxes, row by
// row (Text1(0) .. Text10(9)) so that Tab and Enter follow the reading order.
std::vector<ControlDef> BoardControls(const BoardLayout& layout);

// Where the problem of every box stands, row by row: its answer in the box,
// whose correction Grade writes into the box itself. With `calculations`, a
// box's problem is shown as its column's number, the corner's sign and its
// row's number.
std::vector<ProblemPlace> BoardPlaces(bool calculations);

// What both hundred-square windows draw around the board: the title, two red
// rules, a rounded frame round the time box (all moved `dx` twips to the
// right), the picture, and five small squares in a zigzag that starts low
// at `squares`.
std::vector<ControlDef> BoardDecoration(int dx, QPoint picture, QPoint squares, const QString& title,
                                        const QString& spokenTitle);

// The board of a window whose controls BoardControls made: its boxes and
// headings by place, Up and Down between rows, a mouse click on a box
// reported as boxClicked, and a box reached with the keyboard (Tab, Enter,
// Up, Down) as boxReached.
class HundredBoard : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 10;

    explicit HundredBoard(QWidget* form);

    // "Text1(0)" for row 0, column 0; "Text10(9)" for the last box.
    static QString boxName(int row, int column);

    QLineEdit* box(int row, int column) const { return boxes_[row][column]; }
    QLabel* columnHeading(int column) const { return columns_[column]; }
    QLabel* rowHeading(int row) const { return rows_[row]; }
    QLabel* corner() const { return corner_; }

    // Gives every box this text colour.
    void setTextColour(QRgb textColour);
    // Writes the expected answer in red into every box the sheet of the
    // board (a problem a box, row by row) marks wrong, narrower where even
    // the smallest type of a text box is too wide for it; boxes marked
    // right, and boxes left unmarked, keep what the pupil typed.
    void correctWrong(const Sheet& sheet);

signals:
    void boxClicked(int row, int column);
    void boxReached(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void correct(int row, int column, const QString& expected);
    // Gives a box's text this colour, from one palette per colour shared by
    // every box, which a hundred boxes set far sooner than each a copy of its own.
    void setTextColour(QLineEdit* box, QRgb colour);

    std::array<std::array<QLineEdit*, kSize>, kSize> boxes_{}; // [row][column]
    std::array<QLabel*, kSize> columns_{};
    std::array<QLabel*, kSize> rows_{};
    QLabel* corner_ = nullptr;
    std::map<std::pair<Colours, QRgb>, QPalette> palettes_;
};

} // namespace sansu
