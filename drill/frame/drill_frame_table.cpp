/*
 * Holds the frame layout of the fifteen drills as data and looks a drill's row up by window name.
 * buildTable writes out each row through the helpers row and header, then a second pass over the
 * finished rows sets the colours, fonts and sizes that differ from the defaults in DrillFrameDef.
 * DrillFrameTable runs it once and keeps the result, which DrillFrameFor searches. Callers get
 * references into that one table, so the rows stay constant and in place after they are built.
 */
#include "frame/drill_frame_def.h"

#include <QtGlobal>
#include <array>

namespace sansu {
namespace {

// Stands in the level position of the rows whose hasLevel is false; all four numbers are 0.
constexpr Box kNone{};

// Groups the three header boxes so that a row passes them as one argument. A row without a header
// passes {}, which leaves all three at zero, together with hasHeader false.
struct Header {
    Box month, day, name;
};

// Month 495 wide, day 615, name 2055 (unless a row says otherwise), all 375 high.
constexpr Header header(int mx, int dx, int nx, int y, int dayW = 615, int nameW = 2055)
{
    // The three boxes share y and the height and differ in x and width. For example header(3480,
    // 4440, 6240, 120, 495, 1695) gives month {3480, 120, 495, 375}, day {4440, 120, 495, 375} and
    // name {6240, 120, 1695, 375}; the month's width cannot be changed by a row.
    return {{mx, y, 495, 375}, {dx, y, dayW, 375}, {nx, y, nameW, 375}};
}

// Shared by several rows, so changing it moves the header boxes of every drill that names it.
constexpr Header kHeaderRow600 = header(840, 2280, 5040, 600);

// The arguments go by position, and many neighbours have the same type: two swapped boxes, strings
// or flags still compile and only show as a wrong window. The boxes come in the order start,
// grade, end, print, level, time caption, time box, score.
DrillFrameDef row(QString form, QString caption, int width, int height, QString menu, QString score,
              ScoreLayout layout, bool hasLevel, bool hasHeader, Box start, Box grade, Box end,
              Box print, Box level, Box label5, Box label4, Box scoreBox, Header h)
{
    // Starts from the defaults of DrillFrameDef. The look fields are not among the arguments, so
    // they keep those defaults until buildTable's second pass.
    DrillFrameDef s;
    s.form = std::move(form);
    s.caption = std::move(caption);
    s.width = width;
    s.height = height;
    s.menu = std::move(menu);
    s.scoreName = std::move(score);
    s.layout = layout;
    s.hasLevel = hasLevel;
    s.hasHeader = hasHeader;
    s.start = start;
    s.grade = grade;
    s.end = end;
    s.print = print;
    s.level = level;
    s.label5 = label5;
    s.label4 = label4;
    s.score = scoreBox;
    s.month = h.month;
    s.day = h.day;
    s.name = h.name;
    return s;
}

std::array<DrillFrameDef, 15> buildTable()
{
    using L = ScoreLayout;
    // The menu page for End goes in as f1 or f2.
    const QString f1 = QStringLiteral("Form1");
    const QString f2 = QStringLiteral("Form2");
    const QString l17 = QStringLiteral("Label17");
    // A box written with two numbers, such as {7800, 1800}, gives only its position: w and h stay
    // 0, which means sized to its text. The array length is fixed at 15: a sixteenth row does not
    // compile until it is raised here and in DrillFrameTable, while a missing row would leave a
    // default one with an empty form name at the end.
    std::array<DrillFrameDef, 15> t{
        row("Form3", "Tolva  6年生  公倍数、公約数の計算", 9420, 8250, f1, l17, L::OutOf100, true, true,
            {7800, 240, 975, 375}, {7800, 720, 975, 375}, {7800, 2760, 975, 375}, {7800, 3360, 975, 375},
            {7560, 4680, 1215, 1335}, {7800, 1800}, {7800, 2160}, {7800, 1200, 975, 495},
            header(840, 2280, 4560, 480)),
        row("Form4", "6年生  等しい分数、約分の計算", 9870, 9060, f1, l17, L::OutOf100, true, true,
            {8760, 240, 975, 375}, {8760, 840, 975, 375}, {8760, 1440, 975, 375}, {8760, 2040, 975, 375},
            {8520, 4200, 1215, 1455}, {7440, 2160}, {7440, 2520}, {7440, 1320, 1095, 495}, kHeaderRow600),
        row("Form5", " Tolva  6年生の 通分の 計算", 9390, 8985, f1, l17, L::OutOf100, true, true,
            {8160, 240, 975, 375}, {8160, 720, 975, 375}, {8160, 1200, 975, 375}, {8160, 1800, 975, 375},
            {7920, 4080, 1215, 1335}, {6600, 600}, {6600, 960}, {6600, 120, 1215, 375},
            header(720, 2160, 4440, 600)),
        // Form6 is 615 twips taller than its controls' grid suggests, so that
        // the two-line applied question at its foot is not cut off.
        row("Form6", "6年生 の 分数のたし算、ひき算", 9690, 9135, f1, l17, L::OutOf100, true, true,
            {7680, 240, 975, 375}, {7680, 840, 975, 375}, {7680, 1680, 975, 375}, {7680, 5520, 975, 375},
            {7560, 2280, 1215, 1335}, {7680, 3960}, {7680, 4200}, {6000, 2760, 1215, 495}, kHeaderRow600),
        row("Form7", "Tolva  6年生  分数のたし算 ", 9585, 8415, f1, l17, L::PaddedPoints, true, true,
            {8040, 120, 855, 375}, {8040, 840, 855, 375}, {8040, 1440, 855, 375}, {8040, 2040, 855, 375},
            {7560, 2880, 1215, 1335}, {7680, 4680}, {7560, 4920}, {5640, 2520, 1335, 375}, kHeaderRow600),
        row("Form8", "Tolva  6年生  分数の ひき算", 9090, 8040, f1, l17, L::PaddedPoints, true, true,
            {8040, 120, 855, 375}, {5760, 2400, 855, 375}, {8040, 720, 855, 375}, {8040, 2040, 855, 375},
            {7560, 2880, 1215, 1335}, {7680, 4680}, {7560, 4920}, {5760, 2880, 1215, 375}, kHeaderRow600),
        row("Form9", "Tolva  6年生 の 分数 の かけ算", 9405, 8370, f1, "Label11", L::OutOf100, true, true,
            {7680, 240, 975, 375}, {7680, 720, 975, 375}, {7680, 1200, 975, 375}, {7680, 2040, 975, 375},
            {7680, 2640, 1215, 1335}, {7440, 4320}, {7440, 4680}, {6000, 2640, 1335, 495}, kHeaderRow600),
        row("Form10", "Tolva  6年生 の 分数のわり算", 9480, 8055, f2, l17, L::OutOf100, true, true,
            {7680, 240, 975, 375}, {7680, 720, 975, 375}, {7680, 1200, 975, 375}, {7680, 1800, 975, 375},
            {7680, 2400, 1215, 1335}, {7320, 3960}, {7320, 4320}, {6120, 3000, 1095, 375}, kHeaderRow600),
        row("Form11", "Tolva  6年生   比、比例の計算", 9405, 8490, f2, l17, L::OutOf100, true, true,
            // The buttons stand at 8400 and the level frame at 8160 so that they
            // end inside the 9405-twip window instead of being cut off at its edge.
            {8400, 120, 975, 375}, {8400, 720, 975, 375}, {8400, 1320, 975, 375}, {8400, 1920, 975, 375},
            {8160, 2760, 1215, 1335}, {6840, 840}, {6840, 1200}, {6840, 120, 1335, 495},
            header(840, 2280, 4680, 600)),
        // 9495 x 9255 rather than 9270 x 8055: the five question rows end at
        // 9135, and the buttons, the level frame and the red answers at 9375
        // and 9495, so that nothing is cut off at the window's edges.
        row("Form12", "Ｔｏｌｖａ  6年生 の 図形の計算", 9495, 9255, f2, "Label6", L::OutOf100, true, false,
            {8400, 120, 975, 375}, {8400, 840, 975, 375}, {8400, 1320, 975, 375}, {8400, 1800, 975, 375},
            {8160, 2400, 1215, 1335}, {8280, 3960}, {8280, 4200}, {6840, 120, 1335, 495}, {}),
        row("Form13", "Tolva  6年生  タマちゃん の 応用問題", 9450, 8550, f2, l17, L::OutOf100, false, false,
            {6840, 360, 975, 375}, {6840, 1560, 975, 375}, {240, 6120, 975, 375}, {6720, 6240, 975, 375},
            // The score box is 495 high rather than 375, so that a score that
            // does not fit its 855 width goes on two lines.
            kNone, {6480, 3960}, {6600, 4200}, {6840, 2040, 855, 495}, {}),
        row("Form14", "Tolva  エレベーターたし算、 ひき算", 9375, 8490, f2, l17, L::Points, true, true,
            {7320, 720, 855, 375}, {7320, 1200, 855, 375}, {7320, 1680, 855, 375}, {7320, 5760, 855, 375},
            {6960, 4320, 1215, 1335}, {5760, 1320}, {6480, 1320}, {5640, 720, 1095, 375},
            header(3480, 4440, 6240, 120, 495, 1695)),
        row("Form15", "Tolva  6年生の 百ますゲーム", 9525, 8655, f2, "Label9", L::Points, true, true,
            {7680, 720, 855, 375}, {3480, 6960, 855, 375}, {7680, 1680, 855, 375}, {7680, 5880, 855, 375},
            {7680, 4320, 1215, 1335}, {6720, 7080, 975, 375}, {7800, 7080}, {4440, 6960, 1095, 495},
            kHeaderRow600),
        // Form16's Grade and score box stand below its question area, which
        // is tall enough for the longest of its hundred questions.
        row("Form16", "Tolva  6年生の  百ます 応用問題", 9615, 8670, f2, "Label9", L::Points, false, true,
            {7800, 840, 855, 375}, {3600, 7920, 855, 375}, {7800, 1680, 855, 375}, {7800, 5880, 855, 375},
            kNone, {6840, 7080, 975, 375}, {7920, 7080}, {4560, 7920, 1215, 495},
            header(960, 2400, 5160, 600)),
        row("Form17", "Tolva   エレベーターかけ算、わり算", 9240, 8310, f2, l17, L::Points, true, true,
            {7200, 720, 855, 375}, {7200, 1200, 855, 375}, {7200, 1680, 855, 375}, {7200, 5760, 855, 375},
            {6840, 4320, 1215, 1335}, {5640, 1320}, {6360, 1320}, {5520, 720, 1095, 375},
            header(3360, 4320, 6120, 120, 495, 1695)),
    };

    // The look that differs from drill to drill.
    for (DrillFrameDef& s : t) {
        // Rows are picked by name, so a renamed form must be renamed here too: a name that matches
        // nothing raises no error and the drill just keeps the default look. The tests below are
        // independent, and a row may meet several, as Form9 and Form12 do.
        const QString& f = s.form;
        if (f == "Form3" || f == "Form4")
            s.timeRed = true;
        if (f == "Form6" || f == "Form9" || f == "Form10" || f == "Form12" || f == "Form13")
            s.timeSystemBg = true;
        // Only the colour and the size change; the score keeps the default Gothic face.
        if (f == "Form9") {
            s.scoreBg = rgb::pinkViolet;
            s.scoreFont.points = 12;
        }
        if (f == "Form12") {
            s.scoreBg = rgb::pink;
            s.scoreFont.points = 11.25;
        }
        // The whole font is replaced here, since the face changes to Mincho as well as the size.
        if (f == "Form15" || f == "Form16") {
            s.scoreBg = rgb::lightPink;
            s.scoreFont = {Face::Mincho, 12, true};
            s.scoreBorder = true;
            s.label5Bg = rgb::white;
            s.label5Points = 14.25;
            s.timePoints = 14.25;
        }
    }
    return t;
}

} // namespace

QString DrillFrameDef::endCaption() const
{
    // The || is evaluated before the ?:, so either form name selects the first caption and all
    // other forms get the second.
    return form == QLatin1String("Form15") || form == QLatin1String("Form16") ? QStringLiteral("やめる")
                                                                              : QStringLiteral("おわり");
}

std::span<const DrillFrameDef> DrillFrameTable()
{
    // Built on the first call, and by one thread only even if several arrive together. Being
    // static, it outlives the call, which keeps the returned span valid, as well as the reference
    // a DrillForm holds in frame_.
    static const std::array<DrillFrameDef, 15> table = buildTable();
    return table;
}

const DrillFrameDef& DrillFrameFor(const QString& form)
{
    // The name must match exactly, case included. The first match wins, so a second row with the
    // same form name would never be found.
    for (const DrillFrameDef& s : DrillFrameTable())
        if (s.form == form)
            return s;
    // qFatal does not return, so no return statement is needed after the loop.
    qFatal("unknown drill window %s", qPrintable(form));
}

} // namespace sansu
