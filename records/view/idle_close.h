#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace sansu {

// Closes `window` after `ms` without input to it or to a window it owns (a
// file dialog, a dialog of its own): a teacher's window left open must not
// stay open for the class to see. Keys, clicks and the wheel count as input;
// a pointer passing over does not.
class IdleClose : public QObject {
    Q_OBJECT
public:
    IdleClose(QWidget* window, int ms);
    ~IdleClose() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ownedByWindow(QObject* watched) const;

    QWidget* window_;
    QTimer timer_;
};

} // namespace sansu
