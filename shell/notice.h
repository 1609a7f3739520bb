#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace sansu {

// A short line in a window that says what became of something (a page sent
// to the printer, the records), gone again after a while. Never a message
// box: nothing waits for an answer and the pupil's work goes on. Bold Gothic
// on pale yellow in a thin grey frame; clicks pass through it. Each kind of
// notice, named by `name`, has one line per window, so that a print's outcome
// and a records notice can stand together; a new notice of a kind takes the
// place of the one shown.
class Notice : public QLabel {
    Q_OBJECT
public:
    // For a notice that stays until the next one takes its place.
    static constexpr std::chrono::milliseconds kUntilReplaced{0};

    // Shows `text` just below `control`, inside the control's window; above
    // the control where there is no room below.
    static Notice* showBelow(QWidget* control, const QString& name, const QString& text,
                             std::chrono::milliseconds shownFor);
    // Shows `text` at the foot of `window`, at its left.
    static Notice* showAtFoot(QWidget* window, const QString& name, const QString& text,
                              std::chrono::milliseconds shownFor);
    // Takes away the notice `name` of `window`, if one is shown.
    static void dismiss(QWidget* window, const QString& name);

private:
    Notice(QWidget* window, const QString& name);
    static Notice* place(QWidget* window, const QString& name, const QString& text,
                         std::chrono::milliseconds shownFor);

    QTimer timer_;
};

} // namespace sansu
