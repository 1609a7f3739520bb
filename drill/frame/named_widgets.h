#pragma once

#include <QHash>
#include <QString>

class QObject;
class QWidget;

namespace sansu {

// Every widget under `parent` by its name, each name giving the widget that
// findChild<QWidget*>(name) gives (the first met: a parent's own children
// before their children, one child's whole tree before the next child's),
// found in one walk. A window of a hundred boxes whose places are found one
// name at a time is walked a hundred times over. Widgets without a name are
// left out.
QHash<QString, QWidget*> WidgetsByName(const QObject* parent);

} // namespace sansu
