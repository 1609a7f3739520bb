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
    const QSizeF size = picture.size.width() > area.width() ? picture.size.scaled(area.width(), 1e9, Qt::KeepAspectRatio)
                                                             : picture.size;
    ink.picture(picture.paint, QRectF(area.center().x() - size.width() / 2, area.top(), size.width(), size.height()));
    return size.height();
}

double DrawWorksheetBody(const WorksheetInput& input, const Look& look, WorksheetInk& ink, const QRectF& area)
{
    switch (input.hints.layout) {
    case WorksheetLayout::Rows: break;
    case WorksheetLayout::Chains: return DrawChains(input, look, ink, area);
    case WorksheetLayout::HundredSquare: return DrawHundredSquare(input, look, ink, area);
    }
    return LayOutRows(input, look, ink, area);
}

WorksheetPage DrawWorksheet(const WorksheetInput& input)
{
    WorksheetPage page;
    const QSizeF paper = PaperPoints(input.paper);
    page.dpi = page.commands.logicalDpiY();
    page.size = QSize(static_cast<int>(std::lround(paper.width() * page.dpi / 72.0)),
                      static_cast<int>(std::lround(paper.height() * page.dpi / 72.0)));
    page.title = input.filling == Filling::Key ? input.title + QStringLiteral(" こたえ") : input.title;

    const QRectF area = InkArea(input.paper);
    WorksheetInk measure;
    const double header = DrawWorksheetHeader(input, measure, area) + kBelowHeader;
    QRectF body = area;
    body.setTop(area.top() + header);
    // The roomiest look whose problems fit the page.
    Look look = TightLook();
    for (const Look& tried : {AiryLook(), RoomyLook(), SnugLook()}) {
        if (DrawWorksheetBody(input, tried, measure, body) <= body.height()) {
            look = tried;
            break;
        }
    }
    QPainter painter(&page.commands);
    WorksheetInk ink(painter, page.dpi);
    // Never past the margins, not even half a line's width, nor with problems that do not fit.
    ink.clip(area);
    DrawWorksheetHeader(input, ink, area);
    DrawWorksheetBody(input, look, ink, body);
    painter.end();
    return page;
}

} // namespace sansu
