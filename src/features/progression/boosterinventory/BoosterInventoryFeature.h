#pragma once
// BoosterInventoryV2::Feature: the player's loaded booster inventory, kept current from the
// main socket, with the buy, activate and free-booster calls, the queries other features ask
// and the openers of the inventory scene and its layers
// (namespace features::progression::BoosterInventoryV2; log channel "boosters").
//
//   auto* boosters = BoosterInventoryV2::Feature::Instance();
//   if (auto active = boosters->GetActiveBoosterFromCategory("piggy-bank-booster")) ...
//   boosters->OpenInventoryScene("");          // loads, then opens on defaultCategory
//   boosters->Updated.Subscribe([](Feature& f) { if (f.LastModifiedBy() == ...) ... });
//
// State: BoosterCategories is null until the first good load; every query then answers null
// or empty. A full load (getV2, bookFreeBoostersV2) replaces it; a buy answer and a category
// push merge into the held records; an activation answer is only handed on
// (OnBoosterStatusChanged). The socket key "suite_user_user-boosters" is listened to from the
// first good load on. Each change sets LastModifiedBy and marks the feature dirty, so Updated
// is raised once per frame.
//
// Failures: a failed call changes nothing and shows nothing; an unreadable push is logged on
// "boosters" and dropped.
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/progression/boosterinventory/BoosterData.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace features::progression::BoosterInventoryV2 {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view InventoryScenePath =
        "boosterinventoryv2/Scenes/BoosterInventory";
    static constexpr std::string_view SplashscreenLayerPath =
        "boosterinventoryv2/Scenes/SplashScreenLayer";
    static constexpr std::string_view FreeBoostersLayerPath =
        "boosterinventoryv2/Scenes/FreeBoostersLayer";
    static constexpr std::string_view InfoLayerPath = "boosterinventoryv2/Scenes/InfoLayer";
    static constexpr std::string_view BuyWithRealMoneyAddress =
        "boosterinventoryv2/Scenes/BuyWithRealMoney";
    static constexpr std::string_view BuyWithChipsAddress =
        "boosterinventoryv2/Scenes/BuyWithChips";
    static constexpr std::string_view NoChipsAddress = "boosterinventoryv2/Scenes/NoChipsLayer";
    static constexpr std::string_view BuyWithJokersAddress =
        "boosterinventoryv2/Scenes/BuyWithJokers";
    static constexpr std::string_view NoJokersAddress = "boosterinventoryv2/Scenes/NoJokersLayer";
    static constexpr std::string_view SocketMatcher = "suite_user_user-boosters";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // The wallet's chips. Empty: the running data manager's user (0 without one).
        std::function<std::int64_t()> walletChips;
        // The wallet's jokers. Empty: the running data manager's user (0 without one).
        std::function<std::int32_t()> walletJokers;
        // Session::Reload(force). Empty: nothing.
        std::function<void(bool force)> reloadSession;
        // PaymentManager::Success. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)>
            subscribePaymentSuccess;
        // ScenesManager::ShowPopupScene. Empty: the running scene manager's.
        std::function<void(const std::string& address,
                           std::optional<foundation::SceneParameter> parameter)>
            showPopupScene;

        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    // --- Set in the content
    std::string defaultCategory = "xp-booster";
    bool fakeSale = false;

    // Raised with the records of a "booster-spin-decrease" push.
    platform::engine::Event<const BoosterList&> OnBoosterSpinsDecreased;
    // Raised with DataByType of a good activation answer.
    platform::engine::Event<const CategoryMap&> OnBoosterStatusChanged;

    ModifiedBy LastModifiedBy() const { return _modifiedBy; }
    const std::shared_ptr<DataResponse>& BoosterCategories() const { return _categories; }

    // --- Queries (none sends a request)
    BoosterPtr GetBooster(const std::string& type, const std::string& multiplier) const;
    BoosterPtr GetActiveBoosterFromCategory(const std::string& type) const;
    std::optional<BoosterList> GetOpenBoosterFromCategory(const std::string& type) const;
    std::optional<BoosterList> GetNoneBoosterFromCategory(const std::string& type) const;
    BoosterList ActiveBoosters() const { return AllBoostersByStatus(BoosterStatus::Active); }
    BoosterList AllBoostersByStatus(BoosterStatus status) const;
    BoosterList AllOpenBoosters() const { return AllBoostersByStatus(BoosterStatus::Open); }
    BoosterList AllNoneBoosters() const { return AllBoostersByStatus(BoosterStatus::None); }
    BoosterList AllBoosters() const;
    // A live feature holds a sale whose Expire is above 0 (the clock is not compared).
    static bool HasSaleBooster();

    // --- Backend calls
    void SendGetUserBoosterRequest(std::function<void()> callback, ModifiedBy reason);
    void SendBuyUserBoosterRequest(const std::string& type, const std::string& multiplier);
    void SendActivateUserBoosterRequest(const std::string& type, const std::string& multiplier);
    void SendBookFreeBoostersRequest();
    void SendFreeBoostersRequest(std::function<void(const BoosterList&)> callback);

    // --- Scenes
    // Loads, then opens the inventory on startCategory (defaultCategory when empty).
    void OpenInventoryScene(const std::string& startCategory);
    void OpenMainLayer() { OpenInventoryScene(defaultCategory); }
    void OpenBuySpinsLayer(const BoosterPtr& booster, BoosterPurchaseTypes purchaseType);
    void OpenFreeBoostersLayer(const BoosterList& boosters);
    void OpenInfoLayer();
    void OpenSplashscreenLayer();

    // The wallet as the hooks report it.
    static std::int64_t WalletChips();
    static std::int32_t WalletJokers();

    // --- Main socket
    void ParseMessage(const foundation::json::Value& message);
    // Merges pushed or bought boosters into the held ones of the same type and multiplier.
    void UpdateBoosterCategories(const CategoryMap& categories);

    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    void PrintSale() const;

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void Changed(ModifiedBy reason);
    void Replace(std::shared_ptr<DataResponse> answer);
    void ApplySpinDecrease(const foundation::json::Value& payload);

    std::shared_ptr<DataResponse> _categories;
    ModifiedBy _modifiedBy = ModifiedBy::Get;
    bool _listening = false;
};

}  // namespace features::progression::BoosterInventoryV2
