/*
 * Gives the instantiation's reference back at most once, whether OnDestroy or the destructor comes
 * first, and does nothing when the content state is already gone.
 */
#include "platform/content/TrackedInstance.h"

#include "platform/content/internal/ContentState.h"

namespace platform::content {

TrackedInstance::~TrackedInstance() {
    Give();
}

void TrackedInstance::OnDestroy() {
    Give();
}

void TrackedInstance::Give() {
    auto owner = _owner.lock();
    // Cleared before the release, so any later or nested call finds no owner.
    _owner.reset();
    if (owner) {
        owner->ReleaseTracked(_handle);
    }
}

}  // namespace platform::content
