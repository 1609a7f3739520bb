/*
 * Expands the drill list into a static array, so the returned span stays valid.
 */
#include "model_catalogue.h"

namespace sansu {

std::span<const ModelEntry* const> ModelCatalogue()
{
#define SANSU_MODEL_ADDRESS(name) &k##name##Model,
    static const ModelEntry* const kAll[] = {SANSU_DRILLS(SANSU_MODEL_ADDRESS)};
#undef SANSU_MODEL_ADDRESS
    return kAll;
}

} // namespace sansu
