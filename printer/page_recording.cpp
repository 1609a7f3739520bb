#include "printer/page_recording.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace sansu {
namespace {

constexpr char kOffPrintedPage[] = "sansuOffPrintedPage";

bool OffPrintedPage(const QWidget* w) { return w->property(kOffPrintedPage).toBool(); }

// Whether `child` stands on a recorded page: a control shown inside its
// window and not kept off the page.
bool OnPage(const QObject* child)
{
    const auto* c = qobject_cast<const QWidget*>(child);
    return c && !c->isWindow() && !c->isHidden() && !OffPrintedPage(c);
}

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

// Whether `w` must be recorded control by control: it holds a picture, or a
// control kept off the page, which drawing it whole would draw too.
bool NeedsEachControl(const QWidget* w)
{
    if (PictureOnly(w))
        return true;
    for (const QObject* child : w->children()) {
        const auto* c = qobject_cast<const QWidget*>(child);
        if (c && !c->isWindow() && !c->isHidden() && (OffPrintedPage(c) || NeedsEachControl(c)))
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
        if (!NeedsEachControl(w)) {
            w->render(&commands(), at, own, flags | QWidget::DrawChildren);
            return;
        }
        w->render(&commands(), at, own, flags);
        children(w, at, shown);
    }

    void children(QWidget* parent, QPoint at, const QRect& clip)
    {
        for (QObject* child : parent->children()) {
            if (OnPage(child)) {
                auto* c = static_cast<QWidget*>(child);
                control(c, at + c->pos(), clip);
            }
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
    // The caption of the page's window, also for what holds a page's
    // controls inside its window (a page that scrolls).
    recording.title = page->window()->windowTitle();
    recording.dpi = page->logicalDpiY();
    Recorder(recording).page(page);
    return recording;
}

void KeepOffPrintedPage(QWidget* control) { control->setProperty(kOffPrintedPage, true); }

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

} // namespace sansu
