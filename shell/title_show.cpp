#include "shell/title_show.h"

#include "frame/fonts.h"
#include "frame/look.h"
#include "frame/twips.h"
#include "shell/show_layer.h"

#include <QMouseEvent>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <thread>

namespace sansu {
namespace {

// Each part's share of the show's length. The glides get time in proportion
// to the way they travel; the wipe keeps the finished ellipses on screen for
// a moment before they vanish and the signature appears.
constexpr double kPhaseShare[kShowPhaseCount] = {0.27, 0.14, 0.15, 0.15, 0.20, 0.09};

const char* const kPictureNames[kShowPictureCount] = {"Image2", "Image3", "Image4", "Image5"};

QPoint ToPixels(PagePoint at)
{
    const TwipPoint twips = PageToTwips(at);
    return {Twips(twips.x), Twips(twips.y)};
}

QString SignatureText() { return QStringLiteral("がんばれ！ Tolva"); }

} // namespace

TitleShow::TitleShow(QWidget* page)
    : QObject(page)
    , page_(page)
    , layer_(new ShowLayer(page))
{
    setObjectName(QStringLiteral("TitleShow"));
    for (int i = 0; i < kShowPictureCount; ++i)
        pictures_[i] = page->findChild<QWidget*>(QString::fromLatin1(kPictureNames[i]));
    if (QWidget* background = page->findChild<QWidget*>(QStringLiteral("Image1")))
        background->installEventFilter(this);
}

bool TitleShow::eventFilter(QObject* watched, QEvent* event)
{
    // Image1's click: a press and then a release over the picture.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_ = true;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = pressed_ && mouse->button() == Qt::LeftButton
            && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        pressed_ = false;
        if (click)
            play();
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void TitleShow::play()
{
    clock_.start();
    phaseStart_ = 0;
    phaseLength_ = 0;
    // The first frame shows the show one frame period in.
    nextFrame_ = pace_.framesPerSecond > 0 ? 1.0 / pace_.framesPerSecond : 0.0;
    PlayTitleShow(*this);
    paintFrame();
    emit framePainted(phase_, pace_.seconds);
    emit finished();
}

void TitleShow::beginPhase(ShowPhase phase, long actions)
{
    phaseStart_ += phaseLength_;
    phaseLength_ = kPhaseShare[static_cast<int>(phase)] * pace_.seconds;
    phase_ = phase;
    phaseActions_ = actions;
    action_ = 0;
}

void TitleShow::tick()
{
    // The action's place in the show: the end of its slot within its part.
    ++action_;
    if (pace_.framesPerSecond <= 0 || phaseActions_ <= 0)
        return;
    const double at = phaseStart_ + phaseLength_ * static_cast<double>(action_) / static_cast<double>(phaseActions_);
    const double period = 1.0 / pace_.framesPerSecond;
    while (nextFrame_ < at) {
        waitUntil(nextFrame_);
        paintFrame();
        emit framePainted(phase_, nextFrame_);
        nextFrame_ += period;
        if (pace_.realTime) {
            // Frames that are already late are skipped, so the show keeps its length.
            const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e9;
            if (now > nextFrame_)
                nextFrame_ = std::ceil(now / period) * period;
        }
    }
}

void TitleShow::waitUntil(double seconds) const
{
    if (!pace_.realTime)
        return;
    const double left = seconds - static_cast<double>(clock_.nsecsElapsed()) / 1e9;
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void TitleShow::paintFrame()
{
    // What holds the page's pictures and layer: the page, or the surface
    // that scrolls in it where the page is larger than the screen.
    QWidget* surface = layer_->parentWidget();
    QRegion dirty;
    for (int i = 0; i < kShowPictureCount; ++i) {
        QWidget* picture = pictures_[i];
        if (!moved_[i] || !picture)
            continue;
        moved_[i] = false;
        dirty += QRect(picture->mapTo(surface, QPoint(0, 0)), picture->size());
        picture->move(ToPixels(at_[i]));
        dirty += QRect(picture->mapTo(surface, QPoint(0, 0)), picture->size());
    }
    dirty += layer_->takeDirty();
    // Painted at once: the show does not return to the event loop.
    if (!dirty.isEmpty() && page_->isVisible())
        surface->repaint(dirty);
}

void TitleShow::move(ShowPicture picture, PagePoint to)
{
    tick();
    const auto i = static_cast<std::size_t>(picture);
    at_[i] = to;
    moved_[i] = true;
}

void TitleShow::clearLayer()
{
    tick();
    layer_->clear();
}

void TitleShow::point(float x, float y, int colour)
{
    tick();
    layer_->setPoint(ToPixels({x, y}), PaletteColour(colour));
}

void TitleShow::writeSignature(PagePoint at)
{
    tick();
    constexpr QRgb kSignature = 0xC00080;
    layer_->writeText(ToPixels(at), SignatureText(), DesignFont(Face::Gothic, 9.75, true),
                      QColor(ShownInk(ShownColours(), kSignature)));
}

} // namespace sansu
