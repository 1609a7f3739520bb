#pragma once

#include <QFrame>
#include <chrono>

class QLabel;
class QPushButton;
class QTimer;

namespace sansu {

// The notice a drill window shows for a while after a Start drew new
// problems over a sheet the pupil had begun: what happened, and a button
// that gives the sheet back. It looks like the program's other notices
// (NoticeStyle), and stands by the Start button, clear of every box and button.
class UndoOffer : public QFrame {
    Q_OBJECT
public:
    // Long enough to hear the offer and reach the button, short enough that
    // it is gone before the pupil is far into the new problems.
    static constexpr std::chrono::milliseconds kShownFor{10000};

    explicit UndoOffer(QWidget* window);

    // Shows the offer below `control` (beside or above it where below it
    // stands an answer box or a button) for kShownFor, from now.
    void showBelow(QWidget* control);
    // Takes the offer away (its time is over, or what it offered is gone).
    void withdraw();

    QPushButton* button() const { return button_; }
    static QString text();
    // What a screen reader says as the offer comes.
    static QString spokenText();
    // What a screen reader says once the sheet is back.
    static QString takenBackText();

signals:
    void taken();
    void expired();

protected:
    bool event(QEvent* event) override;

private:
    QPoint placeNear(const QWidget* control) const;
    // Whether the offer may stand over `w` (it is the offer's own, takes no
    // keyboard, or is a date or name box).
    bool mayCover(const QWidget* w) const;

    QLabel* label_ = nullptr;
    QPushButton* button_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace sansu
