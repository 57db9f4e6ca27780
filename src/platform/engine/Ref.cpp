/*
 * Throws the std::logic_error for a failed Ref dereference, with a text that tells a destroyed
 * target from an empty Ref.
 */
#include "platform/engine/Ref.h"

#include <stdexcept>

namespace platform::engine::internal {

void ThrowDeadRef(bool expired) {
    throw std::logic_error(expired ? "Ref dereferenced after its target was destroyed"
                                   : "empty Ref dereferenced");
}

}  // namespace platform::engine::internal
