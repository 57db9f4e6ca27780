/*
 * Draws the index for ExtensionMethods::Random, which has already refused an empty list.
 */
#include "foundation/extensions/Collections.h"

#include "platform/engine/Random.h"

namespace foundation::internal {

int RandomIndex(std::size_t count) {
    return platform::engine::Random::Range(0, static_cast<int>(count));
}

}  // namespace foundation::internal
