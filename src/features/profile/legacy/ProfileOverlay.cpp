/*
 * Keeps a single reference to the open profile overlay, set when the scene initializes and dropped
 * on destroy, and triggers the profile offers on opening.
 */
#include "features/profile/legacy/ProfileOverlay.h"

#include <string>

#include "core/data/OfferManager.h"

namespace features::profile::Profile {

namespace {

platform::engine::Ref<Profile>& Open() {
    static platform::engine::Ref<Profile> open;
    return open;
}

}  // namespace

Profile* Profile::Current() {
    return Open().Get();
}

void Profile::Initialize(const core::scenes::SceneParameter&) {
    Open() = platform::engine::Ref<Profile>(this);
    if (auto* offers = core::data::OfferManager::Running()) {
        offers->Trigger(true, std::string("profile"), std::string("open"), std::nullopt);
    }
}

void Profile::OnDestroy() {
    // Another overlay may have taken the reference since; clearing it then would make Current()
    // return null while that one is open.
    if (Current() == this) {
        Open() = {};
    }
    SceneController::OnDestroy();
}

}  // namespace features::profile::Profile
