/*
 * Lays a worksheet out and records it as one or more pages. The same drawing code runs twice: on
 * an ink without a painter to learn the height needed, then on one that paints. DrawWorksheetPages
 * first decides whether the problems must be split, and DrawWorksheet then chooses the look for
 * each page; both judge by Fits, so header and body must take the same height measured as drawn.
 */
#include "printer/worksheet/worksheet.h"

#include "printer/worksheet/worksheet_body.h"
#include "printer/worksheet/worksheet_rows.h"

#include <QPainter>
#include <cmath>

namespace sansu {
namespace {

constexpr double kBelowHeader = 14;

} // namespace

double DrawPicture(const WorksheetPicture& picture, WorksheetInk& ink, const QRectF& area)
{
    if (!picture || picture.size.isEmpty())
        return 0;
    // A picture is shrunk to the area's width but not enlarged. The huge height leaves the width
    // as the one limit: 600 by 300 in an area 500 wide becomes 500 by 250.
    const QSizeF size = picture.size.width() > area.width() ? picture.size.scaled(area.width(), 1e9, Qt::KeepAspectRatio)
                                                             : picture.size;
    ink.picture(picture.paint, QRectF(area.center().x() - size.width() / 2, area.top(), size.width(), size.height()));
    return size.height();
}

// Returns the height the problems take in the area, which Fits compares with the height there is.
double DrawWorksheetBody(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area)
{
    switch (input.hints.layout) {
    case WorksheetLayout::Rows: break;
    case WorksheetLayout::Chains: return DrawChains(input, look, ink, area);
    case WorksheetLayout::HundredSquare: return DrawHundredSquare(input, look, ink, area);
    }
    return LayOutRows(input, look, ink, area);
}

namespace {

QRectF BodyArea(const WorksheetInput& input)
{
    const QRectF area = LayoutArea(input.paper);
    WorksheetInk measure;
    QRectF body = area;
    // The header is measured for this very input, so the body starts below whatever that header
    // needs.
    body.setTop(area.top() + DrawWorksheetHeader(input, measure, area) + kBelowHeader);
    return body;
}

bool Fits(const WorksheetInput& input, const Look& look)
{
    WorksheetInk measure;
    const QRectF body = BodyArea(input);
    return DrawWorksheetBody(input, look, measure, body) <= body.height();
}

// The input with only the posed problems from `first` to `last` posed.
WorksheetInput Part(const WorksheetInput& input, const std::vector<std::size_t>& posed, std::size_t first,
                    std::size_t last)
{
    // Problems outside the part are marked unposed rather than removed, so the indices in `posed`
    // stay valid. `last` is exclusive: with first 12 and a first label of 1, the part starts at
    // 13.
    WorksheetInput part = input;
    for (std::size_t i = 0; i < posed.size(); ++i)
        if (i < first || i >= last)
            part.sheet.problems[posed[i]].posed = false;
    part.firstLabel = input.firstLabel + static_cast<int>(first);
    // The picture goes with the first part alone, which leaves later pages more room.
    if (first > 0)
        part.picture = {};
    return part;
}

} // namespace

std::vector<PageRecording> DrawWorksheetPages(const WorksheetInput& input)
{
    // Layouts other than Rows stay on one page whether they fit or not.
    if (Fits(input, TightLook()) || input.hints.layout != WorksheetLayout::Rows)
        return {DrawWorksheet(input)};
    std::vector<std::size_t> posed;
    for (std::size_t i = 0; i < input.sheet.problems.size(); ++i)
        if (input.sheet.problems[i].posed)
            posed.push_back(i);
    // As many problems on each page as fit there, one at the least.
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (std::size_t first = 0; first < posed.size();) {
        std::size_t last = first + 1;
        // The tightest look sets how much a page can hold; DrawWorksheet may still find a roomier
        // one for a part with few problems, such as the last.
        while (last < posed.size() && Fits(Part(input, posed, first, last + 1), TightLook()))
            ++last;
        parts.emplace_back(first, last);
        first = last;
    }
    std::vector<PageRecording> pages;
    for (const auto& [first, last] : parts) {
        WorksheetInput part = Part(input, posed, first, last);
        part.page = static_cast<int>(pages.size()) + 1;
        part.pages = static_cast<int>(parts.size());
        pages.push_back(DrawWorksheet(part));
    }
    return pages;
}

PageRecording DrawWorksheet(const WorksheetInput& input)
{
    PageRecording page;
    // This refers into page.layers, so no layer may be added while the painter is at work on it.
    QPicture& commands = page.layers.emplace_back().commands;
    const QRectF area = InkArea(input.paper);
    page.dpi = commands.logicalDpiY();
    // Whole pixels within the area: placed on a sheet, the page is scaled up
    // the fraction of a pixel it lacks, and no text comes out smaller.
    page.size = QSize(static_cast<int>(area.width() * page.dpi / 72.0),
                      static_cast<int>(area.height() * page.dpi / 72.0));
    page.title = input.filling == Filling::Key ? input.title + QStringLiteral(" こたえ") : input.title;

    const QRectF body = BodyArea(input);
    // The roomiest look whose problems fit the page.
    Look look = TightLook();
    // Tried from the roomiest down. When none of the three fits, the tight look stays without
    // being tested.
    for (const Look& tried : {AiryLook(), RoomyLook(), SnugLook()}) {
        if (Fits(input, tried)) {
            look = tried;
            break;
        }
    }
    QPainter painter(&commands);
    WorksheetInk ink(painter, page.dpi, area.topLeft());
    // Never past the margins, not even half a line's width, nor with problems that do not fit.
    const QRectF laidOut = LayoutArea(input.paper);
    ink.clip(laidOut);
    DrawWorksheetHeader(input, ink, laidOut);
    DrawWorksheetBody(input, look, ink, body);
    // The recording is complete once the painter has ended, so this must come before the page is
    // handed back.
    painter.end();
    return page;
}

} // namespace sansu
