#include "shell/page_printer.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

namespace sansu {
namespace {

// A label that shows nothing but a picture scaled to its box, drawn from the
// picture's pixels instead of through the recorded commands.
const QLabel* PictureOnly(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->pixmap().isNull() || !label->hasScaledContents() || label->autoFillBackground()
        || label->frameShape() != QFrame::NoFrame)
        return nullptr;
    for (const QObject* child : label->children())
        if (child->isWidgetType())
            return nullptr;
    return label;
}

bool HoldsPicture(const QWidget* w)
{
    if (PictureOnly(w))
        return true;
    for (const QObject* child : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(child);
        if (c && !c->isWindow() && !c->isHidden() && HoldsPicture(c))
            return true;
    }
    return false;
}

// Walks the page in the order it paints, one control after the other from the
// bottom up, and keeps consecutive commands together in one layer.
class Recorder {
public:
    explicit Recorder(PageRecording& out)
        : out_(out)
    {
    }
    ~Recorder() { endCommands(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void page(QWidget* page)
    {
        const QRect area = page->rect();
        // White below everything, as the paper is, where the page leaves it uncovered.
        commands().fillRect(area, Qt::white);
        control(page, QPoint(), area, QWidget::DrawWindowBackground);
    }

private:
    // The painter on the commands layer being recorded, started when the
    // last layer holds a picture.
    QPainter& commands()
    {
        if (!painter_.isActive()) {
            out_.layers.emplace_back();
            painter_.begin(&out_.layers.back().commands);
        }
        return painter_;
    }

    // Ends the commands layer being recorded, if one is.
    void endCommands()
    {
        if (painter_.isActive())
            painter_.end();
    }

    void picture(const QLabel* label, QPoint at, const QRect& clip)
    {
        endCommands();
        PageLayer& layer = out_.layers.emplace_back();
        layer.picture = label->pixmap().toImage();
        layer.at = label->contentsRect().translated(at);
        layer.clip = clip;
    }

    // `w` stands at `at` on the page, and what it shows is cut to `clip`.
    void control(QWidget* w, QPoint at, const QRect& clip, QWidget::RenderFlags flags = {})
    {
        const QRect shown = clip & QRect(at, w->size());
        if (shown.isEmpty())
            return;
        if (const QLabel* label = PictureOnly(w)) {
            picture(label, at, shown);
            return;
        }
        const QRegion own(shown.translated(-at));
        if (!HoldsPicture(w)) {
            w->render(&commands(), at, own, flags | QWidget::DrawChildren);
            return;
        }
        w->render(&commands(), at, own, flags);
        children(w, at, shown);
    }

    void children(QWidget* parent, QPoint at, const QRect& clip)
    {
        for (QObject* child : parent->children()) {
            auto* c = qobject_cast<QWidget*>(child);
            if (c && !c->isWindow() && !c->isHidden())
                control(c, at + c->pos(), clip);
        }
    }

    PageRecording& out_;
    QPainter painter_;
};

} // namespace

PageRecording RecordPage(QWidget* page)
{
    PageRecording recording;
    recording.size = page->size();
    recording.title = page->windowTitle();
    recording.dpi = page->logicalDpiY();
    Recorder(recording).page(page);
    return recording;
}

void DrawRecording(const PageRecording& page, QPainter& painter)
{
    for (const PageLayer& layer : page.layers) {
        if (layer.picture.isNull()) {
            painter.drawPicture(0, 0, layer.commands);
            continue;
        }
        painter.save();
        painter.setClipRect(layer.clip, Qt::IntersectClip);
        painter.drawImage(layer.at, layer.picture);
        painter.restore();
    }
}

QByteArray PageAsPdf(const PageRecording& page, const QPageLayout& layout)
{
    if (page.size.isEmpty())
        return {};
    QByteArray pdf;
    QBuffer out(&pdf);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter sheet(&out);
        sheet.setPageLayout(layout);
        sheet.setTitle(page.title);
        // A recorded text is drawn in its font's point size at the sheet's
        // resolution, before the page is scaled to the sheet: at the page's
        // own resolution it comes out the size it has on screen.
        sheet.setResolution(page.dpi);
        QPainter painter;
        if (!painter.begin(&sheet))
            return {};
        const QRectF area = sheet.pageLayout().paintRectPixels(sheet.resolution());
        const QSizeF fitted = QSizeF(page.size).scaled(area.size(), Qt::KeepAspectRatio);
        painter.translate((area.width() - fitted.width()) / 2.0, 0.0);
        painter.scale(fitted.width() / page.size.width(), fitted.height() / page.size.height());
        painter.setClipRect(QRect(QPoint(), page.size));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        DrawRecording(page, painter);
        if (!painter.end())
            return {};
    }
    return pdf;
}

} // namespace sansu
