#pragma once

// The child side of the fresh-process benchmarks: when a process's window was
// first exposed (mapped) and when it had painted. Moments are read on the
// steady clock, which on Linux is CLOCK_MONOTONIC and so the same in every
// process: the parent can measure from just before it forked the child.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace sansu::bench {

inline std::int64_t NowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

// One line of the report a child prints on stdout: "name value".
inline void Report(const char* name, std::int64_t value)
{
    std::printf("%s %lld\n", name, static_cast<long long>(value));
    std::fflush(stdout);
}

// A field of /proc/self/status ("VmRSS"), in kB.
inline std::int64_t StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Watches every window of the application from its creation on. The first
// top-level widget that receives a paint event has painted once that paint
// (its children and the flush to the window system included) has returned to
// the event loop, which is when the probe reads the clock.
class PaintProbe final : public QObject {
public:
    PaintProbe() { qApp->installEventFilter(this); }
    ~PaintProbe() override { qApp->removeEventFilter(this); }
    PaintProbe(const PaintProbe&) = delete;
    PaintProbe& operator=(const PaintProbe&) = delete;

    std::int64_t exposedNs() const { return exposed_; }
    std::int64_t paintedNs() const { return painted_; }

    // Runs the event loop until the first paint is done; false after `ms`
    // milliseconds without one.
    bool waitForPaint(int ms = 20000)
    {
        if (painted_ != 0)
            return true;
        QEventLoop loop;
        loop_ = &loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        loop_ = nullptr;
        return painted_ != 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && exposed_ == 0) {
            if (auto* w = qobject_cast<QWindow*>(watched); w && w->isExposed())
                exposed_ = NowNs();
        } else if (event->type() == QEvent::Paint && !paintSeen_) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
                paintSeen_ = true;
                QTimer::singleShot(0, this, [this] {
                    painted_ = NowNs();
                    if (loop_)
                        loop_->quit();
                });
            }
        }
        return false;
    }

private:
    std::int64_t exposed_ = 0;
    std::int64_t painted_ = 0;
    bool paintSeen_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace sansu::bench
