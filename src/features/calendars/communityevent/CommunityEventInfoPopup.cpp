/*
 * Closes the topmost popup scene when its button is tapped, provided that a scenes manager is
 * running; it takes no parameter and keeps no state.
 */
#include "features/calendars/communityevent/CommunityEventInfoPopup.h"

#include "core/scenes/ScenesManager.h"

namespace features::calendars::CommunityEvent {

void CommunityEventInfoPopup::Initialize(const core::scenes::SceneParameter& /*parameter*/) {}

void CommunityEventInfoPopup::OnTapInfoClose() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseCurrentPopupScene();
    }
}

}  // namespace features::calendars::CommunityEvent
