#pragma once

#include "frame/navigator.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace sansu {

// The one place that knows every window of the program by its design name.
// Showing a window that is open brings it forward with its state untouched;
// showing one that is not open creates it. A window is destroyed when closed.
class WindowRegistry final : public QObject, public Navigator {
    Q_OBJECT
public:
    explicit WindowRegistry(RandomSource& random, QObject* parent = nullptr);

    // Where the drills' graded sheets go.
    void setSheetSink(SheetSink* sink) { context_.sheets = sink; }
    // Where the windows' printed pages go.
    void setPagePrinter(PagePrinter* printer) { context_.printer = printer; }
    // What the drills' "いんさつ" prints through.
    void setWorksheetPrinter(WorksheetPrinter* printer) { context_.worksheets = printer; }

    void add(WindowEntry entry);
    void add(const std::vector<WindowEntry>& entries);
    bool knows(const QString& name) const;
    QStringList names() const;

    QWidget* showWindow(const QString& name) override;
    // A window made as opening it makes it, but not shown, not counted as
    // open and in `context` (which must outlive it); the caller owns it.
    // Nullptr if unknown.
    QWidget* makeUnshown(const QString& name, DrillContext& context) const;
    // The open window of that name, or nullptr.
    QWidget* openWindow(const QString& name) const;
    // Closes every open window.
    void closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DrillContext context_;
    QHash<QString, WindowFactory> factories_;
    QHash<QString, QPointer<QWidget>> open_;
};

} // namespace sansu
