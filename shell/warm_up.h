#pragma once

#include "shell/window_registry.h"

#include <QFont>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QTimer;

namespace sansu {

class RandomSource;

// What the first opening of a window costs beyond opening it again is mostly
// loading the faces and sizes its texts are drawn in, fitting its texts and
// rendering their glyphs. While the pupil looks at the splash, the sign-in
// and the menu, that work is done ahead: each window is made unseen, drawn
// into an image nobody sees and let go, in small steps that run only when
// the event loop has nothing else to do, so that a click or a repaint waits
// for one step at most. What stays is what opening the window would keep
// anyway: the loaded faces, the fitted texts, the rendered glyphs.
class WarmUp : public QObject {
    Q_OBJECT
public:
    // The windows are made through the registry, in `windows`' order.
    WarmUp(WindowRegistry& registry, QStringList windows, QObject* parent = nullptr);
    ~WarmUp() override;

    // Steps of other preparing, each a few milliseconds, after the windows
    // and the steps added before (a step may add more).
    void addSteps(std::vector<std::function<void()>> steps);

    // Begins after `delayMs`, then goes on whenever the event loop is idle.
    void start(int delayMs);
    bool isDone() const { return next_ >= windows_.size() && !pending_ && steps_.empty(); }

signals:
    // Every window has been made and drawn once.
    void done();

private:
    void step();

    WindowRegistry& registry_;
    QStringList windows_;
    qsizetype next_ = 0;
    // Windows made unseen draw (and seed) a random source of their own.
    std::unique_ptr<RandomSource> random_;
    DrillContext context_;
    std::unique_ptr<QWidget> pending_; // made, not drawn yet
    QSet<QFont> boxFonts_;             // answer boxes' fonts whose smaller ones are loaded
    std::deque<std::function<void()>> steps_; // still to run, in order
    QTimer* timer_;
};

} // namespace sansu
