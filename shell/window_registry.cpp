/*
 * Keeps a factory for each window name and remembers one window per name. Showing a name reuses
 * its live window or has the factory build one, which is then watched through an event filter.
 * When that window gets a close event, the filter drops its entry, so the next show builds anew.
 */
#include "shell/window_registry.h"

namespace sansu {

WindowRegistry::WindowRegistry(RandomSource& random, QObject* parent)
    : QObject(parent)
    , context_{random, *this}
{
}

// Adding a name again replaces its earlier factory.
void WindowRegistry::add(WindowEntry entry) { factories_.insert(entry.name, std::move(entry.create)); }

void WindowRegistry::add(const std::vector<WindowEntry>& entries)
{
    for (const WindowEntry& e : entries)
        add(e);
}

bool WindowRegistry::knows(const QString& name) const { return factories_.contains(name); }

// The order is that of the hash, so unspecified.
QStringList WindowRegistry::names() const { return factories_.keys(); }

QWidget* WindowRegistry::openWindow(const QString& name) const
{
    const auto it = open_.constFind(name);
    // An entry whose widget was destroyed holds a null QPointer, which reads as not open.
    return it == open_.constEnd() ? nullptr : it->data();
}

QWidget* WindowRegistry::makeUnshown(const QString& name, DrillContext& context) const
{
    const auto factory = factories_.constFind(name);
    return factory == factories_.constEnd() ? nullptr : (*factory)(context);
}

QWidget* WindowRegistry::showWindow(const QString& name)
{
    QWidget* window = openWindow(name);
    if (!window) {
        const auto factory = factories_.constFind(name);
        if (factory == factories_.constEnd())
            return nullptr;
        window = (*factory)(context_);
        if (!window)
            return nullptr;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->installEventFilter(this);
        open_.insert(name, window);
    }
    // show() alone would leave a minimized window minimized.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    // A closed window is gone at once, even before Qt deletes it, so that
    // showing it again opens a fresh one.
    if (event->type() == QEvent::Close) {
        for (auto it = open_.begin(); it != open_.end(); ++it) {
            if (it->data() == watched) {
                open_.erase(it);
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowRegistry::closeAll()
{
    // A copy, because close() re-enters eventFilter, which erases from open_ during the loop.
    const auto windows = open_.values();
    for (const QPointer<QWidget>& w : windows)
        if (w)
            w->close();
    open_.clear();
}

} // namespace sansu
