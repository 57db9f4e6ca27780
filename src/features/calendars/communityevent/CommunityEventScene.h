#pragma once
// CommunityEventScene: the community event's main scene "communityevent/scenes/mainscene"
// (namespace features::calendars::CommunityEvent), an overlay with two halves: the overview
// (mainView) first, the pay-in view (participateView) behind the participate button.
//
// At Start it follows GetDataReceived; with data held it refreshes at once, without it reads.
// A refresh writes the number of participants.
//
// Rules: main thread only. Follows the controller it started with until the first answer.

#include <memory>

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::calendars::CommunityEvent {

class CommunityEventDataController;

class CommunityEventScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Object* mainView = nullptr;
    platform::engine::Object* participateView = nullptr;
    ui::LocalizedText* participationAmount = nullptr;

    void OnTapClose();
    void OnTapInfo();
    void OnTapParticipate();
    void OnTapBack();
    void UpdateUI();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<CommunityEventDataController> _controller;
    platform::engine::Subscription _received;
};

}  // namespace features::calendars::CommunityEvent
