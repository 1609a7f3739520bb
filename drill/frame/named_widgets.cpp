#include "frame/named_widgets.h"

#include <QObject>
#include <QWidget>

namespace sansu {
namespace {

// The order findChild searches in: the children themselves, then each
// child's own tree in turn. A name met again later is not the one it finds.
void addNamed(const QObject* parent, QHash<QString, QWidget*>& named)
{
    const QObjectList& children = parent->children();
    for (QObject* child : children) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        const QString name = w->objectName();
        if (!name.isEmpty() && !named.contains(name))
            named.insert(name, w);
    }
    for (const QObject* child : children)
        addNamed(child, named);
}

} // namespace

QHash<QString, QWidget*> WidgetsByName(const QObject* parent)
{
    QHash<QString, QWidget*> named;
    addNamed(parent, named);
    return named;
}

} // namespace sansu
