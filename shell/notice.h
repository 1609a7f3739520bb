#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace sansu {

// A short line in a window that says what became of something (pages sent
// to the printer, the records), gone again after a while. Never a message
// box: nothing waits for an answer and the pupil's work goes on. Bold Gothic
// on pale yellow in a thin grey frame; clicks pass through it, and it is
// never on a printed page. Each kind of notice has one line per window, so
// that a print's outcome and a records notice can stand together; a new
// notice of a kind takes the place of the one shown.
class Notice : public QLabel {
    Q_OBJECT
public:
    enum class Kind {
        Printing, // what became of printed pages, below the print button
        Records,  // what became of the records, at a window's foot or below the button that asked
        Look,     // a look setting that applies only from the next start
    };
    // For a notice that stays until the next one takes its place.
    static constexpr std::chrono::milliseconds kUntilReplaced{0};
    // How long a notice of `kind` stays: long enough to read it twice.
    static std::chrono::milliseconds shownFor(Kind kind);

    // Shows `text` just below `control`, inside the control's window; above
    // the control where there is no room below.
    static Notice* showBelow(QWidget* control, Kind kind, const QString& text);
    static Notice* showBelow(QWidget* control, Kind kind, const QString& text, std::chrono::milliseconds shownFor);
    // Shows `text` at the foot of `window`, at its left.
    static Notice* showAtFoot(QWidget* window, Kind kind, const QString& text);
    // Takes away the notice of `kind` of `window`, if one is shown.
    static void dismiss(QWidget* window, Kind kind);

protected:
    bool event(QEvent* event) override;

private:
    Notice(QWidget* window, Kind kind);
    // Its colours as the colours shown now show them.
    void showColours();
    static Notice* place(QWidget* window, Kind kind, const QString& text, std::chrono::milliseconds shownFor);

    QTimer timer_;
};

} // namespace sansu
