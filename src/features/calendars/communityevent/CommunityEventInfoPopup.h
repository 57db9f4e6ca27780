#pragma once
// CommunityEventInfoPopup: the community event's rules, "communityevent/scenes/infopopup"
// (namespace features::calendars::CommunityEvent); its button closes the topmost popup.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::calendars::CommunityEvent {

class CommunityEventInfoPopup : public core::scenes::SceneController {
public:
    void OnTapInfoClose();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::CommunityEvent
