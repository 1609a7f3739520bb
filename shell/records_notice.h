#pragma once

#include "shell/notice.h"

#include "records/personal_best.h"
#include "records/sheet_record.h"

#include <chrono>

namespace sansu {

enum class RecordsNotice;

// What became of the records (a damaged file kept aside, records that
// cannot be kept, a records window that cannot be opened), and a pupil's
// own best beaten, said at the foot of a window or below the button that
// asked.
class RecordsNotices {
public:
    static constexpr std::chrono::milliseconds kShownFor{8000};

    // `count`: for MovedAside, the sheets carried into the new file.
    static QString text(RecordsNotice what, int count = 0);
    // じこベスト！ 90てん, じこベスト！ まえより 12びょう はやい.
    static QString bestText(const SheetRecord& sheet, const PersonalBest& best);
    static QString cannotOpenText();

    // Shows `text` at the foot of `window`, in place of a records notice shown there.
    static Notice* show(QWidget* window, const QString& text);
    // Shows `text` just below `button`, inside its window.
    static Notice* showBelow(QWidget* button, const QString& text);
};

} // namespace sansu
