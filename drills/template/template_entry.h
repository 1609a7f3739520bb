/*
 * Gives other sources the template drill's entry, defined in template_entry.cpp.
 */
#pragma once

#include "frame/drill_entry.h"

namespace sansu {

extern const DrillEntry kTemplateDrill;

} // namespace sansu
