#pragma once
// Loyalty::Feature: the player's loyalty programme (namespace features::progression::Loyalty):
// the tier 0 (no status) to 8, the status points, the monthly goal, the benefits, the current
// offer, the tier-keeping offers and the monthly gift, kept current from every heartbeat and
// from the tier push "suite_user_loyalty"; the table of all tiers is loaded once at start.
//
//   if (auto* loyalty = Loyalty::Feature::Instance(); loyalty && loyalty->Level() >= group) ...
//   Loyalty::Feature::GetLoyaltyLevelIconAddress(2);   // "profile/loyalty/ico_amber"
//   loyalty->Updated.SubscribeScoped([](Feature& f) { Show(f.Points()); });
//
// Tier slugs: 0 "none", 1 "quartz", 2 "amber", 3 "opal", 4 "jade", 5 "sapphire", 6 "ruby",
// 7 "emerald", 8 "diamond". A tier outside 0..8 reads as tier 0 in the static queries.
//
// State:
// - Written by SetLoyaltyData (the heartbeat listener), whose blocks are read by
//   ReadHeartbeatBlocks: a block that is missing or of the wrong type, or a tier outside 0..8,
//   leaves its state as it was (logged). A non-empty "loyaltyLayers" rebuilds the offer list
//   and the gift; a gift then opens "loyalty/scenes/LoyaltyGift" with the parameter "gift".
// - The push {"payload": {"level": n}} sets the tier and opens "loyalty/scenes/LoyaltyLevelUp";
//   one without a valid level changes nothing.
// - The tier table stays absent until "loyalty/allDetails" answers (and for the rest of the run
//   when it fails): GetLevelDetails then gives null, UserIsMaxLevel false, PointsToLevelUp 0.
// Every change publishes Updated once, in the frame's late step.
//
// Rules: main thread only.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "features/progression/loyalty/LoyaltyData.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Task.h"

namespace core::network {
class BaseRequest;
}
namespace foundation::json {
class Value;
}

namespace features::progression::Loyalty {

struct LoyaltyLayer;

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using LoyaltyAdvantages = Loyalty::LoyaltyAdvantages;
    using LoyaltyOffer = Loyalty::LoyaltyOffer;
    using MonthlyGift = Loyalty::MonthlyGift;

    static constexpr std::array<std::string_view, 9> LoyaltyLevelSlugs = {
        "none", "quartz", "amber", "opal", "jade", "sapphire", "ruby", "emerald", "diamond"};
    static constexpr std::string_view MainSceneAddress = "loyalty/scenes/Loyalty";
    static constexpr std::string_view LevelUpAddress = "loyalty/scenes/LoyaltyLevelUp";
    static constexpr std::string_view GiftAddress = "loyalty/scenes/LoyaltyGift";
    static constexpr std::string_view OfferLayerAddress = "loyalty/scenes/LoyaltyOffer";
    static constexpr std::string_view PushKey = "suite_user_loyalty";

    // What the feature opens; an empty member opens through the running ScenesManager.
    struct Services {
        std::function<void(const std::string& address,
                           const std::optional<foundation::SceneParameter>& parameter)>
            showPopupScene;
        std::function<void(const std::string& address)> showOverlayScene;
    };
    static void SetServices(Services services);

    // --- State
    int Level() const { return _level; }
    int Points() const { return _points; }
    int LevelUpLoyaltyReward() const { return _levelUpLoyaltyReward; }
    int MonthlyPoints() const { return _monthlyPoints; }
    int MonthlyGoalPoints() const { return _monthlyGoalPoints; }
    bool MonthlyGoalShow() const { return _monthlyGoalShow; }
    const LoyaltyAdvantages& Benefits() const { return _benefits; }
    const LoyaltyOffer& Offer() const { return _offer; }
    const std::optional<std::vector<Reward>>& Gift() const { return _gift; }
    const std::vector<LoyaltyOffer>& LoyaltyLayersOffers() const { return _layersOffers; }
    bool HasTierTable() const { return _tierTable.has_value(); }
    // A heartbeat has been applied.
    bool HasData() const { return _hasData; }

    // --- Derived
    std::string LevelSlug() const { return std::string(LoyaltyLevelSlug(_level)); }
    std::string LevelName() const { return GetLoyaltyLevelName(_level); }
    std::string LevelIconAddress() const { return GetLoyaltyLevelIconAddress(_level); }
    // Null for a negative tier, without the table, or beyond its last tier.
    const LoyaltyLevelDetails* GetLevelDetails(int level) const;
    // The table's last tier is the player's.
    bool UserIsMaxLevel() const;
    // The points of the next tier (the top tier's own at the top); 0 without the table.
    int PointsToLevelUp() const;
    // The server time left to the next month's start: days and hours, or hours and minutes.
    std::string TimeLeftString() const;

    // --- Static queries
    // The slug of a tier; "none" outside 0..8.
    static std::string_view LoyaltyLevelSlug(int level);
    // The translation of "loyalty." + the tier's slug.
    static std::string GetLoyaltyLevelName(int level);
    // "profile/loyalty/ico_" + the tier's slug.
    static std::string GetLoyaltyLevelIconAddress(int level);

    // --- Operations
    // The heartbeat listener: layers, then the data, then the offer, then one change mark.
    void SetLoyaltyData(const core::network::BaseRequest& heartbeat);
    void SetLoyaltyData(const foundation::json::Value& heartbeat);
    // Rebuilds the offer list and the gift; a gift opens the gift popup.
    void SetLayers(const std::vector<LoyaltyLayer>& layers);
    // A "suite_user_loyalty" message.
    void OnLoyaltyPush(const foundation::json::Value& message);
    // The finalised tier table.
    void SetTierTable(std::vector<LoyaltyLevelDetails> table);
    // Shows "loyalty/scenes/LoyaltyOffer" at once; the popup shows Offer.
    void OpenOfferLayer();
    // Shows the overview "loyalty/scenes/Loyalty" as an overlay with history.
    static void OpenOverview();

    // A direct tier (clamped to 0..8); a new one publishes Updated.
    void SetLevel(int level);

protected:
    platform::engine::Task<void> InitializeAsync() override;

private:
    void LoadTierTable();
    void ApplyData(const LoyaltyResponseData& data);
    template <class V>
    void Write(V& field, const V& value);
    static void ShowPopup(std::string_view address,
                          const std::optional<foundation::SceneParameter>& parameter = {});

    bool _hasData = false;
    int _level = 0;
    int _points = 0;
    int _levelUpLoyaltyReward = 0;
    int _monthlyPoints = 0;
    int _monthlyGoalPoints = 0;
    bool _monthlyGoalShow = false;
    LoyaltyAdvantages _benefits;
    LoyaltyOffer _offer;
    std::optional<std::vector<Reward>> _gift;
    std::vector<LoyaltyOffer> _layersOffers;
    std::optional<std::vector<LoyaltyLevelDetails>> _tierTable;
    platform::engine::Subscription _heartbeat;
};

}  // namespace features::progression::Loyalty
