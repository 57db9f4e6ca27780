/*
 * Keeps the player's high-roller status up to date from the heartbeats and turns changes into
 * popups, calls and a stored point counter. InitializeAsync subscribes to the heartbeats and asks
 * for the offers; each readable block then replaces the status, after which a high roller's gift
 * is requested or another player's gained points are counted. Calls to the outside try the
 * installed services first and then the running managers. The services are shared by the whole
 * process, while the status belongs to the feature instance.
 */
#include "features/competitions/highroller/HighrollerFeature.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/scenes/DevBarScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/competitions/highroller/HighrollerLogChannel.h"
#include "features/competitions/highroller/HighrollerRequests.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::competitions::Highroller {

namespace {

using foundation::Log;
using Status = core::network::HeartbeatResponse::HighrollerStatus;

// Seconds from 0001-01-01 to the Unix epoch: the time left without an end counts from there.
constexpr std::int64_t EarliestDateSeconds = 62135596800;

// A function-local static is built on first use, so services can be installed at any point of the
// start. SetServices replaces the whole set: a member left empty there goes back to its fallback,
// even if an earlier call had filled it.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

std::int64_t ServerNow() {
    if (const auto& now = Installed().serverNow) {
        return now();
    }
    return foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
}

void ShowPopup(std::string_view address,
               const std::optional<foundation::SceneParameter>& parameter = {}) {
    // An installed function takes precedence over the running manager. With neither, the request
    // is dropped without a log line.
    if (const auto& show = Installed().showPopupScene) {
        show(std::string(address), parameter);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(address), parameter);
    }
}

void ShowOverlay(std::string_view address,
                 const std::optional<foundation::SceneParameter>& parameter = {}) {
    if (const auto& show = Installed().showOverlayScene) {
        show(std::string(address), parameter);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(address), parameter);
    }
}

// The block, or none when the heartbeat has no readable one.
std::optional<Status> ReadStatus(const foundation::json::Value& heartbeat) {
    if (!heartbeat.IsObject()) {
        return std::nullopt;
    }
    const auto block = heartbeat.FindIgnoreCase("highroller");
    if (!block || !block->IsObject()) {
        return std::nullopt;
    }
    // A block that is present but cannot be mapped throws; it is treated like a missing one. As
    // the result is a separate Status, the feature's fields are untouched at that point.
    try {
        return foundation::json::Read<Status>(*block, "/heartbeat/highroller");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

// --- State

std::chrono::seconds Feature::HighrollerTimeLeft() const {
    const std::int64_t now = ServerNow();
    if (!_highrollerUntil) {
        // Without an end the result is negative for any present-day time: at 1700000000 it is
        // -62135596800 - 1700000000 = -63835596800 seconds, so it reads as long past.
        return std::chrono::seconds(-EarliestDateSeconds - now);
    }
    return std::chrono::seconds(*_highrollerUntil - now);
}

std::chrono::seconds Feature::GiftRemaining() const {
    // No gift gives 0, the same as a gift due right now, which is why IsGiftCollectable tests for
    // the gift as well. A gift at 1700000060 with the server at 1700000000 gives 60.
    return std::chrono::seconds(_gift ? _gift->collectableAt - ServerNow() : 0);
}

std::string Feature::AccumulatedKey() const {
    std::string id;
    if (const auto& userId = Installed().userId) {
        id = userId();
    } else if (auto* data = core::data::DataManager::Running()) {
        id = data->User().Id();
    }
    // The user id is part of the key, so players sharing one device keep separate counters.
    return "LoyaltyPoints_" + id;
}

std::vector<std::shared_ptr<core::data::Data::Game>> Feature::HighrollerSlots() const {
    std::vector<std::shared_ptr<core::data::Data::Game>> games;
    if (const auto& catalogue = Installed().games) {
        games = catalogue();
    } else if (auto* data = core::data::DataManager::Running()) {
        games = data->Games().Games();
    }
    // The filter works on a local vector, so the catalogue itself keeps all its games; the entries
    // still point to the same game objects. erase_if preserves the order of what remains.
    std::erase_if(games, [](const auto& game) {
        const auto& categories = game->Categories();
        return std::find(categories.begin(), categories.end(), LoungeCategory) == categories.end();
    });
    return games;
}

// --- Start

platform::engine::Task<void> Feature::InitializeAsync() {
    // The handler holds a Ref and checks it on every heartbeat, so one that arrives after the
    // feature is gone is ignored.
    const platform::engine::Ref<Feature> self(this);
    if (auto* data = core::data::DataManager::Running()) {
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& heartbeat) {
            auto* feature = self.Get();
            if (!feature || !heartbeat) {
                return;
            }
            // An exception from reading the response or applying it ends here and does not reach
            // whoever raised the event. The text equals the one for a missing block, so the log
            // alone does not tell the two cases apart.
            try {
                feature->OnHeartbeatReceived(heartbeat->ObjectResponse());
            } catch (const std::exception&) {
                Log::Error("No Highroller data found in heartbeat!", LogChannelName);
            }
        });
    }
    // The teaser and the subscription come before the await, so neither waits for the offers'
    // answer.
    AddTeaser();
    co_await std::make_shared<GetOffersRequest>()->RequestAsync();
}

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// --- Heartbeat

