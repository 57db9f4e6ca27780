/*
 * Takes the controller from the running event at Start, subscribes to its get answer, then either
 * draws from data already held or sends a get whose answer draws later. Both ways end in UpdateUI.
 * The tap handlers only switch the two halves or pass the tap on to the scene system, and share no
 * state with the data path.
 */
#include "features/calendars/communityevent/CommunityEventScene.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventLogChannel.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"

namespace features::calendars::CommunityEvent {

void CommunityEventScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {}

void CommunityEventScene::Start() {
    if (auto* event = Event::Instance()) {
        _controller = event->DataController();
    }
    if (!_controller) {
        return;
    }
    // The callback looks the scene up through the Ref on each call and does nothing when it no
    // longer yields one.
    const platform::engine::Ref<CommunityEventScene> self(this);
    _received = _controller->GetDataReceived.SubscribeScoped([self] {
        if (auto* scene = self.Get()) {
            foundation::Log::Print("CommunityEventScene - OnGetDataReceived", LogChannelName);
            // Dropping the subscription makes this refresh a one-off: later get answers no longer
            // reach the scene.
            scene->_received.Reset();
            scene->UpdateUI();
        }
    });
    // The subscription stands before this branch so that the answer to RequestGet cannot be
    // missed. With data already held it stays open, and the next get answer draws once more.
    if (_controller->IsCommunityEventActive()) {
        UpdateUI();
    } else {
        foundation::Log::Print("CommunityEventScene - Start/RequestGet", LogChannelName);
        _controller->RequestGet();
    }
}

void CommunityEventScene::OnDestroy() {
    _received.Reset();
    SceneController::OnDestroy();
}

void CommunityEventScene::UpdateUI() {
    foundation::Log::Print("CommunityEventScene - UpdateUI", LogChannelName);
    if (participationAmount) {
        // Without a controller the number shown is 0.
        participationAmount->SetReplacements(
            "amount", std::to_string(_controller ? _controller->GetParticipantNumber() : 0), "",
            "");
    }
}

void CommunityEventScene::OnTapParticipate() {
    if (mainView) {
        mainView->SetActive(false);
    }
    if (participateView) {
        participateView->SetActive(true);
    }
}

void CommunityEventScene::OnTapBack() {
    if (participateView) {
        participateView->SetActive(false);
    }
    if (mainView) {
        mainView->SetActive(true);
    }
}

void CommunityEventScene::OnTapInfo() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(Event::InfoPopupAddress));
    }
}

void CommunityEventScene::OnTapClose() {
    CloseScene();
}

}  // namespace features::calendars::CommunityEvent
