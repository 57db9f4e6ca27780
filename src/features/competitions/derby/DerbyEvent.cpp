/*
 * Activation replaces the service and then sends the initial request; its answer comes back
 * through OnInitialData, which decides whether teasers appear. Deactivation and destruction both
 * close the service. The show and play methods look up the running managers at call time and skip
 * the step that needs one when it is missing.
 */
#include "features/competitions/derby/DerbyEvent.h"

#include <memory>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Ref.h"

namespace features::competitions::Derby {

Competition2Shared::PlayerPtr Event::UserPlayer() const {
    if (!_service) {
        return nullptr;
    }
    for (const auto& player : _service->Players()) {
        if (player->IsUser()) {
            return player;
        }
    }
    return nullptr;
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

void Event::ShowInfoLayer() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(HelpSceneAddress));
    }
}

void Event::ShowGameTeaserInPlayScene() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* play = scenes ? scenes->PlayScene() : nullptr) {
        play->ShowGameTeaser(*this);
    }
}

void Event::PlayLastGame() {
    // The bar closes first, even when no last played game is found to start.
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    auto* data = core::data::DataManager::Running();
    if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
        game->Play(foundation::SceneParameter(
            "event", platform::engine::Ref<core::feature::BaseTeaserable>(this)));
    }
}

void Event::OnInitialData(const Endpoints::InitDataResponse& response) {
    if (response.Visible) {
        AddTeaser();
    }
}

void Event::Activate(bool /*addTeaserable*/) {
    // Passes false whatever the caller asked, so the teasers wait for a visible answer in
    // OnInitialData.
    BaseEvent<Event>::Activate(false);
    // Must come before the assignment below, which overwrites the only reference this class keeps
    // to the previous service.
    CloseService();
    _service = MakeService(ParseOutputData());
    // The callback holds this Ref instead of a bare pointer, because the event can be destroyed
    // while the request is in flight.
    const platform::engine::Ref<Event> self(this);
    // Forced: the other competition events ask the same at the same start, and an identical
    // request in flight would swallow this one.
    std::make_shared<Endpoints::InitDataRequest>()->ForceRequest(
        [self](const std::shared_ptr<Endpoints::InitDataResponse>& response) {
            if (auto* event = self.Get(); event && response) {
                event->OnInitialData(*response);
            }
        });
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    CloseService();
}

void Event::OnDestroy() {
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

}  // namespace features::competitions::Derby
