#pragma once
// VovedaroChest::Feature: the task chest (namespace features::collection::VovedaroChest; remote
// name "fortunachest", log channel "fortunachest"). It keeps the player's chest of three tasks
// from the "treasurehunt/" answers and the "unknown_user_treasureHunt" push, its joker prices,
// tutorial state and gold-chest offer, supplies four teasers and opens the chest's scenes.
//
//   auto* chest = VovedaroChest::Feature::Instance();
//   chest->OpenMainLayer();                                 // any level
//   chest->SendIncreaseRewardRequest([] { Reload(); });     // the red chest
//
// State: the chest is empty until the first tasks answer or push. Every setter marks the
// feature dirty (Updated once in the frame's late update); SetUpgradeData does not. IsUpgrade
// reads and clears the one-shot upgrade flag: it is armed by a successful reward increase and
// by a chest update whose level turns gold (also the first update after start-up), which also
// raises GoldChestPurchaseSuccess. A chest update without its chest keeps the chest (warning).
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/feature/BaseFeature.h"
#include "features/collection/vovedarochest/ChestResponse.h"
#include "features/collection/vovedarochest/VovedaroChest.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace features::collection::VovedaroChest {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    static constexpr std::string_view MainLayerAddress = "fortunachest/Scenes/VovedaroChestMain";
    static constexpr std::string_view ChestButtonAddress = "fortunachest/VovedaroChest";
    static constexpr std::string_view FaqLayerAddress = "fortunachest/Scenes/FortunaFAQLayer";
    static constexpr std::string_view NoJokersPopupAddress = "fortunachest/Scenes/NoJokersPopup";
    static constexpr std::string_view GameTeaserAddress =
        "fortunachest/event/FortunaGameViewTeaser";
    static constexpr std::string_view TabTeaserAddress = "fortunachest/teaser/Tab Teaser";
    static constexpr std::string_view BarTeaserAddress = "fortunachest/teaser/Bar Teaser";
    static constexpr std::string_view FeatureTeaserAddress = "fortunachest/teaser/Feature Teaser";
    static constexpr std::string_view PushKey = "unknown_user_treasureHunt";

    // What the feature reaches of the app.
    struct Services {
        // PaymentManager::Success: the handler runs on every confirmed purchase while the
        // subscription lives. Empty: no subscription.
        std::function<platform::engine::Subscription(std::function<void()>)>
            subscribePurchaseSuccess;

        // "VovedaroChestServices.<member>" of every empty member.
        std::vector<std::string> Unset() const;
    };
    static void SetServices(Services services);
    static const Services& GetServices();

    platform::engine::Event<> GoldChestPurchaseSuccess;

    // --- State
    const VovedaroChest& Chest() const { return _chest; }
    const std::vector<core::data::RewardHelper::Reward>& Rewards() const { return _rewards; }
    std::int32_t JokerPriceClaim() const { return _jokerPriceClaim; }
    std::int32_t JokerPriceReRoll() const { return _jokerPriceReRoll; }
    std::int32_t JokerPriceIncrease() const { return _jokerPriceIncrease; }
    std::int32_t TutorialStep() const { return _tutorialStep; }
    bool TutorialFinished() const { return _tutorialFinished; }
    // The flag, cleared by the read.
    bool IsUpgrade();
    const std::optional<ChestResponse::UpgradeData>& UpgradeChestData() const {
        return _upgradeData;
    }
    // A tasks answer or push has filled the chest.
    bool HasChest() const { return _hasChest; }
    // Exactly three tasks finished.
    bool HasUserNotification() const override;

    // --- Updates (the requests' hooks and the push)
    void SetChest(const ChestResponse::Chest& record);
    void SetPrices(const ChestResponse::JokerPrices& prices);
    void SetTutorial(const std::optional<ChestResponse::ChestSequence>& sequence);
    void SetRewards(const std::vector<core::data::SerializedReward>& rewards);
    void SetUpgradeData(const std::optional<ChestResponse::UpgradeData>& data);
    // The tasks answer: the chest, the prices, the tutorial, then the offer.
    void ApplyTasks(const ChestResponse& response);
    // SetChest of that chest, or a warning naming `source` and the chest kept.
    void SetChestIfPresent(const ChestResponse::Chest* record, std::string_view source);

    // --- Openers
    void OpenMainLayer(std::optional<foundation::SceneParameter> parameters = std::nullopt);
    // OpenMainLayer when the player's level reaches the activation level.
    void OpenMainScene(const std::string& parameter) override;
    void OpenFAQLayer();
    void OpenNoJokersPopup();

    // Sends the reward increase; a success arms the upgrade flag. The callback runs after the
    // call either way (not when the feature went meanwhile).
    void SendIncreaseRewardRequest(std::function<void()> callback);

    // The game teaser and the tab teaser only once unlocked.
    std::optional<core::feature::TeaserList> GetGameTeaser() override;
    std::optional<core::feature::TeaserList> GetTabTeaser() override;
    std::optional<core::feature::TeaserList> GetBarTeaser() override;
    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;

    // The opening sequence has shown the rewards of a claim (the player-view line).
    void OnRewardsShown() { ++_rewardsShown; }
    int RewardsShownCount() const { return _rewardsShown; }

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    platform::engine::Task<void> IncreaseAsync(std::function<void()> callback);

    VovedaroChest _chest;
    std::vector<core::data::RewardHelper::Reward> _rewards;
    std::int32_t _jokerPriceClaim = 0;
    std::int32_t _jokerPriceReRoll = 0;
    std::int32_t _jokerPriceIncrease = 1;
    std::int32_t _tutorialStep = 0;
    bool _tutorialFinished = false;
    bool _isUpgrade = false;
    std::optional<ChestResponse::UpgradeData> _upgradeData;
    ChestSkins _currentChestSkin = ChestSkins::NormalChest;
    bool _hasChest = false;
    int _rewardsShown = 0;
};

}  // namespace features::collection::VovedaroChest
