#include "frame/accessible_roles.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <optional>

namespace sansu {
namespace {

constexpr char kSpokenRole[] = "sansuSpokenRole";

std::optional<SpokenRole> spokenRoleOf(const QWidget* w)
{
    const QVariant role = w->property(kSpokenRole);
    if (!role.isValid())
        return std::nullopt;
    return static_cast<SpokenRole>(role.toInt());
}

// A given term: its name says which term it is and what it holds, its value
// is the number, and it is read-only.
class GivenTermAccessible : public QAccessibleWidget {
public:
    explicit GivenTermAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const QString shown = static_cast<const QLineEdit*>(widget())->text();
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return shown.isEmpty() ? name : name + QLatin1Char(' ') + shown;
        }
        case QAccessible::Value: return shown;
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        return s;
    }
};

// An announcer is a notification whose name is what it announces.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return said(static_cast<const QLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }

    // With nothing to say it is neither showing nor enabled: every control
    // is shown to a screen reader as its window opens, and a screen reader
    // (Orca) speaks a notification that is shown, even an empty one ("通知.").
    QAccessible::State state() const override
    {
        if (!said(static_cast<const QLabel*>(widget())).isEmpty())
            return QAccessibleWidget::state();
        QAccessible::State nothing;
        nothing.invisible = true;
        nothing.disabled = true;
        return nothing;
    }

    static QString said(const QLabel* label)
    {
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }
};

// A combo box named by its chosen item as a screen reader is to say it.
class ChoiceAccessible : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(QComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name && t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        const auto* box = static_cast<const QComboBox*>(widget());
        const QString spoken = box->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box->currentText() : spoken;
    }
};

QAccessibleInterface* accessibleRoles(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (const std::optional<SpokenRole> role = spokenRoleOf(w)) {
        if (*role == SpokenRole::GivenTerm) {
            if (auto* box = qobject_cast<QLineEdit*>(w))
                return new GivenTermAccessible(box);
        } else if (*role == SpokenRole::Chart) {
            return new QAccessibleWidget(w, QAccessible::Chart);
        } else if (*role == SpokenRole::Choice) {
            if (auto* box = qobject_cast<QComboBox*>(w))
                return new ChoiceAccessible(box);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            return new AnnouncerAccessible(label);
        }
        return nullptr;
    }
    // The toolkit shows a window made from a plain widget as a filler, which
    // a screen reader does not announce when it opens. Dialogs, tool tips
    // and pop-ups keep their own roles.
    const Qt::WindowType type = w->windowType();
    if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog) && !qobject_cast<QDialog*>(w))
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

} // namespace

void SetSpokenRole(QWidget* control, SpokenRole role)
{
    control->setProperty(kSpokenRole, static_cast<int>(role));
    // The toolkit may already have made the control's accessibility while it
    // was being built (a text box asks for it as it is made); it is made again.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control)) {
        // The toolkit's own combo box has the role of a choice too, and is told apart by its type.
        const QAccessible::Role spoken = role == SpokenRole::GivenTerm ? QAccessible::StaticText
                                         : role == SpokenRole::Chart   ? QAccessible::Chart
                                         : role == SpokenRole::Choice  ? QAccessible::ComboBox
                                                                       : QAccessible::Notification;
        const bool toolkits = role == SpokenRole::Choice && !dynamic_cast<ChoiceAccessible*>(made);
        if (made->role() != spoken || toolkits)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

void InstallAccessibleRoles()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(accessibleRoles);
}

void Announce(QWidget* announcer)
{
    // It has something to say now: a screen reader that kept it as disabled
    // (with nothing to say) learns it is enabled again, then hears it.
    QAccessible::State enabled;
    enabled.disabled = true;
    QAccessibleStateChangeEvent changed(announcer, enabled);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void AnnounceText(QWidget* window, const QString& text)
{
    const QString name = QStringLiteral("sansuVoice");
    // Found anywhere in the window: a window too large for its screen moves
    // its controls, and this one with them, into the view it scrolls.
    auto* voice = window->findChild<QLabel*>(name);
    if (!voice) {
        voice = new QLabel(window);
        voice->setObjectName(name);
        voice->hide();
        SetSpokenRole(voice, SpokenRole::Announcer);
    }
    voice->setAccessibleName(text);
    Announce(voice);
}

} // namespace sansu
