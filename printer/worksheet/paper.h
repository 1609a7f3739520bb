#pragma once

namespace sansu {

// The paper worksheets and the other printed pages are printed on, portrait.
// Plain, for what crosses to a module without the toolkit's painting.
enum class Paper { A4, B5 };

} // namespace sansu
