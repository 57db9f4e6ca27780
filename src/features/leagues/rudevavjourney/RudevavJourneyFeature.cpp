/*
 * Keeps a local copy of the player's star map as the server last reported it and turns it into
 * scenes, games, rewards and purchases. Pushes, the countdown, collected nodes and purchases don't
 * patch that copy; they ask for a fresh status, which SetStatusData then applies as a whole. Calls
 * into the rest of the app go through one shared set of hooks, with the running managers as
 * fallback. Work that continues after a request holds a Ref to the feature and looks it up again,
 * because the feature may be gone by then.
 */
#include "features/leagues/rudevavjourney/RudevavJourneyFeature.h"

#include <algorithm>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/payment/PaymentManager.h"
#include "core/payment/StoreHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/leagues/rudevavjourney/RudevavJourneyLogChannel.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Ref.h"

namespace features::leagues::RudevavJourney {

namespace {

using Enums::JourneyStatus;
using Enums::NodeType;
using foundation::Log;
constexpr std::string_view LogTag = LogChannelName;

// The single set shared by the helpers below and the static methods. It is built on first use, so
// it exists however early it is asked for.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// Reads 0 without a data manager, so OpenMainScene stays shut for any activation level above 0.
int PlayerLevel() {
    if (const auto& level = Installed().level) {
        return level();
    }
    const auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

// Null when there is no payment manager; PurchaseMap checks this before it subscribes.
Feature::PaymentEvent* PaymentSuccess() {
    if (const auto& hook = Installed().paymentSuccess) {
        return hook();
    }
    auto* payment = core::payment::PaymentManager::Current();
    return payment ? &payment->Success : nullptr;
}

Feature::PaymentEvent* PaymentFail() {
    if (const auto& hook = Installed().paymentFail) {
        return hook();
    }
    auto* payment = core::payment::PaymentManager::Current();
    return payment ? &payment->Fail : nullptr;
}

// Pass the derived Status(), not the reported one, so that a map with all its stars collected is
// judged as Collectable.
bool RudevavJourneyFeatureIsUnderway(JourneyStatus status) {
    return status == JourneyStatus::Running || status == JourneyStatus::Collectable;
}

}  // namespace

// Replaces the whole set, so a hook left empty in the new one goes back to its fallback. Hooks are
// looked up at each use, and a change therefore counts from the next call.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// --- State

JourneyStatus Feature::Status() const {
    // Derived on each read, so the reported status stays as it came. With 12 of 12 stars collected
    // a reported Running reads Collectable, with 11 of 12 it stays Running; Finished is never
    // overridden.
    if (_status != JourneyStatus::Finished && _starsTotal == _starsCollected) {
        return JourneyStatus::Collectable;
    }
    return _status;
}

// The cast drops fractions towards zero: 0.9 seconds left gives 0, which the countdown already
// takes as the end.
std::chrono::seconds Feature::TimeLeft() const {
    const auto now = core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
    return std::chrono::duration_cast<std::chrono::seconds>(_expireDateTime.ToLocalTime().reading -
                                                            now);
}

// Needs stars that are earned but not yet collected; a Collectable status alone is not enough.
bool Feature::RewardsCollectable() const {
    return RudevavJourneyFeatureIsUnderway(Status()) && _starsAchieved > 0;
}

bool Feature::HasUserNotification() const {
    return RewardsCollectable();
}

// The pointer leads into _nodes, which the next status answer replaces. Use it at once and don't
// keep it across a wait.
const NodeData* Feature::FinalNode() const {
    const auto found = std::find_if(_nodes.begin(), _nodes.end(), [](const NodeData& node) {
        return node.Type() == NodeType::RewardFinal;
    });
    return found == _nodes.end() ? nullptr : &*found;
}

// Finds both candidates in one pass: the highest open game node and, as a fallback, the highest
// game node of any state. If node 5 has all its tasks finished and node 2 is running with tasks
// left, node 2 wins; once node 2 is finished too, node 5 does. The pointer is valid until the next
// status answer.
const NodeData* Feature::LatestGameNode() const {
    const NodeData* open = nullptr;
    const NodeData* any = nullptr;
    for (const auto& node : _nodes) {
        if (node.Type() != NodeType::Game) {
            continue;
        }
        if (!any || node.index > any->index) {
            any = &node;
        }
        // A node can still be Running with its tasks finished; it then only counts for the
        // fallback.
        if (node.Status() == Enums::NodeStatus::Running && !node.TasksFinished() &&
            (!open || node.index > open->index)) {
            open = &node;
        }
    }
    return open ? open : any;
}

Feature::GamePtr Feature::LatestGameTask() const {
    const auto* node = LatestGameNode();
    return node ? node->Game() : nullptr;
}

// Overwrites the shown copy with the same id. An unknown id is ignored, not added, so
// SetShownTasks must have put the task there first.
void Feature::ShowTask(const TaskData& task) {
    for (auto& shown : _shownTasks) {
        if (shown.id == task.id) {
            shown = task;
        }
    }
}

void Feature::ShowTaskProgress(std::int32_t taskId, std::int32_t progress) {
    for (auto& shown : _shownTasks) {
        if (shown.id == taskId) {
            // The value replaces the old progress and isn't added to it; the task's other fields
            // stay.
            shown.progress = progress;
        }
    }
}

// --- Status

platform::engine::Task<void> Feature::RefreshJourneyData(std::function<void(Feature&)> callback) {
    // The result isn't looked at here, so the callback also runs when the answer brought no data
    // and must cope with the previous state. The feature is looked up only after the wait, as it
    // may have gone meanwhile.
    co_await std::make_shared<StatusRequest>()->RequestAsync();
    if (auto* feature = Instance(); feature && callback) {
        callback(*feature);
    }
}

void Feature::SetStatusData(const StatusResponse& response) {
    // An answer without data leaves the state and a running countdown as they are.
    if (!response.Data) {
        return;
    }
    const auto& data = *response.Data;
    _currentMap = data.MapSlug;
    _status = Enums::JourneyStatusOf(data.Status);
    _starsTotal = data.StarsTotal;
    _starsCollected = data.StarsCollected;
    _starsAchieved = data.StarsAchieved;
    _finishTaskPrice = data.JokerPrices.TaskFinish;
    _expireDateTime = foundation::UnixTime::ToDateTime(data.Expired);
    // Stop the old countdown before starting another, or both would run and each would send its
    // own refresh. The new end must already be stored, since TimeLeft below reads it.
    if (_cancelTimer) {
        StopRoutine(_cancelTimer);
        _cancelTimer = {};
    }
    // With an end already past, Countdown would refresh at once, and every answer with that same
    // end would set off the next request.
    if (TimeLeft().count() > 0) {
        _cancelTimer = StartRoutine(Countdown());
    }
    // Invalidates node pointers handed out earlier by FinalNode and LatestGameNode.
    _nodes = data.Nodes;
    _hasStatus = true;
    SetDirty();
    AddTeaser();
}

// Compares with the server time every second, so the end is noticed about a second late at most.
// It finishes after one refresh; an answer with a later end starts a new countdown.
platform::engine::Routine Feature::Countdown() {
    while (true) {
        if (TimeLeft().count() <= 0) {
            RefreshJourneyData().Forget(LogTag);
            co_return;
        }
        co_await platform::engine::WaitForSeconds{1.0};
    }
}

// The id isn't needed, because the whole status is loaded again.
void Feature::TaskAchieved(std::int32_t /*taskId*/) {
    RefreshJourneyData().Forget(LogTag);
}

// --- Scenes

void Feature::ShowOverlay(const std::string& address,
                          std::optional<foundation::SceneParameter> parameter) {
    // A hook replaces the scene manager entirely. With neither of them the call does nothing, as
    // in ShowPopup and CloseScene.
    if (const auto& hook = Installed().showOverlayScene) {
        hook(address, std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(address, std::move(parameter));
    }
}

void Feature::ShowPopup(const std::string& address,
                        std::optional<foundation::SceneParameter> parameter) {
    if (const auto& hook = Installed().showPopupScene) {
        hook(address, std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(address, std::move(parameter));
    }
}

void Feature::CloseScene(const std::string& address) {
    if (const auto& hook = Installed().closeScene) {
        hook(address);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->CloseScene(address, false);
    }
}

void Feature::OpenMainScene(const std::string& /*parameter*/) {
    // Below the level nothing opens and nothing is logged. OpenJourneyMap itself has no such
    // check.
    if (PlayerLevel() >= ActivateLevel()) {
        OpenJourneyMap();
    }
}

void Feature::OpenJourneyMap() {
    const platform::engine::Ref<Feature> self(this);
    std::make_shared<GetMapsRequest>()->Request([self](const std::shared_ptr<GetMapsResponse>& r) {
        auto* feature = self.Get();
        if (!feature || !r) {
            return;
        }
        if (!r->Data || !r->Data->Maps) {
            Log::Error("JourneyFeature OpenJourneyMap - mapResponse.Data.Maps is not set!", LogTag);
            return;
        }
        // With a single map and a journey underway there is nothing to choose, so play goes on
        // directly. Two maps, or one map with a Finished journey, lead to the selection, which
        // gets the answer under MapsListKey.
        if (r->Data->Maps->size() == 1 && RudevavJourneyFeatureIsUnderway(feature->Status())) {
            feature->ContinueJourney();
            return;
        }
        feature->ShowMapSelection(foundation::SceneParameter(std::string(MapsListKey), *r));
    });
}

void Feature::ShowMapSelection(std::optional<foundation::SceneParameter> parameter) {
    if (IsActive()) {
        ShowOverlay(std::string(MapSelectionAddress), std::move(parameter));
    }
}

void Feature::ContinueJourney() {
    if (!IsActive()) {
        ShowPopup(std::string(HelpAddress));
        return;
    }
    // Uses the derived status, so a map whose stars are all collected opens the treasure even
    // while the server still reports Running.
    switch (Status()) {
        case JourneyStatus::Collectable:
            ShowPopup(std::string(TreasureAddress));
            break;
        case JourneyStatus::Running:
            PlayLatestGame();
            break;
        default:
            ShowMapSelection();
            break;
    }
}

void Feature::CloseMapSelectScene() {
    // A game follows every close: an overlay restored here would cover its page.
    CloseScene(std::string(NewStartAddress));
    CloseScene(std::string(MapSelectionAddress));
}

void Feature::PlayLatestGame() {
    const auto* node = LatestGameNode();
    if (!node) {
        Log::Error("Journey has no game node to play on map " + _currentMap, LogTag);
        return;
    }
    PlayGame(node->gameSlug);
}

void Feature::PlayGame(const std::string& gameSlug) {
    // Checked before the hook, so a hook never receives an empty slug.
    if (gameSlug.empty()) {
        return;
    }
    if (const auto& hook = Installed().playGame) {
        hook(gameSlug);
        return;
    }
    auto* data = core::data::DataManager::Running();
    auto game = data ? data->Games().GetGame(gameSlug) : nullptr;
    // Also covers a missing data manager, as game is null then; data can be used below without
    // another check.
    if (!game) {
        Log::Error("Journey game " + gameSlug + " is not in the catalogue", LogTag);
        return;
    }
    data->Games().PlayGame(
        game, foundation::SceneParameter(
                  "event", platform::engine::Ref<core::feature::BaseTeaserable>(this)));
}

bool Feature::TryJokerBailout(std::int32_t jokersNeeded) const {
    if (const auto& hook = Installed().tryJokerBailout) {
        return hook(jokersNeeded);
    }
    auto* data = core::data::DataManager::Running();
    return data && data->User().TryJokerBailout(jokersNeeded, {});
}

// The map is taken by value because a coroutine's reference parameter could dangle after the first
// wait. The result is true only if the selection was answered and the feature still exists.
platform::engine::Task<bool> Feature::ActivateMap(std::string map, std::int32_t jokerPrice) {
    const platform::engine::Ref<Feature> self(this);
    // A price of 0 skips the joker check. When jokers fall short, only the new-start popup closes,
    // the selection stays and no request is sent.
    if (jokerPrice != 0 && TryJokerBailout(jokerPrice)) {
        CloseScene(std::string(NewStartAddress));
        co_return false;
    }
    auto selected = co_await std::make_shared<SelectMapRequest>(map, jokerPrice)->RequestAsync();
    // Refresh before playing, because PlayLatestGame picks from _nodes, which would still describe
    // the old map. It also runs when the selection got no answer.
    co_await RefreshJourneyData();
    auto* feature = self.Get();
    if (!feature || !selected) {
        co_return false;
    }
    feature->CloseMapSelectScene();
    feature->PlayLatestGame();
    co_return true;
}

// --- Purchases

void Feature::PurchaseMap(const GetMapsResponse::SelectableMap* map) {
    if (!map) {
        Log::Error("PurchaseMap param selectedMap is null", LogTag);
        return;
    }
    const platform::engine::Ref<Feature> self(this);
    // Slug and price point are copied now, since the caller's map may be gone when the answer
    // arrives.
    const std::string slug = map->Slug;
    const std::int32_t pricePoint = map->ShopItem ? map->ShopItem->PricePoint() : 0;
    std::make_shared<GetPurchaseMapDataRequest>(slug)->Request(
        [self, slug, pricePoint](const std::shared_ptr<GetPurchaseMapDataResponse>& r) {
            auto* feature = self.Get();
            if (!feature || !r) {
                return;
            }
            if (!r->Data || r->Data->ShoppingCartId.empty()) {
                Log::Error("PurchaseMap response ShoppingCartId ist not set Slug:" + slug, LogTag);
                return;
            }
            const std::string productId =
                core::payment::StoreHelper::GetProductIdentifier(pricePoint, true);
            Log::Print("Map Select Scene PressPurchase - productIdentifier" + productId, LogTag);
            auto* success = PaymentSuccess();
            auto* failure = PaymentFail();
            // Both events must be there before anything is subscribed, so no purchase starts whose
            // outcome can't be heard.
            if (!success || !failure) {
                return;
            }
            feature->_purchaseSuccess =
                success->SubscribeScoped([self](platform::device::StoreProduct&) {
                    if (auto* f = self.Get()) {
                        f->OnPurchaseSucceeded();
                    }
                });
            feature->_purchaseFail =
                failure->SubscribeScoped([self](platform::device::StoreProduct&) {
                    if (auto* f = self.Get()) {
                        f->EndPurchase();
                    }
                });
            const std::string& cartId = r->Data->ShoppingCartId;
            // Started only after both handlers are stored, so an outcome raised during the call
            // itself still reaches them.
            if (const auto& hook = Installed().purchase) {
                hook(productId, cartId);
            } else if (auto* payment = core::payment::PaymentManager::Current()) {
                payment->Purchase(productId, "", cartId, false, false);
            }
        });
}

void Feature::OnPurchaseSucceeded() {
    // Drop the handlers first, so that a later store success isn't taken for this map again. The
    // game is played from the refresh callback, as the bought map's nodes come with the new
    // status.
    EndPurchase();
    RefreshJourneyData([](Feature& feature) {
        feature.CloseMapSelectScene();
        feature.PlayLatestGame();
    }).Forget(LogTag);
}

// Either outcome ends both subscriptions; PurchasePending reads false from then on.
void Feature::EndPurchase() {
    _purchaseSuccess.Reset();
    _purchaseFail.Reset();
}

// Changes nothing locally: the collected stars show up with the refresh, which is sent whatever
// the answer was.
void Feature::CollectNode(std::int32_t node) {
    std::make_shared<NodeCollectRequest>(node)->Request(
        [](const std::shared_ptr<core::network::EmptyResponse>&) {
            RefreshJourneyData().Forget(LogTag);
        });
}

void Feature::CollectFinalReward() {
    const auto* node = FinalNode();
    if (!node) {
        Log::Error("Journey map " + _currentMap + " has no final node to collect", LogTag);
        return;
    }
    CollectNode(node->index);
}

// --- Teasers

std::optional<core::feature::TeaserList> Feature::GetBarTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Bar, std::string(BarTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetTabTeaser() {
    // Only while a journey is underway: without one the tab would narrow every game page for
    // a teaser that offers nothing but the selection, which the feature teaser opens too.
    if (!IsUnlocked() || !RudevavJourneyFeatureIsUnderway(Status())) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Tab, std::string(TabTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetGameTeaser() {
    if (!IsUnlocked()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Game, std::string(GameTeaserAddress));
}

std::optional<core::feature::TeaserList> Feature::GetRotationTeaser() {
    return std::nullopt;
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// --- Lifecycle

platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    _socketParser = std::make_unique<RudevavJourneyParser>();
    // The handler is in place before pushes are listened to, and both before the first status is
    // loaded, so a task achieved during loading still causes a refresh. A push goes through
    // ParseMessage, which raises TaskAchieved.
    _taskAchieved = _socketParser->TaskAchieved.SubscribeScoped([self](std::int32_t id) {
        if (auto* feature = self.Get()) {
            feature->TaskAchieved(id);
        }
    });
    ListenToPush(std::string(SocketKey), [self](const foundation::json::Value& message) {
        if (auto* feature = self.Get(); feature && feature->_socketParser) {
            feature->_socketParser->ParseMessage(message);
        }
    });
    co_await RefreshJourneyData();
}

void Feature::OnDestroy() {
    // The feature's own subscriptions go before the base class is torn down, so no payment or task
    // event reaches it halfway.
    EndPurchase();
    _taskAchieved.Reset();
    BaseFeature<Feature>::OnDestroy();
}

}  // namespace features::leagues::RudevavJourney
