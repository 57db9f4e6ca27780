/*
 * Turns pushes about the fishing game into an updated held state, and opens the game's teasers,
 * popups and help overlay. While the event is active, a push is parsed into a local record, handed
 * to the controller and then announced through StatusUpdate, in that order, because subscribers
 * read the controller and not the value they are given. The scene methods do nothing while no
 * ScenesManager runs; the new-rod check then still runs its action.
 */
#include "features/minigames/fishnchips/FishNChipsEvent.h"

#include <exception>
#include <utility>

#include "core/feature/TeaserType.h"
#include "core/network/socket/PushEnvelope.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/fishnchips/FishNChipsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::minigames::FishNChips {

namespace {

using core::feature::TeaserType;
using core::scenes::ScenesManager;
using foundation::Log;

void ShowPopup(std::string_view address,
               std::optional<foundation::SceneParameter> parameter = std::nullopt) {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

}  // namespace

std::string Event::Slug(std::string_view key) {
    return std::string(LocalizationBaseString) + std::string(key);
}

bool Event::IsEvent(const Config& config) const {
    return config.EventType == EventType;
}

void Event::Activate(bool addTeaserable) {
    // The handler captures a bare this, so Deactivate has to stop listening under the same
    // SocketKey.
    ListenToPush(std::string(SocketKey), [this](const auto& message) { ParseMessage(message); });
    BaseEvent<Event>::Activate(addTeaserable);
}

void Event::Deactivate() {
    StopListeningToPush(std::string(SocketKey));
    BaseEvent<Event>::Deactivate();
}

void Event::OnDestroy() {
    // Ends the wait for the new-rod popup, whose handler also captures this; an action still
    // waiting there is dropped, not run.
    _newRodRemoved = {};
    BaseEvent<Event>::OnDestroy();
}

std::optional<core::feature::TeaserList> Event::GetGameTeaser() {
    return CreateTeaserList(TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetFeatureTeaser() {
    return CreateTeaserList(TeaserType::Feature, std::string(FeatureTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetTabTeaser() {
    return CreateTeaserList(TeaserType::Tab, std::string(TabTeaserAddress));
}

void Event::ParseMessage(const foundation::json::Value& message) {
    const auto payload = core::network::PushEnvelope::Read(message).ObjectPayload();
    if (!payload) {
        Log::Warning("Socket update ignored: the payload is no object", LogChannelName);
        return;
    }
    GameData data;
    // The record is read whole into a local first, so a payload that fails to map leaves the held
    // state alone and raises no update.
    try {
        data = foundation::json::Read<GameData>(*payload, SocketKey);
    } catch (const std::exception& e) {
        Log::Warning("Socket update ignored: " + std::string(e.what()), LogChannelName);
        return;
    }
    _controller.UpdateGameData(data);
    SendUpdateEvent(data);
}

void Event::ShowRodScene() {
    ShowPopup(RodPopupAddress);
}

void Event::ShowCollectScene() {
    ShowPopup(CollectSceneAddress);
}

void Event::ShowRodShopScene() {
    ShowPopup(RodShopSceneAddress);
}

void Event::ShowHelpScene() {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(HelpSceneAddress));
    }
}

void Event::ShowJokerPopup(int rodId) {
    ShowPopup(JokerPopupAddress, foundation::SceneParameter(std::string(RodIdParameter), rodId));
}

void Event::CloseCurrentPopupScene() {
    if (auto* scenes = ScenesManager::Running()) {
        scenes->CloseCurrentPopupScene();
    }
}

// With RodId 1, three rods and a fish price of 40 on rod 2, a FishTotal of 40 opens the popup with
// rodId 2, while 39 runs the action at once. A missing total or price counts as not affordable.
void Event::CheckNewRodScene(std::function<void()> action) {
    const auto& data = _controller.GameData();
    auto* scenes = ScenesManager::Running();
    if (data && scenes) {
        const int r = data->RodId;
        // The cast turns a negative RodId into a huge number, which fails the size test. RodId 0
        // equals the initial _newRodShown, so it opens nothing.
        const Rod* next = static_cast<std::size_t>(r) < data->RodCount() && r != _newRodShown
                              ? data->FindRod(r + 1)
                              : nullptr;
        if (next && data->FishTotal && next->PriceFish && *data->FishTotal >= *next->PriceFish) {
            // Marked before the popup opens, so a further check at this level skips the offer and
            // runs its action directly.
            _newRodShown = r;
            scenes->ShowPopupScene(std::string(NewRodPopupAddress),
                                   foundation::SceneParameter(std::string(RodIdParameter), r + 1));
            _newRodRemoved = scenes->SceneRemoved.SubscribeScoped(
                [this, action = std::move(action)](const std::string& address) {
                    if (address != NewRodPopupAddress) {
                        return;
                    }
                    // Clearing the subscription may destroy this handler along with its captured
                    // action, so a local copy is what runs. Clearing first also lets the action
                    // start another check without its new subscription being wiped.
                    auto run = action;
                    _newRodRemoved = {};
                    if (run) {
                        run();
                    }
                });
            return;
        }
    }
    // The popup branch moves the action away but returns, so here it is still intact.
    if (action) {
        action();
    }
}

}  // namespace features::minigames::FishNChips
