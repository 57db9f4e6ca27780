#pragma once
// ShopV2::Feature ("shopv2"): the shop's entry. It loads the shop's data ("shop/v2/initData"),
// has the store load the products of its price points, keeps the sales that each heartbeat
// announces, opens the shop and the coupon popup, and collects a daily shop bonus (namespace
// features::shop::ShopV2).
//
//   auto* shop = ShopV2::Feature::Instance();
//   shop->ShopDataLoaded.Subscribe([](auto& data) { Fill(data); });
//   shop->OpenShop(ShopV2::ShopCategory::Joker);
//   if (auto sale = shop->GetItemMultiplier(ShopV2::ShopCategory::Chips)) Badge(sale->Value);
//
// State. Data is none until the first answer, then the latest one; a failed or unreadable
// answer changes nothing and raises nothing. When the store is not ready at an answer, the
// feature waits for it and then loads the whole data again, so the products come from that
// second answer. A product load that fails is tried again after max(2, productLoadRetryDelay)
// seconds, with no limit; the feature keeps at most one pending retry (the several failure
// calls of one fetch, one per unavailable product, schedule one). The sale map holds the
// active sales of the latest heartbeat; every read first drops those that have expired.
//
// Happy hour. Before a heartbeat's sales are stored, a chips sale with the chips booster
// queues the chips happy-hour popup, and a joker sale during a "joker-sale" event the joker
// popup; both only while no sale of the previous heartbeat is stored, so each popup opens
// once, at the first heartbeat that carries its sale.
//
// Rules: main thread only. Answers that arrive after the feature is gone do nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/requests/shop/ShopInitDataResponse.h"
#include "core/network/requests/user/DailyShopBonusResponse.h"
#include "core/payment/PaymentManager.h"
#include "features/shop/shopv2/ShopCategory.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::data::Data {
class Game;
}
namespace core::Configuration {
class RemoteAssets;
}
namespace platform::net {
class HttpClient;
}

namespace features::shop::ShopV2 {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    Feature();
    ~Feature() override;

    using Multiplier = core::network::HeartbeatResponse::Multiplier;
    using Multipliers = std::map<PaymentMultipliers, Multiplier>;
    using PricePoints = std::vector<std::pair<std::int32_t, bool>>;
    using Products = core::payment::PaymentManager::Products;

    static constexpr std::string_view Name = "shopv2";
    static constexpr std::string_view ShopSceneAddress = "shop/v2/scenes/shopv2";
    static constexpr std::string_view CouponSceneAddress = "shop/v2/scenes/redeemcoupon";
    static constexpr std::string_view HappyHourChipsSceneAddress = "shop/scenes/happyhourchips";
    static constexpr std::string_view HappyHourJokersSceneAddress = "shop/scenes/happyhourjoker";
    static constexpr std::string_view SubscriptionSceneAddress =
        "shop/scenes/subscription/subscription scene";
    static constexpr std::string_view ProductRetryId = "shop-products-retry";
    static constexpr double PictureCheckTimeoutSeconds = 10;

    // --- Set in the scene
    int productLoadRetryDelay = 2;  // seconds; never less than 2 are waited

    // --- Events
    platform::engine::Event<const core::network::ShopInitDataResponse&> ShopDataLoaded;
    platform::engine::Event<const Products&> PricePointsLoaded;

    // --- Data
    const std::shared_ptr<core::network::ShopInitDataResponse>& Data() const { return _data; }
    // The products of the last price load (empty before it).
    const Products& LoadedProducts() const { return _loadedProducts; }
    void LoadShopData();
    // LoadShopData that ends once the answer (or the failure) is in.
    platform::engine::Task<void> LoadShopDataAsync();
    // FinalPriceTier of every item of hot deals, chips, jokers and spins in this order, each
    // as an offer; none and 0 are left out, duplicates stay.
    static PricePoints GetPricePoints(const core::network::ShopInitDataResponse& data);
    void LoadProducts(PricePoints pricePoints);
    void OnLoadedPricePoints(const Products& products);
    // The catalogue's game of a spins package's meta; none without one.
    static std::shared_ptr<core::data::Data::Game> SpinsPackGame(
        const core::network::ShopInitDataResponse::SpinsPack& pack);

    // --- Sales
    void OnHeartbeatReceived(const core::network::HeartbeatResponse& heartbeat);
    // Queues a happy-hour popup for a new sale (see "Happy hour").
    void CheckHappyHour(const core::network::HeartbeatResponse& heartbeat);
    const Multipliers& ActivePaymentMultipliers();
    bool ShopHasSale();
    std::optional<Multiplier> GetItemMultiplier(ShopCategory category);
    // The first of chips, joker, spins and free spins.
    std::optional<Multiplier> GetHotDealMultiplier();

    // --- Opening
    void OpenShop();
    void OpenShop(ShopCategory goTo);
    // "" opens on the default, "chips", "joker", "spins" and "hotdeals" their category, exactly;
    // any other text opens nothing (false).
    bool OpenShop(const std::string& goTo);
    void OpenMainScene(const std::string& parameter) override;
    void OpenCouponScene(const std::string& couponCode);

    // --- Card pictures
    // done(true) when a HEAD of the content address's CDN URL answers with success; false for
    // any other answer or a failed request. No answer reaches done once the feature is gone.
    void PictureExists(const std::string& address, std::function<void(bool)> done);

    // The shop claims no reward kind.
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;

    // --- Daily shop bonus
    // Collects the bonus of the item; the callback runs only after an answer without error,
    // by then the player's bonuses are set and the wallets raised to the returned balances.
    platform::engine::Task<void> SendCollectBonus(std::string itemSlug,
                                                  std::function<void()> callback);
    // The three bonuses to the user data; Balance and Jokers only ever raise the wallets.
    static void ApplyBonusAnswer(const core::network::DailyShopBonusResponse& answer);

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    void StoreShopData(const std::shared_ptr<core::network::ShopInitDataResponse>& data);

    std::shared_ptr<core::network::ShopInitDataResponse> _data;
    std::unique_ptr<core::Configuration::RemoteAssets> _addresses;
    std::unique_ptr<platform::net::HttpClient> _pictureChecks;
    Products _loadedProducts;
    Multipliers _activePaymentMultipliers;
    platform::engine::Subscription _heartbeat;
    platform::engine::Subscription _storeReady;
};

}  // namespace features::shop::ShopV2
