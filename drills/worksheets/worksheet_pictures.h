#pragma once

#include "printer/worksheet/worksheet.h"

#include <string_view>

namespace sansu {

// The picture a drill's worksheet carries, drawn from the window's own
// drawing in black lines: the geometry drill's five figures, which its
// questions name by their letters, and the story's scene. None for the others.
WorksheetPicture WorksheetPictureOf(std::u16string_view form);

} // namespace sansu
