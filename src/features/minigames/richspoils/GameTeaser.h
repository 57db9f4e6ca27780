#pragma once
// RichSpoils::GameTeaser: the suitcase event's panel beside the running game (namespace
// features::minigames::RichSpoils): the collection display while suitcases are collected, the
// open door and the play button once the game can be played.
//
//   OnTapInfo     the info scene
//   OnTapCollect  the game scene (after a fresh record)
//
// Rules: main thread only. Follows the event's Updated while enabled; without a record the
// display stays as it is.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace features::minigames::RichSpoils {

class CollectSuitcasesView;
class Event;

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<CollectSuitcasesView> collectSuitcasesView;

    void OnDataChanged(Event& event);
    void OnTapInfo();
    void OnTapCollect();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::minigames::RichSpoils
