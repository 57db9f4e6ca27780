/*
 * Two streams of answers feed the shop's state. An initData answer goes through StoreShopData,
 * which updates the user's bonuses, raises ShopDataLoaded and then either requests the products or
 * waits for the store and loads afresh. A heartbeat goes first to CheckHappyHour and then to
 * OnHeartbeatReceived, an order the popups depend on. Callbacks that touch the feature hold a Ref
 * and look it up again before use, and the methods that open scenes do nothing while no scenes
 * manager runs.
 */
#include "features/shop/shopv2/ShopV2Feature.h"

#include <algorithm>

#include "core/config/RemoteAssets.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/shop/BonusesTriggerDailyShopBonusV2Request.h"
#include "core/network/requests/shop/ShopInitDataRequest.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Ref.h"
#include "platform/net/http/HttpClient.h"

namespace features::shop::ShopV2 {

namespace {

using core::network::ShopInitDataResponse;
using core::payment::PaymentManager;

constexpr std::string_view JokerSaleEventType = "joker-sale";

core::scenes::ScenesManager* Scenes() {
    return core::scenes::ScenesManager::Running();
}

// Reads the heartbeat kept by the data manager, not the one handed to CheckHappyHour. A missing
// manager, heartbeat or answer counts as no event.
bool HasJokerSaleEvent() {
    const auto* data = core::data::DataManager::Running();
    if (!data || !data->CurrentHeartbeat() || !data->CurrentHeartbeat()->Response()) {
        return false;
    }
    const auto& events = data->CurrentHeartbeat()->Response()->Events;
    return std::any_of(events.begin(), events.end(),
                       [](const auto& event) { return event.EventType == JokerSaleEventType; });
}

// Tiers none, 0, 4 and 4 append (4, true) twice: value_or(0) folds a missing tier into 0, and the
// test then drops it, as it would a negative one.
template <class Pack>
void AddPricePoints(const std::vector<Pack>& packs, Feature::PricePoints& pricePoints) {
    for (const auto& pack : packs) {
        const std::int32_t tier = pack.FinalPriceTier().value_or(0);
        if (tier > 0) {
            pricePoints.emplace_back(tier, true);
        }
    }
}

}  // namespace

// Constructor and destructor are defaulted here because the header only forward-declares
// RemoteAssets and HttpClient, and a unique_ptr cannot delete an incomplete type.
Feature::Feature() = default;
Feature::~Feature() = default;

// The first call creates the address resolver and the client together, so testing the client
// covers both. The client stays in a member until OnDestroy because the answer comes after this
// method has returned. done must hold a callable, since it is invoked without a test.
void Feature::PictureExists(const std::string& address, std::function<void(bool)> done) {
    if (!_pictureChecks) {
        _addresses = std::make_unique<core::Configuration::RemoteAssets>();
        _pictureChecks = std::make_unique<platform::net::HttpClient>();
    }
    auto request = platform::net::HttpRequest::Head(_addresses->TurnAddressToUri(address));
    request.connectTimeoutSeconds = PictureCheckTimeoutSeconds;
    request.timeoutSeconds = PictureCheckTimeoutSeconds;
    _pictureChecks->Send(std::move(request), [done = std::move(done)](
                                                 platform::net::HttpResponse response) {
        // A 404 is also a finished request, so the status has to be tested as well as the result.
        done(response.result == platform::net::HttpResult::Finished && response.IsSuccessStatus());
    });
}

// Contains no co_await: the task ends as soon as the first load has been started, so its end does
// not mean that Data() is filled. Without a data manager there is no heartbeat subscription and
// the sale map stays empty.
platform::engine::Task<void> Feature::InitializeAsync() {
    if (auto* data = core::data::DataManager::Running()) {
        platform::engine::Ref<Feature> self(this);
        _heartbeat = data->HeartbeatReceived.SubscribeScoped([self](const auto& request) {
            auto* feature = self.Get();
            if (!feature || !request || !request->Response()) {
                return;
            }
            // Must run before the sales are stored. In the other order ShopHasSale would already
            // see this heartbeat's sale and no popup would be queued.
            feature->CheckHappyHour(*request->Response());
            feature->OnHeartbeatReceived(*request->Response());
        });
    }
    LoadShopData();
    co_return;
}

// Ends the sources of later callbacks before the base class is torn down: picture checks,
// heartbeats, the wait for the store and the pending product retry.
void Feature::OnDestroy() {
    _pictureChecks.reset();
    _heartbeat.Reset();
    _storeReady.Reset();
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    BaseFeature<Feature>::OnDestroy();
}

// An earlier wait for the store is dropped first, because this request's answer decides anew
// whether a wait is needed. Otherwise the store's start could trigger a second load beside this
// one.
void Feature::LoadShopData() {
    _storeReady.Reset();
    platform::engine::Ref<Feature> self(this);
    std::make_shared<core::network::ShopInitDataRequest>()->Request([self](const auto& answer) {
        if (auto* feature = self.Get()) {
            feature->StoreShopData(answer);
        }
    });
}

platform::engine::Task<void> Feature::LoadShopDataAsync() {
    _storeReady.Reset();
    platform::engine::Ref<Feature> self(this);
    auto answer = co_await std::make_shared<core::network::ShopInitDataRequest>()->RequestAsync();
    // The feature may have been destroyed while the coroutine was suspended, so from here on it is
    // reached through the Ref and not through this.
    if (auto* feature = self.Get()) {
        feature->StoreShopData(answer);
    }
}

// Both load paths end here. A null answer returns before anything is touched, so the previous data
// stays readable.
void Feature::StoreShopData(const std::shared_ptr<ShopInitDataResponse>& data) {
    if (!data) {
        return;
    }
    _data = data;
    if (_data->Bonus) {
        if (auto* manager = core::data::DataManager::Running()) {
            const auto& bonuses = _data->Bonus->Bonuses;
            manager->User().SetDailyShopBonus(bonuses.Chips, bonuses.Jokers, bonuses.Spins);
        }
    }
    // Raised after _data and the user's bonuses are set, so subscribers read the new values from
    // either place. The products are requested only afterwards, so prices may still be unknown to
    // them.
    ShopDataLoaded.Raise(*_data);
    if (PaymentManager::IsInitialized()) {
        LoadProducts(GetPricePoints(*_data));
        return;
    }
    // The store is not ready, so its start triggers a complete reload. That answer comes back
    // through this method, finds the store initialized and takes the branch above.
    if (auto* payment = PaymentManager::Current()) {
        platform::engine::Ref<Feature> self(this);
        _storeReady = payment->Initialized.SubscribeScoped([self] {
            if (auto* feature = self.Get()) {
                feature->LoadShopData();
            }
        });
    }
}

Feature::PricePoints Feature::GetPricePoints(const ShopInitDataResponse& data) {
    PricePoints pricePoints;
    AddPricePoints(data.HotDeals, pricePoints);
    AddPricePoints(data.Chips, pricePoints);
    AddPricePoints(data.Jokers, pricePoints);
    AddPricePoints(data.Spins, pricePoints);
    return pricePoints;
}

// A retry calls this method again with the complete list, not just the products that failed.
// Without a payment manager nothing is requested and no retry is scheduled.
void Feature::LoadProducts(PricePoints pricePoints) {
    auto* payment = PaymentManager::Current();
    if (!payment) {
        return;
    }
    platform::engine::Ref<Feature> self(this);
    auto onLoaded = [self](const Products& products) {
        if (auto* feature = self.Get()) {
            feature->OnLoadedPricePoints(products);
        }
    };
    // One fetch reports each unavailable product on its own; they share one pending retry.
    auto onFailed = [self, pricePoints] {
        auto* feature = self.Get();
        if (!feature) {
            return;
        }
        // A delay of 0 or 1 becomes 2 seconds, while 5 stays 5. It is read at the time of the
        // failure, so a changed setting applies to the next retry.
        const double delay = std::max(2, feature->productLoadRetryDelay);
        foundation::ExtensionMethods::DelayActionWithId(
            *feature, ProductRetryId,
            [self, pricePoints] {
                if (auto* retrying = self.Get()) {
                    retrying->LoadProducts(pricePoints);
                }
            },
            delay);
    };
    // The list can be moved here because onFailed already captured its own copy above; moving it
    // earlier would leave the retries with an empty list.
    payment->LoadProducts(std::move(pricePoints), std::move(onLoaded), std::move(onFailed));
}

// Stores the products before raising the event, so a handler that calls LoadedProducts() gets the
// new set.
void Feature::OnLoadedPricePoints(const Products& products) {
    _loadedProducts = products;
    PricePointsLoaded.Raise(products);
}

std::shared_ptr<core::data::Data::Game> Feature::SpinsPackGame(
    const ShopInitDataResponse::SpinsPack& pack) {
    if (!pack.SpinsMeta || pack.SpinsMeta->TargetValue.empty()) {
        return nullptr;
    }
    return core::l10n::CoreExtensionMethods::ToGame(pack.SpinsMeta->TargetValue);
}

// Rebuilds the map from scratch, so a sale that this heartbeat no longer carries, or carries as
// inactive, disappears at once instead of staying until it expires.
void Feature::OnHeartbeatReceived(const core::network::HeartbeatResponse& heartbeat) {
    _activePaymentMultipliers.clear();
    if (heartbeat.PaymentMulti && heartbeat.PaymentMulti->Active()) {
        _activePaymentMultipliers[PaymentMultipliers::Chips] = *heartbeat.PaymentMulti;
    }
    if (heartbeat.JokerMulti && heartbeat.JokerMulti->Active()) {
        _activePaymentMultipliers[PaymentMultipliers::Jokers] = *heartbeat.JokerMulti;
    }
    if (heartbeat.FreespinsMulti && heartbeat.FreespinsMulti->Active()) {
        _activePaymentMultipliers[PaymentMultipliers::FreeSpins] = *heartbeat.FreespinsMulti;
    }
    SetDirty();
}

// ShopHasSale drops expired sales before it answers, so a sale that has run out since the last
// heartbeat does not hold back the popup of a new one.
void Feature::CheckHappyHour(const core::network::HeartbeatResponse& heartbeat) {
    if (ShopHasSale()) {
        return;
    }
    auto* scenes = Scenes();
    if (!scenes) {
        return;
    }
    // At most one popup is queued per heartbeat, and chips come first. A chips sale without the
    // booster fails this test as a whole, so the joker sale still gets its turn.
    if (heartbeat.PaymentMulti && heartbeat.PaymentMulti->Active() &&
        heartbeat.PaymentMulti->HasChipsBoosterActive) {
        scenes->QueuePopupScene(std::string(HappyHourChipsSceneAddress),
                                foundation::SceneParameter("multiplier", *heartbeat.PaymentMulti));
    } else if (heartbeat.JokerMulti && heartbeat.JokerMulti->Active() && HasJokerSaleEvent()) {
        scenes->QueuePopupScene(std::string(HappyHourJokersSceneAddress),
                                foundation::SceneParameter("multiplier", *heartbeat.JokerMulti));
    }
}

// Reading changes the map: expired entries are erased on each call, so iterators to them from an
// earlier call become invalid. The erasure does not call SetDirty.
const Feature::Multipliers& Feature::ActivePaymentMultipliers() {
    std::erase_if(_activePaymentMultipliers,
                  [](const auto& entry) { return !entry.second.Active(); });
    return _activePaymentMultipliers;
}

bool Feature::ShopHasSale() {
    return !ActivePaymentMultipliers().empty();
}

// Returns a copy, which stays valid when a later read erases the sale. None and HotDeals have no
// sale of their own; for hot deals use GetHotDealMultiplier.
std::optional<Feature::Multiplier> Feature::GetItemMultiplier(ShopCategory category) {
    PaymentMultipliers key{};
    switch (category) {
        case ShopCategory::Chips:
            key = PaymentMultipliers::Chips;
            break;
        case ShopCategory::Joker:
            key = PaymentMultipliers::Jokers;
            break;
        case ShopCategory::Spins:
            key = PaymentMultipliers::Spins;
            break;
        case ShopCategory::FreeSpins:
            key = PaymentMultipliers::FreeSpins;
            break;
        case ShopCategory::None:
        case ShopCategory::HotDeals:
            return std::nullopt;
    }
    const auto& active = ActivePaymentMultipliers();
    const auto found = active.find(key);
    if (found == active.end()) {
        return std::nullopt;
    }
    return found->second;
}

// The order of the list is the precedence: with jokers and free spins both on sale, the joker
// multiplier is returned.
std::optional<Feature::Multiplier> Feature::GetHotDealMultiplier() {
    for (auto category :
         {ShopCategory::Chips, ShopCategory::Joker, ShopCategory::Spins, ShopCategory::FreeSpins}) {
        if (auto multiplier = GetItemMultiplier(category)) {
            return multiplier;
        }
    }
    return std::nullopt;
}

void Feature::OpenShop() {
    OpenShop(ShopCategory::None);
}

void Feature::OpenShop(ShopCategory goTo) {
    auto* scenes = Scenes();
    if (!scenes) {
        return;
    }
    // None is expressed by leaving out the "goto" parameter, not by passing None to the scene.
    if (goTo == ShopCategory::None) {
        scenes->ShowOverlaySceneAndPurgeHistory(std::string(ShopSceneAddress));
        return;
    }
    scenes->ShowOverlaySceneAndPurgeHistory(std::string(ShopSceneAddress),
                                            foundation::SceneParameter("goto", goTo));
}

// The result tells whether the text was recognised, not whether the scene opened: "chips" gives
// true even when no scenes manager runs. Matching is case-sensitive, so "Chips" gives false.
bool Feature::OpenShop(const std::string& goTo) {
    static const std::map<std::string, ShopCategory, std::less<>> categories = {
        {"", ShopCategory::None},
        {"chips", ShopCategory::Chips},
        {"joker", ShopCategory::Joker},
        {"spins", ShopCategory::Spins},
        {"hotdeals", ShopCategory::HotDeals},
    };
    const auto found = categories.find(goTo);
    if (found == categories.end()) {
        return false;
    }
    OpenShop(found->second);
    return true;
}

// The result is dropped, so an unknown parameter leaves the current scene in place without a
// notice.
void Feature::OpenMainScene(const std::string& parameter) {
    OpenShop(parameter);
}

void Feature::OpenCouponScene(const std::string& couponCode) {
    auto* scenes = Scenes();
    if (!scenes) {
        return;
    }
    if (couponCode.empty()) {
        scenes->ShowPopupScene(std::string(CouponSceneAddress));
        return;
    }
    scenes->ShowPopupScene(std::string(CouponSceneAddress),
                           foundation::SceneParameter("coupon", couponCode));
}

void Feature::HandleReward(std::string& /*key*/, core::data::SerializedReward& /*reward*/) {}

platform::engine::Task<void> Feature::SendCollectBonus(std::string itemSlug,
                                                       std::function<void()> callback) {
    platform::engine::Ref<Feature> self(this);
    auto request = std::make_shared<core::network::BonusesTriggerDailyShopBonusV2Request>(itemSlug);
    // This handler uses no feature, so the bonuses and wallets are updated even if the shop is
    // destroyed before the answer arrives. Only the callback and SetDirty below depend on the
    // feature.
    request->OnAccepted([](const auto&, const core::network::DailyShopBonusResponse& answer) {
        ApplyBonusAnswer(answer);
    });
    auto answer = co_await request->RequestAsync();
    auto* feature = self.Get();
    if (!feature || !answer || request->Error()) {
        co_return;
    }
    if (callback) {
        callback();
    }
    feature->SetDirty();
}

// The bonuses are overwritten unconditionally, while the wallets are compared first. With 800
// chips in the wallet, a balance of 500 changes nothing and one of 1200 sets 1200; a missing
// balance leaves the wallet as it is.
void Feature::ApplyBonusAnswer(const core::network::DailyShopBonusResponse& answer) {
    auto* manager = core::data::DataManager::Running();
    if (!manager) {
        return;
    }
    auto& user = manager->User();
    const auto& bonus = answer.Bonus;
    user.SetDailyShopBonus(bonus.Bonuses.Chips, bonus.Bonuses.Jokers, bonus.Bonuses.Spins);
    if (bonus.Balance && *bonus.Balance > user.WalletChips()) {
        user.SetWalletChips(*bonus.Balance);
    }
    if (bonus.Jokers && *bonus.Jokers > user.WalletJoker()) {
        user.SetWalletJoker(*bonus.Jokers);
    }
}

}  // namespace features::shop::ShopV2
