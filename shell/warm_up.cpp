#include "shell/warm_up.h"

#include "frame/answer_box.h"
#include "frame/box_fit.h"
#include "kernel/random_source.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace sansu {

WarmUp::WarmUp(WindowRegistry& registry, QStringList windows, QObject* parent)
    : QObject(parent)
    , registry_(registry)
    , windows_(std::move(windows))
    , random_(std::make_unique<ClockRandomSource>())
    , context_{*random_, registry}
    , timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &WarmUp::step);
}

WarmUp::~WarmUp() = default;

void WarmUp::addSteps(std::vector<std::function<void()>> steps)
{
    steps_.insert(steps_.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
}

void WarmUp::start(int delayMs) { timer_->start(delayMs); }

void WarmUp::step()
{
    // Two steps a window, each a few milliseconds: made (its texts fitted
    // as it is laid out), then drawn and let go.
    if (pending_) {
        const qreal ratio = pending_->devicePixelRatioF();
        QImage image((QSizeF(pending_->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        pending_->render(&image);
        // The sizes and widths its answer boxes take for a correction too
        // wide for them, which Grade would otherwise load.
        for (const AnswerBox* box : pending_->findChildren<AnswerBox*>()) {
            if (!boxFonts_.contains(box->font())) {
                boxFonts_.insert(box->font());
                LoadBoxFonts(box->font());
            }
        }
        pending_.reset();
    } else {
        while (next_ < windows_.size() && !pending_) {
            const QString& name = windows_[next_++];
            // A window the pupil has open is warm already.
            if (!registry_.openWindow(name))
                pending_.reset(registry_.makeUnshown(name, context_));
        }
        if (!pending_ && !steps_.empty()) {
            const std::function<void()> next = std::move(steps_.front());
            steps_.pop_front();
            next();
        }
    }
    if (isDone())
        emit done();
    else
        timer_->start(0); // after whatever else the event loop has to do
}

} // namespace sansu
