#pragma once
// AchievementsDataController: the achievements feature's one store (namespace
// features::profile::Achievements), made by Achievements::Feature when it initialises.
//
//   controller.RequestUserOverview({});             // UserOverviewDataReceived, UserDataUpdated
//   controller.RequestUserCategory("features");     // UserCategoryDataReceived("features")
//   controller.SetFilter(UiFilterTypes::InProgress, true);
//   auto shown = controller.GetFilteredAchievements("features");
//
// State:
// - Records: the latest Achievement of every dictionary id and Category of every slug; a newer
//   record replaces the older one (shared, never changed in place) and is never removed.
// - The category cache: the "achievements/user/category" answers of one opening of the
//   overlay, keyed by the slug of the answer's own category; ResetCachedResponseData empties
//   it. Lists are built from the cached order with the newest records.
// - Filters (each at most once), the order (Default at first) and the focused area
//   (GamesGeneral at first); the four counters describe the last list produced, unfiltered.
// - UserData, the last overview (none until one arrives) and the gem shop's offer.
// Answers without data change nothing. A purchase answer whose wallet lists "achievement-gems"
// sets TrophyShop::Feature::GemsWallet.
//
// Rules: main thread only. Answers that arrive after the controller is gone do nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/transport/MapiResponse.h"
#include "features/profile/achievements/AchievementsModel.h"
#include "features/profile/achievements/AchievementsRequests.h"
#include "platform/engine/Event.h"
#include "platform/engine/WeakFactory.h"

namespace features::profile::Achievements {

using AchievementPtr = std::shared_ptr<const Achievement>;
using CategoryPtr = std::shared_ptr<const Category>;

class AchievementsDataController {
public:
    enum class DataUpdateActionType {
        StageFinished = 0,
        AchievementFinished = 1,
        UpdateData = 2,
        Collected = 3
    };
    enum class FocusedCategoryTypes {
        GamesGeneral = 0,
        Features = 1,
        General = 2,
        Main = 3,
        SlotMaster = 4
    };
    enum class UiFilterTypes { NotStarted = 0, InProgress = 1, AvailableRewards = 2, Unlocked = 3 };
    enum class UiSortTypes { Default = 0, Alphabet = 1, Progress = 2, New = 3 };

    // filterUpdate: raises the feature's UI action FilterUpdate. Empty: nothing.
    explicit AchievementsDataController(std::function<void()> filterUpdate = {});
    virtual ~AchievementsDataController() = default;

    // --- Records
    void SetAchievementData(AchievementPtr achievement);
    void SetCategoryData(CategoryPtr category);
    void SetUserData(const std::optional<User>& user);
    AchievementPtr GetAchievementData(const std::string& dictId) const;
    CategoryPtr GetCategoryState(const std::string& slug) const;
    virtual void FireAchievementDataUpdate(DataUpdateActionType type, const AchievementPtr& a);
    virtual void FireCategoryDataUpdate(DataUpdateActionType type, const CategoryPtr& category);
    bool HasUpdate() const;
    const std::map<std::string, AchievementPtr>& AchievementRecords() const {
        return _achievementData;
    }

    // --- Filters, order and focus
    void SetFilter(UiFilterTypes filter, bool on);
    bool IsFilterActive(UiFilterTypes filter) const;
    bool HasFilterSet() const { return !_activeFilterTypes.empty(); }
    const std::vector<UiFilterTypes>& GetActiveFilterTypes() const { return _activeFilterTypes; }
    void ResetFilters();
    void SetSortTyp(UiSortTypes type) { _activeSortType = type; }
    UiSortTypes GetSortTyp() const { return _activeSortType; }
    void SetFocusedCategoryType(FocusedCategoryTypes type) { _focusedCategoryType = type; }
    FocusedCategoryTypes GetFocusedCategoryType() const { return _focusedCategoryType; }
    int GetFilterAmount(UiFilterTypes filter) const;

    // --- Category cache
    bool HasAchievementResponseCacheData(const std::string& slug) const;
    bool HasCategoriesResponseCacheData(const std::string& slug) const;
    void ResetCachedResponseData() { _categoriesCachedResponses.clear(); }

    // --- Lists
    std::optional<std::vector<AchievementPtr>> GetAchievements(const std::string& slug);
    std::vector<AchievementPtr> GetFilteredAchievements(const std::string& slug);
    std::optional<std::vector<CategoryPtr>> GetCategories(const std::string& slug);
    std::vector<CategoryPtr> GetFilteredCategories(const std::string& slug);
    void CountAchievementData(const std::vector<AchievementPtr>& list);
    void CountFilteredCategories(const std::vector<CategoryPtr>& list);
    static bool Passes(UiFilterTypes filter, const Achievement& achievement);
    static bool Passes(UiFilterTypes filter, const Category& category);

    // --- Backend calls
    void RequestUserOverview(std::function<void(const core::network::RequestError&)> onError);
    void RequestUserCategory(const std::string& slug);
    void RequestUserSummary();
    void RequestUserRewardsCollect(const Achievement& achievement);
    void RequestShopData();
    void PurchaseShopItem(std::int64_t id);

    // --- Answers, as the requests' callbacks apply them
    void OnUserOverview(const UserOverviewResponse* answer);
    void OnUserCategory(const UserCategoryResponse* answer);
    void OnRewardsCollect(const UserRewardsCollectResponse* answer);
    void OnUserSummary(const UserSummaryResponse* answer);
    void OnShopData(const ShopDataResponse* answer);
    void OnShopPurchase(const ShopPurchaseResponse* answer);

    // --- Gem shop
    void SetShopItem(const std::optional<ShopItem>& item);
    void SetShopData(const ShopData& data, bool overwrite);
    bool HasShopData() const { return _shopData.has_value(); }
    const std::optional<Achievements::ShopData>& ShopData() const { return _shopData; }
    // The offer's end (Unix ms) lies strictly after the server time's second.
    bool HasValidShopData() const;

    std::optional<UserOverviewResponse::DataResponse> UserOverviewData;
    User UserData;

    platform::engine::Event<> ShopDataReceived;
    platform::engine::Event<const ShopItem&> ShopDataItemUpdate;
    platform::engine::Event<const ShopItem&> ShopPurchasedItem;
    platform::engine::Event<> UserOverviewDataReceived;
    platform::engine::Event<const std::string&> UserCategoryDataReceived;
    platform::engine::Event<> UserDataUpdated;
    platform::engine::Event<DataUpdateActionType, const AchievementPtr&> AchievementDataUpdateEvent;
    platform::engine::Event<DataUpdateActionType, const CategoryPtr&> CategoryDataUpdateEvent;

private:
    void RaiseFilterUpdate() const;

    std::map<std::string, AchievementPtr> _achievementData;
    std::map<std::string, CategoryPtr> _categoryData;
    std::vector<UiFilterTypes> _activeFilterTypes;
    UiSortTypes _activeSortType = UiSortTypes::Default;
    std::map<std::string, UserCategoryResponse::DataResponse> _categoriesCachedResponses;
    FocusedCategoryTypes _focusedCategoryType = FocusedCategoryTypes::GamesGeneral;
    std::optional<Achievements::ShopData> _shopData;
    int _amountAvailableRewards = 0;
    int _amountInProgress = 0;
    int _amountUnlocked = 0;
    int _amountNotStarted = 0;
    std::function<void()> _filterUpdate;
    platform::engine::WeakFactory<AchievementsDataController> _weak{this};
};

}  // namespace features::profile::Achievements
