// A window's widgets found by name in one walk are the ones findChild finds.
#include "frame/named_widgets.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace sansu {
namespace {

QWidget* Named(const char* name, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Names met more than once, at different depths and in different branches:
// findChild takes a parent's own children before any grandchild, and one
// child's whole tree before the next child's.
TEST(WidgetsByName, EachNameGivesTheWidgetFindChildFinds)
{
    QWidget window;
    QWidget* first = Named("first", &window);
    QWidget* deep = Named("deep", first);
    Named("twice", deep);        // met first walking down, found after its uncle
    Named("twice", first);       // a child of `first`: before its nephew
    Named("b", first);           // deeper than the window's own "b"
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("b"));
    QWidget* second = Named("second", &window);
    Named("cousin", first);      // the first tree is searched before the second
    Named("cousin", second);
    Named("", second);           // a widget without a name
    auto* timer = new QTimer(&window); // not a widget, though named
    timer->setObjectName(QStringLiteral("timer"));

    const QHash<QString, QWidget*> named = WidgetsByName(&window);
    for (const char* name : {"first", "deep", "twice", "b", "second", "cousin", "timer"})
        EXPECT_EQ(named.value(QLatin1String(name)), window.findChild<QWidget*>(QLatin1String(name))) << name;
    EXPECT_EQ(named.value(QStringLiteral("b")), box);
    // A name is given once; widgets without a name and other objects not at all.
    EXPECT_EQ(named.size(), 6);
    EXPECT_FALSE(named.contains(QString()));
}

} // namespace
} // namespace sansu
