#pragma once
// ParticipateView: the pay-in half of the community event's main scene (namespace
// features::calendars::CommunityEvent): the active milestone's three stages (taken by
// position: bronze, silver, gold) and the marker that moves in 0.5 s to the stage the player
// reached (none or an unknown stage: it stays).
//
// Rules: main thread only. Refreshes at Start, whenever shown again and on every pay-in answer
// of the controller it started with.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class RectTransform;
}

namespace features::calendars::CommunityEvent {

class CommunityEventDataController;
class Stage;

class ParticipateView : public platform::engine::Component {
public:
    static constexpr double MarkerSeconds = 0.5;

    // --- Set in the scene
    Stage* goldStage = nullptr;
    Stage* silverStage = nullptr;
    Stage* bronzeStage = nullptr;
    platform::ui::RectTransform* currentStage = nullptr;

    void Refresh();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CommunityEventDataController> _controller;
    platform::engine::Subscription _participated;
    bool _started = false;
};

}  // namespace features::calendars::CommunityEvent
