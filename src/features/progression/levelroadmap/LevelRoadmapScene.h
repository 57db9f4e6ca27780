#pragma once
// LevelRoadmapScene: the overlay "levelroadmap/scenes/LevelRoadMap" (namespace
// features::progression::LevelRoadmap). Opening asks for the road (its list, RoadmapList, has
// woken before and builds on the answer). The close button closes it at once while the
// player's level is below the last milestone level; at the road's end it first asks for the
// road again and closes on the answer, so the teaser follows the backend's latest state (a
// failed get leaves it open; closing again retries).
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace features::progression::LevelRoadmap {

class RoadmapList;

class LevelRoadmapScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    RoadmapList* list = nullptr;

    void OnTapClose();
    void OnCloseGet();
    // A back button closes as the close button does.
    void CloseSceneAndGoBack() override { OnTapClose(); }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _closeGet;
};

}  // namespace features::progression::LevelRoadmap
