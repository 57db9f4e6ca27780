/*
 * Takes the gift from the scene parameter, shows its game and runs the claim when the player taps
 * collect. Initialize sets _game only for a valid catalogue game, and OnTapCollect needs it, so a
 * rejected gift cannot be claimed. The two reloads go through replaceable hooks that fall back to
 * the running features.
 */
#include "features/minigames/xmasgift/XmasGift2022Scene.h"

#include <memory>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/minigames/xmasgift/ClaimGiftRequest.h"
#include "features/minigames/xmasgift/XMasGiftEvent.h"
#include "features/minigames/xmasgift/XMasGiftLogChannel.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableText.h"

namespace features::minigames::XMasGift {

namespace {

using Gift = core::network::HeartbeatResponse::XmasGiftData;

// One set of hooks shared by all popups, created on first use.
XmasGift2022Scene::Services& Installed() {
    static XmasGift2022Scene::Services services;
    return services;
}

// With neither a hook nor a golden slot feature this finishes without waiting, and the collect
// sequence goes on.
platform::engine::Task<void> ReloadGoldenSlots() {
    if (const auto& reload = Installed().reloadGoldenSlots) {
        co_await reload();
    } else if (auto* golden = lobby::GoldenSlot::Feature::Instance()) {
        co_await golden->Reload();
    }
}

void ReloadClusters() {
    if (const auto& reload = Installed().reloadClusters) {
        reload();
    } else if (auto* data = core::data::DataManager::Running()) {
        // Forget lets the reload run on by itself, so the popup can close without waiting for the
        // clusters.
        data->ContentControl().ReloadClustersAsync().Forget(LogChannelName);
    }
}

}  // namespace

void XmasGift2022Scene::SetServices(Services services) {
    // The whole set is replaced: a hook left empty in the new set returns to its default, even if
    // an earlier set had filled it.
    Installed() = std::move(services);
}

void XmasGift2022Scene::Initialize(const core::scenes::SceneParameter& parameter) {
    Gift gift;
    // The order matters: gift is filled by TryGetValueAs, so its golden slot can be tested only
    // after that succeeded.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, Event::GiftParameter, gift) ||
        !gift.GoldenSlot) {
        CloseScene();
        return;
    }
    // The catalogue answers a slug it lacks with a placeholder that is not valid.
    _game = core::l10n::CoreExtensionMethods::ToGame(gift.GoldenSlot->GameSlug);
    if (!_game || !_game->IsValid()) {
        // Dropping the placeholder keeps Game() null, which blocks OnTapCollect and keeps the
        // player line silent.
        _game.reset();
        foundation::Log::Warning(
            "Xmas gift: no game '" + gift.GoldenSlot->GameSlug + "' in the catalogue",
            LogChannelName);
        CloseScene();
        return;
    }
    if (auto* icon = gameIcon.Get()) {
        icon->SetGame(_game);
    }
    if (auto* label = gameNameLabel.Get()) {
        label->SetText(_game->Name());
    }
}

void XmasGift2022Scene::OnTapCollect() {
    // _collecting is set on the first accepted tap and not cleared again, so a double tap sends
    // one claim per popup.
    if (_collecting || !_game) {
        return;
    }
    _collecting = true;
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> XmasGift2022Scene::CollectAsync() {
    // The popup can be destroyed while the coroutine is suspended. The Ref lives in the coroutine
    // and is checked after each wait, before CloseScene touches this.
    const platform::engine::Ref<XmasGift2022Scene> self(this);
    // The answer is dropped, so the steps below do not depend on what the server said.
    co_await std::make_shared<Network::ClaimGiftRequest>()->RequestAsync();
    if (!self) {
        co_return;
    }
    co_await ReloadGoldenSlots();
    if (!self) {
        co_return;
    }
    // Started only after the golden slots have finished reloading.
    ReloadClusters();
    CloseScene();
}

}  // namespace features::minigames::XMasGift
