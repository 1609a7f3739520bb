#include "printer/worksheet/worksheet.h"

#include <algorithm>

namespace sansu {
namespace {

const Type kTitle{Face::Gothic, 20, true};
const Type kLabel{Face::Gothic, 13, false};
const Type kFilled{Face::Gothic, 16, false};
const Type kBadge{Face::Gothic, 18, true};

constexpr double kRowHeight = 30;
constexpr double kRule = 1.2;

// A text written on a line to fill in, `width` long; returns where it ends.
double Blank(WorksheetInk& ink, double x, double baseline, double width, const QString& text)
{
    ink.line({x, baseline + 4}, {x + width, baseline + 4}, 0.8);
    const double w = ink.width(text, kFilled);
    ink.text({x + std::max(2.0, (width - w) / 2), baseline}, text, kFilled);
    return x + width;
}

// A caption, then a box holding `text`; returns where it ends.
double Boxed(WorksheetInk& ink, double x, double baseline, const QString& caption, double width, const QString& text,
             const QString& after = {})
{
    ink.text({x, baseline}, caption, kLabel);
    x += ink.width(caption, kLabel) + 4;
    const QRectF box(x, baseline - 19, width, 25);
    ink.rect(box, 0.8);
    ink.centred(box, text, kFilled);
    x += width + 3;
    ink.text({x, baseline}, after, kLabel);
    return x + ink.width(after, kLabel);
}

// The name shortened with "…" where it would not fit its line.
QString Fitted(const WorksheetInk& ink, const QString& name, double width)
{
    if (ink.width(name, kFilled) <= width)
        return name;
    QString shown = name;
    while (!shown.isEmpty() && ink.width(shown + QStringLiteral("…"), kFilled) > width)
        shown.chop(1);
    return shown + QStringLiteral("…");
}

} // namespace

double DrawWorksheetHeader(const WorksheetInput& input, WorksheetInk& ink, const QRectF& area)
{
    const bool key = input.filling == Filling::Key;
    const double right = area.right();
    double baseline = area.top() + 22;
    // The title, and on an answer key the mark that says so.
    double titleRoom = area.width();
    if (key) {
        const QString mark = QStringLiteral("こたえ");
        const double w = ink.width(mark, kBadge) + 16;
        const QRectF badge(right - w, area.top(), w, 28);
        ink.rect(badge, 1.6);
        ink.centred(badge, mark, kBadge);
        titleRoom -= w + 12;
    }
    QString title = input.title;
    while (!title.isEmpty() && ink.width(title, kTitle) > titleRoom)
        title.chop(1);
    ink.text({area.left(), baseline}, title, kTitle);

    // The pupil's name and the date, and the sheet's number.
    baseline += kRowHeight;
    double x = area.left();
    ink.text({x, baseline}, QStringLiteral("名前"), kLabel);
    x += ink.width(QStringLiteral("名前"), kLabel) + 6;
    const double nameWidth = std::min(210.0, area.width() * 0.42);
    x = Blank(ink, x, baseline, nameWidth, Fitted(ink, input.name, nameWidth - 4)) + 16;
    x = Blank(ink, x, baseline, 32, input.month) + 2;
    ink.text({x, baseline}, QStringLiteral("月"), kLabel);
    x += ink.width(QStringLiteral("月"), kLabel) + 6;
    x = Blank(ink, x, baseline, 32, input.day) + 2;
    ink.text({x, baseline}, QStringLiteral("日"), kLabel);
    QString number = QStringLiteral("No. ") + input.number;
    if (input.pages > 1)
        number += QStringLiteral("  (%1/%2)").arg(input.page).arg(input.pages);
    ink.text({right - ink.width(number, kLabel), baseline}, number, kLabel);

    // What it was drawn at; the score and the time (on the pupil's sheet).
    baseline += kRowHeight + 4;
    ink.text({area.left(), baseline}, input.choice, kLabel);
    if (!key) {
        const double scoreWidth = std::max(96.0, ink.width(input.score, kFilled) + 12);
        const double timeWidth = std::max(44.0, ink.width(input.seconds, kFilled) + 12);
        const double need = ink.width(QStringLiteral("とくてん"), kLabel) + scoreWidth + 26
            + ink.width(QStringLiteral("タイム"), kLabel) + timeWidth + ink.width(QStringLiteral("びょう"), kLabel) + 14;
        double at = right - need;
        at = Boxed(ink, at, baseline, QStringLiteral("とくてん"), scoreWidth, input.score) + 16;
        Boxed(ink, at, baseline, QStringLiteral("タイム"), timeWidth, input.seconds, QStringLiteral("びょう"));
    }
    const double ruleAt = baseline + 12;
    ink.line({area.left(), ruleAt}, {right, ruleAt}, kRule);
    return ruleAt + kRule - area.top();
}

} // namespace sansu
