#pragma once
// MyRudevavLeague::GameTeaser: the leaderboard's panel beside a running game (namespace
// features::leagues::MyRudevavLeague): the round clock, ticking every second, and the Listing,
// rebuilt on every update of the event, each update also booking a reached milestone. Its
// activation loads the leaderboard again; its info button opens "myrudevavleague/scenes/Info".
//
// Rules: main thread only. Follows the event from activation until destroyed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace platform::ui {
class Text;
}

namespace features::leagues::MyRudevavLeague {

class Event;
class Listing;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> clockLabel;
    platform::engine::Ref<Listing> listing;

    void Activate() override;
    void OnTick();
    void OnUpdated(Event& event);
    void OnTapInfoButton();

protected:
    void OnDestroy() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevavLeague
