#pragma once
// RudevavJourney::FeatureTeaser: the journey's feature-bar teaser (namespace
// features::leagues::RudevavJourney): the badge while stars wait to be collected, the bar with
// collected / total stars. In the lobby a click opens the journey (OpenJourneyMap); in the play
// scene it shows the journey's game teaser, or the help popup while the feature is not active.
//
// Rules: main thread only. Follows the feature's Updated from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::leagues::RudevavJourney {

class Feature;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void Refresh(const Feature& feature);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::RudevavJourney
