/*
 * Looks up a teaser kind's name, with empty text as fallback.
 */
#include "core/feature/TeaserType.h"

namespace core::feature {

std::string_view TeaserTypeName(TeaserType type) {
    return platform::engine::EnumName(type).value_or("");
}

}  // namespace core::feature