void Feature::OnHeartbeatReceived(const foundation::json::Value& heartbeat) {
    const auto status = ReadStatus(heartbeat);
    // Returning here leaves _firstHeartbeat set, so HasStatus stays false and the next readable
    // block still counts as the first.
    if (!status) {
        Log::Error("No Highroller data found in heartbeat!", LogChannelName);
        return;
    }
    // Must be read before the next line overwrites it; the became popup depends on the change from
    // false to true.
    const bool wasHighroller = _isPlayerHighroller;
    _isPlayerHighroller = status->Active;
    _highrollerUntil = status->Until;
    // The block carries whole percent, the feature a fraction: 84 becomes 0.84.
    _percentage = static_cast<float>(status->Percentage) * 0.01F;
    _currentPoints = status->Points;
    _requiredPoints = status->RequiredPoints;
    SetDirty();
    // The first block only sets the baseline, so points earned before the start are not counted as
    // gained. Starting at 1200, a next heartbeat with 1500 counts 300.
    if (_firstHeartbeat) {
        _previousPoints = status->Points;
    }
    if (_isPlayerHighroller) {
        // On the first heartbeat an active status may be an old one, so no popup opens for it.
        if (!_firstHeartbeat && !wasHighroller) {
            OpenBecameHighroller();
        }
        std::make_shared<GetGiftsRequest>()->Request();
    } else {
        // Widened to 64 bits before subtracting, so the difference cannot overflow. A fall from
        // 2800 to 100 gives -2700: nothing is stored, and the baseline below moves down to 100.
        const std::int64_t gained = static_cast<std::int64_t>(status->Points) - _previousPoints;
        if (gained >= 1) {
            using foundation::LocalStorage;
            const std::string key = AccumulatedKey();
            const std::int64_t sum = LocalStorage::GetPlayerPref<std::int64_t>(key, 0) + gained;
            // The counter restarts at 0 and the excess is not carried over: 2900 stored plus 250
            // gained makes 3150, which opens the popup and stores 0.
            if (sum >= InfoThreshold) {
                OpenInfoLayer();
                LocalStorage::SetPlayerPref<std::int64_t>(key, 0);
            } else {
                LocalStorage::SetPlayerPref<std::int64_t>(key, sum);
            }
        }
        // Not reached while the player is a high roller, so the first heartbeat after the status
        // ends is measured against the baseline from before it.
        _previousPoints = status->Points;
    }
    // Cleared last, because the baseline and the popup check above both still need the old value.
    _firstHeartbeat = false;
}

void Feature::SetGift(GiftInfo gift) {
    _gift = gift;
    SetDirty();
}

void Feature::SetOffers(std::vector<HighrollerNativeOfferResponse> offers) {
    _offers = std::move(offers);
    SetDirty();
}

// --- Operations

void Feature::CollectGift() {
    // This check also guarantees that _gift holds a value, which the dereference below relies on.
    if (IsGiftCollectable()) {
        std::make_shared<CollectGiftRequest>(_gift->GiftId)->Request();
    }
}

void Feature::OpenBecameHighroller() {
    if (const auto& prevent = Installed().preventSceneLoading) {
        prevent();
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->PreventSceneLoading();
    }
    ShowPopup(BecameAddress);
}

void Feature::OpenInfoLayer() {
    ShowPopup(InfoAddress);
}

void Feature::OpenGiftCollect(const core::data::RewardHelper::Reward& reward) {
    ShowPopup(GiftAddress, foundation::SceneParameter("reward", reward));
}

void Feature::OpenOfferSelection() {
    ShowOverlay(OfferSelectAddress);
}

void Feature::OpenHighrollerDuel() {
    ShowOverlay(DuelInfoAddress, foundation::SceneParameter("isGame", false));
}

void Feature::ReloadApp() {
    const std::string reason(ReloadReason);
    if (const auto& reload = Installed().reloadApp) {
        reload(reason);
    } else if (const auto& appReload = core::scenes::DevBarScene::Services().reloadApp) {
        // The developer bar's hook is the second choice. With neither hook the app keeps running
        // and only the error line is written.
        appReload(reason);
    } else {
        Log::Error("No app reload installed: " + reason, LogChannelName);
    }
}

}  // namespace features::competitions::Highroller
