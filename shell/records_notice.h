#pragma once

#include <QLabel>
#include <QTimer>
#include <chrono>

namespace sansu {

enum class RecordsNotice;

// A short line at the foot of a window that says what became of the
// records (a damaged file kept aside, records that cannot be kept, a records
// window that cannot be opened), gone again after a few seconds. Never a
// message box: the pupil's work goes on.
class RecordsNoticeLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kShownFor{8000};

    static QString text(RecordsNotice what);
    static QString cannotOpenText();

    // Shows `text` at the foot of `window`, in place of a notice shown there.
    static RecordsNoticeLabel* show(QWidget* window, const QString& text);
    // Shows `text` just below `button`, inside its window.
    static RecordsNoticeLabel* showBelow(QWidget* button, const QString& text);

private:
    explicit RecordsNoticeLabel(QWidget* window);
    static RecordsNoticeLabel* place(QWidget* window, const QString& text);

    QTimer timer_;
};

} // namespace sansu
