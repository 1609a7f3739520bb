#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace sansu {

class RandomSource;

// Opens a window by its design name, or brings it forward when it is open.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual QWidget* showWindow(const QString& name) = 0;
};

// What a drill window is given when it opens.
struct DrillContext {
    RandomSource& random;
    Navigator& navigator;
};

using WindowFactory = std::function<QWidget*(DrillContext&)>;

// A window the registry can open by name.
struct WindowEntry {
    QString name;
    WindowFactory create;
};

} // namespace sansu
