#pragma once

#include "shell/title_show_model.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <array>

class QWidget;

namespace sansu {

class ShowLayer;

// How fast the show runs. Every move and point of the show is carried out;
// only the painting follows the clock, one frame at a time.
struct ShowPace {
    double seconds = 3.2;          // length of the whole show
    double framesPerSecond = 60.0; // frames painted along the way
    bool realTime = true;          // false: the frames follow each other without waiting

    // No frames along the way, only the end (tests).
    static ShowPace instant() { return {0.0, 0.0, false}; }
};

// The title show of Form1, played by a click on its background picture
// Image1. It moves the page's own pictures Image2..Image5 (found by name)
// and draws on a ShowLayer over the page.
//
// The show runs to its end inside the click, as one piece of work: no event
// of the program is handled meanwhile, so the page takes no input, other
// windows' stopwatches get no ticks, and a click made during the show is
// handled after it (and plays it again). Frames are painted directly with
// QWidget::repaint(), which needs no event loop.
class TitleShow : public QObject, private ShowSink {
    Q_OBJECT
public:
    explicit TitleShow(QWidget* page);

    void setPace(ShowPace pace) { pace_ = pace; }
    ShowPace pace() const { return pace_; }
    ShowLayer* layer() const { return layer_; }

    // Plays the whole show and returns when it has ended.
    void play();

signals:
    // A frame has just been painted; `seconds` is its time in the show.
    void framePainted(sansu::ShowPhase phase, double seconds);
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ShowSink: the model's actions.
    void beginPhase(ShowPhase phase, long actions) override;
    void move(ShowPicture picture, PagePoint to) override;
    void clearLayer() override;
    void point(float x, float y, int colour) override;
    void writeSignature(PagePoint at) override;

    // Moves the clock on to the next action, painting the frames due by then.
    void tick();
    void paintFrame();
    void waitUntil(double seconds) const;

    QWidget* page_;
    ShowLayer* layer_;
    std::array<QPointer<QWidget>, kShowPictureCount> pictures_{};
    std::array<PagePoint, kShowPictureCount> at_{};
    std::array<bool, kShowPictureCount> moved_{};
    ShowPace pace_{};
    bool pressed_ = false;

    // The clock of one run.
    QElapsedTimer clock_;
    ShowPhase phase_ = ShowPhase::Glide;
    double phaseStart_ = 0;
    double phaseLength_ = 0;
    long phaseActions_ = 0;
    long action_ = 0;
    double nextFrame_ = 0;
};

} // namespace sansu
