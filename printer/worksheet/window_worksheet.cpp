/*
 * Builds the page's input from a drill window by one of two paths: a sheet drawn afresh for the
 * page, or the window's own sheet, whose number is first tested by drawing it again. The header's
 * name and date are filled in alike for both.
 */
#include "printer/worksheet/window_worksheet.h"

#include "frame/drill_entry.h"
#include "kernel/score_caption.h"
#include "printer/worksheet/page_sheet.h"
#include "printer/worksheet/worksheet_set.h"

#include <algorithm>

namespace sansu {
namespace {

bool AnyPosed(const Sheet& sheet)
{
    return std::any_of(sheet.problems.begin(), sheet.problems.end(), [](const Problem& p) { return p.posed; });
}

} // namespace

WorksheetInput WorksheetOfWindow(const WindowSheet& window, const QString& pupil, const QDate& today, Paper paper)
{
    const DrillEntry& entry = *window.entry;
    const ModelEntry& model = entry.model;
    const WorksheetHints& hints = WorksheetHintsFor(model.form);
    const bool drawnForPage = !window.started || (hints.draw == PageDraw::OnePerRow && !AnyPosed(window.sheet));
    WorksheetInput input;
    if (drawnForPage) {
        // A new seed with no draws before it, so the number printed leads back to exactly this
        // sheet.
        const DrawPosition at{ClockRandomSource::ClockSeed(), 0};
        input = WorksheetOf(entry, DrawPageSheet(model, window.now, at), NumberOf(model, window.now, at), paper);
    } else {
        Sheet shown = window.sheet;
        std::optional<DrawPosition> at = window.drawnAt;
        if (at) {
            const Sheet drawn = DrawPageSheet(model, window.drawnWith, *at);
            // When a posed problem differs, the position is dropped and NumberOf gets none, which
            // leaves drill, level and operation on the page.
            if (!HoldsPosed(drawn, shown))
                at.reset(); // other draws came between: no number draws this sheet
            else if (hints.draw == PageDraw::EveryQuestion)
                shown = WithUnposedFrom(std::move(shown), drawn);
        }
        // The choice is the one the sheet was drawn with, not window.now, which may have been
        // changed since.
        input = WorksheetOf(entry, std::move(shown), NumberOf(model, window.drawnWith, at), paper);
        if (const std::optional<std::int16_t> score = input.sheet.score) {
            input.filling = Filling::Graded;
            input.score = QString::fromStdString(ScoreCaption(*score, entry.frame.layout)).trimmed();
            input.seconds = QString::number(window.seconds);
        }
    }
    input.name = window.name.isEmpty() ? pupil : window.name;
    input.month = window.month.isEmpty() ? QString::number(today.month()) : window.month;
    input.day = window.day.isEmpty() ? QString::number(today.day()) : window.day;
    return input;
}

} // namespace sansu
