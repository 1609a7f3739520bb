#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace sansu::test {

// Lets the event loop run until `done` holds, for at most `ms`; whether it holds.
inline bool RunUntil(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

} // namespace sansu::test
