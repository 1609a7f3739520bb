#pragma once

#include "shell/notice.h"

#include <chrono>

namespace sansu {

enum class RecordsNotice;

// What became of the records (a damaged file kept aside, records that
// cannot be kept or sent to the school's server, a records window that
// cannot be opened), said at the foot
// of a window or below the button that asked.
class RecordsNotices {
public:
    static constexpr std::chrono::milliseconds kShownFor{8000};

    static QString text(RecordsNotice what);
    static QString cannotOpenText();

    // Shows `text` at the foot of `window`, in place of a records notice shown there.
    static Notice* show(QWidget* window, const QString& text);
    // Shows `text` just below `button`, inside its window.
    static Notice* showBelow(QWidget* button, const QString& text);
};

} // namespace sansu
