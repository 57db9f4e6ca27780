/*
 * Keeps the flag ladder and tells listeners when it or the flag count changes. Activate opens a
 * new service and requests the initial data; a visible answer passes through OnInitialData to
 * TakeLadder, which stores the ladder and raises RewardsUpdated, and only then are the teasers
 * added. RequestLevelRewards later feeds fresh answers through the same TakeLadder. The flag count
 * is not stored here, so each raise reads it from the inventory.
 */
#include "features/competitions/slotrace/SlotRaceEvent.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/InventoryData.h"
#include "core/data/InventoryItem.h"
#include "core/data/UserData.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/slotrace/CollectLevelRequest.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/UnsetHooks.h"

namespace features::competitions::SlotRace {

namespace {

using foundation::Log;

// Function-local static, so the services exist from the first call on, whatever the order of
// static initialisation.
Event::Services& Installed() {
    static Event::Services services;
    return services;
}

// Null while no data manager is running; callers then count 0 flags or skip the subscription.
core::data::InventoryData* Inventory() {
    auto* data = core::data::DataManager::Running();
    return data ? &data->User().Inventory() : nullptr;
}

}  // namespace

std::vector<std::string> Event::Services::Unset() const {
    return platform::engine::UnsetHooks("SlotRaceServices")
        .Check("reloadSession", reloadSession)
        .Names();
}

void Event::SetServices(Services services) {
    Installed() = std::move(services);
}

const Event::Services& Event::GetServices() {
    return Installed();
}

std::int64_t Event::GetFlagCountFromInventory() {
    auto* inventory = Inventory();
    return inventory ? inventory->GetAvailableAs<std::int64_t>(FlagItem) : 0;
}

std::optional<core::feature::TeaserList> Event::GetLobbyTeaser() {
    // Without a theme from the configuration there is no lobby teaser; the bar teaser does not
    // depend on it.
    if (_theme.empty()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Lobby, std::string(LobbyTeaserAddress));
}

std::optional<core::feature::TeaserList> Event::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

void Event::SetLevelRewards(std::span<const LevelReward> rewards) {
    _levelRewards.assign(rewards.begin(), rewards.end());
    RaiseRewardsUpdated();
}

void Event::TakeLadder(const Endpoints::InitDataResponse& response) {
    // Returning before SetLevelRewards also means no RewardsUpdated: with five levels held, an
    // answer with zero rewards leaves all five and raises nothing.
    if (!response.Config || response.Config->Rewards.empty()) {
        Log::Warning("Slot race answer without a ladder, the ladder stays", LogTag);
        return;
    }
    SetLevelRewards(response.Config->Rewards);
}

void Event::RequestLevelRewards(LadderCallback onComplete) {
    // The answer can outlive the event, so the callback holds a Ref and checks it instead of
    // capturing this.
    const platform::engine::Ref<Event> self(this);
    std::make_shared<Endpoints::InitDataRequest>()->Request(
        [self, onComplete = std::move(onComplete)](
            const std::shared_ptr<Endpoints::InitDataResponse>& response) {
            auto* event = self.Get();
            if (!event || !response) {
                return;
            }
            event->TakeLadder(*response);
            // Runs after RewardsUpdated, and also when the answer had no ladder; it then gets the
            // one already held. A null answer never reaches it.
            if (onComplete) {
                onComplete(event->_levelRewards);
            }
        });
}

void Event::CollectLevelReward(std::int32_t level) {
    std::make_shared<CollectLevelRequestRequest>(level)->Request();
}

void Event::PlayLastGame() {
    core::scenes::ScenesManager::Helper().CloseFeatureBarScene();
    auto* data = core::data::DataManager::Running();
    // With no data manager or no last game, closing the feature bar is all that happens.
    if (auto game = data ? data->Games().LastPlayedGame() : nullptr) {
        game->Play(foundation::SceneParameter(
            "event", platform::engine::Ref<core::feature::BaseTeaserable>(this)));
    }
}

void Event::RefreshAfterCollect() {
    foundation::ExtensionMethods::DelayAction(*this, foundation::Action([this] {
        // The reload sits in the completion callback so that the new ladder is taken first; a
        // failed request therefore skips the reload too.
        RequestLevelRewards([](const Ladder&) {
            if (const auto& reload = Installed().reloadSession) {
                reload(false);
            }
        });
    }),
                                              RefreshDelay);
}

void Event::OnItemAdded(std::string_view itemType) {
    if (itemType == FlagItem) {
        RaiseRewardsUpdated();
    }
}

void Event::OnInitialData(const Endpoints::InitDataResponse& response) {
    // An invisible answer changes neither ladder nor teasers.
    if (!response.Visible) {
        return;
    }
    TakeLadder(response);
    AddTeaser();
}

void Event::Activate(bool /*addTeaserable*/) {
    // Passes false whatever the caller asked, because the teasers wait for a visible answer in
    // OnInitialData.
    BaseEvent<Event>::Activate(false);
    const auto output = ParseOutputData();
    // A missing or non-string theme keeps the previous value.
    if (const auto theme = output.IsObject() ? output.Find("theme") : std::nullopt;
        theme && theme->IsString()) {
        _theme = theme->AsString();
    }
    // A repeated activation must close the old service before its pointer is replaced.
    CloseService();
    _service = MakeService(output);
    const platform::engine::Ref<Event> self(this);
    std::make_shared<Endpoints::InitDataRequest>()->Request(
        [self](const std::shared_ptr<Endpoints::InitDataResponse>& response) {
            if (auto* event = self.Get(); event && response) {
                event->OnInitialData(*response);
            }
        });
    if (auto* inventory = Inventory()) {
        _itemAdded = inventory->ItemAdded.SubscribeScoped(
            [this](const core::data::Inventory::InventoryItem& item) { OnItemAdded(item.Type); });
    }
}

void Event::Deactivate() {
    BaseEvent<Event>::Deactivate();
    CloseService();
    _itemAdded = {};
}

void Event::OnDestroy() {
    // The handler captures a bare this, so the subscription has to end before the event does.
    _itemAdded = {};
    CloseService();
    BaseEvent<Event>::OnDestroy();
}

void Event::RaiseRewardsUpdated() {
    RewardsUpdated.Raise(_levelRewards, FlagCount());
}

}  // namespace features::competitions::SlotRace
