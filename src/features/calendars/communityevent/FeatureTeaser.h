#pragma once
// FeatureTeaser: the community event's rotation teaser "communityevent/teaser/Rotation Teaser"
// in the lobby's rotating strip (namespace features::calendars::CommunityEvent): the active
// milestone's number and the reward of the stage the player reached (nothing before he
// reached one). A tap in the lobby opens the main view with fresh data.
//
// Rules: main thread only. Follows the controller's get and pay-in answers and the language
// from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultTeaser.h"

namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::CommunityEvent {

class FeatureTeaser : public ui::DefaultTeaser {
public:
    // --- Set in the template
    ui::LocalizedText* goal = nullptr;
    ui::RewardItem* reward = nullptr;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void Refresh();

protected:
    void ClickedInLobbyScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _received;
    platform::engine::Subscription _participated;
    platform::engine::Subscription _locale;
};

}  // namespace features::calendars::CommunityEvent
