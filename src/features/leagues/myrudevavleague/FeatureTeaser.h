#pragma once
// MyRudevavLeague::FeatureTeaser: the leaderboard's teaser of the feature bar (namespace
// features::leagues::MyRudevavLeague). Its badge shows while the event has a notification; a
// click in the lobby opens "myrudevavleague/scenes/Info", in a running game the event's game
// teaser, both only while the event is active and unlocked.
//
// Rules: main thread only. Follows the event from initialisation until destroyed.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultFeatureTeaser.h"

namespace features::leagues::MyRudevavLeague {

class Event;

class FeatureTeaser : public ui::DefaultFeatureTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;
    void OnDataUpdate(const Event& event);

protected:
    void ClickedInLobbyScene() override;
    void ClickedInPlayScene() override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevavLeague
