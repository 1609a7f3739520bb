#pragma once

#include <functional>

namespace sansu {

// Whether the sentences a pupil reads (the menu pages' descriptions, the
// guide, the word problems) carry ふりがな over the kanji a sixth grader has
// not learned. Off when the program starts, unless SANSU_FURIGANA=1 is in its
// environment (for tests and screenshots); the window of look settings turns
// it on and off with SetFuriganaShown.
bool FuriganaShown();
void SetFuriganaShown(bool shown);

// Called with the new setting whenever it changes, until the returned
// function is called. The window side redraws what carries ふりがな.
std::function<void()> WatchFurigana(std::function<void(bool shown)> changed);

} // namespace sansu
