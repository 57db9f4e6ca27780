#pragma once
// TreasureScene: the popup "rudevavjourney/scenes/RudevavJourneyTreasure" in which the final
// reward is opened (namespace features::leagues::RudevavJourney). It shows the collected
// stars of the journey ("{0}/{1}") and whether the journey is complete. OpenTreasure runs the
// opening sequence once: the stars fly into the chest over timeToFillChest seconds (the
// counter runs down with them), then the chest opens, and at the end the final node's rewards
// show with "tap to collect". Only then does ScreenClicked collect the final node and close.
//
// Rules: main thread only.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class Text;
}
namespace ui {
class Jukebox;
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::leagues::RudevavJourney {

class MapScroller;

class TreasureScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    int timeToFillChest = 5;
    platform::engine::Ref<ui::LocalizedText> starProgress;
    platform::engine::Ref<platform::engine::Object> missingStars;
    platform::engine::Ref<platform::engine::Object> journeyComplete;
    platform::engine::Ref<platform::engine::Object> openSequence;
    platform::engine::Ref<ui::Jukebox> jukebox;
    platform::engine::Ref<platform::engine::Object> chestClose;
    platform::engine::Ref<platform::engine::Object> chestOpen;
    platform::engine::Ref<platform::ui::Text> starsGathered;
    platform::engine::Ref<ui::RewardSpawner> rewardSpawner;
    platform::engine::Ref<platform::engine::Object> tapToCollect;
    platform::engine::Ref<MapScroller> mapScroller;

    void OpenTreasure();
    void ScreenClicked();
    void SpawnStar();
    bool ReadyToCollect() const { return _readyToCollect; }
    int StarsSpawned() const { return _starsSpawned; }
    int TmpCollected() const { return _tmpCollected; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Routine OpenRoutine();
    void Play(std::string_view track);

    int _tmpCollected = 0;
    int _starsTotal = 0;
    int _starsSpawned = 0;
    bool _opened = false;
    bool _readyToCollect = false;
};

}  // namespace features::leagues::RudevavJourney
