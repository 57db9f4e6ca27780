#pragma once
// Achievements::Feature: the achievements of the player (namespace
// features::profile::Achievements; log channel "achievements").
//
//   auto* feature = Achievements::Feature::Instance();
//   feature->DataController()->RequestUserCategory("features");
//   feature->OpenMainScene("");                    // the overlay, from the activation level on
//   auto s = feature->UiActionEvent.SubscribeScoped([](Feature::UiActionTypes type) { ... });
//
// Initialisation: the data controller, the overview (not awaited; an error with code 403
// removes the feature's teasers for the run), every record change marks the feature dirty, and
// the listener of "_user_achievements" (FinishedParser). HandleReward rewrites
// "achievementpoints" to "achievement-points" and "gem" to "gems".
//
// Area slugs, indexed by FocusedCategoryTypes: "games-general", "features", "general", "main",
// "games-specific". A compound category slug ("features:slots") names its area before the
// first ":".
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/KpiHook.h"
#include "core/feature/BaseFeature.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace core::scenes {
class NotificationBase;
}

namespace features::profile::Achievements {

class Feature : public core::feature::BaseFeature<Feature> {
public:
    using FocusedCategoryTypes = AchievementsDataController::FocusedCategoryTypes;
    using UiFilterTypes = AchievementsDataController::UiFilterTypes;
    enum class UiActionTypes {
        PressBackButton = 0,
        InteractSideBar = 1,
        FilterUpdate = 2,
        HideBackButton = 3,
        ShowBackButton = 4,
        ShowFilterButtons = 5,
        HideFilterButtons = 6
    };

    static constexpr std::string_view SocketKey = "_user_achievements";
    static constexpr std::string_view GemsRewardSlug = "gems";
    static constexpr std::string_view AchievementRewardSlug = "achievement-points";
    static constexpr std::string_view MainScene = "achievements/Scenes/AchievementScene";
    static constexpr std::string_view HelpScene = "achievements/Scenes/HelpScene";
    static constexpr std::string_view SortScene = "achievements/Scenes/SortScene";
    static constexpr std::string_view FilterScene = "achievements/Scenes/FilterScene";
    static constexpr std::string_view ShopPopupScene = "achievements/Scenes/ShopPopupScene";
    static constexpr std::string_view CollectScene = "achievements/Scenes/CollectAchievementScene";
    static constexpr std::string_view InfoPopupScene = "achievements/Scenes/InfoPopupScene";
    static constexpr std::string_view ShopHelpScene =
        "achievements/Scenes/AchievementShopHelpPopupScene";
    static constexpr std::string_view AchievementDataKey = "achievementData";
    static constexpr std::string_view FeatureTeaserAddress = "achievements/Prefabs/Feature Teaser";

    // What the feature reaches of the app; each hook's empty default is noted.
    struct Services {
        // The player's level. Empty: the running data manager's user (0 without one).
        std::function<int()> level;
        // ScenesManager::ShowOverlayScene keeping the history. Empty: the running manager's.
        std::function<void(const std::string& address, foundation::SceneParameter parameter)>
            showOverlayScene;
        // ScenesManager::ShowPopupChildScene under the overlay, or ShowPopupScene without a
        // parent. Empty: the running manager's.
        std::function<void(const std::string& address, bool asChild,
                           std::optional<foundation::SceneParameter> parameter)>
            showPopup;
        // ScenesManager::IsSceneOpen. Empty: the running manager's (false without one).
        std::function<bool(const std::string& address)> isSceneOpen;
        // Notification::ShowNotification. Empty: the running toast service's.
        std::function<void(std::shared_ptr<core::scenes::NotificationBase> toast)> showNotification;
        // KpiManager::Track by event name. Empty: the data manager's tracking hook.
        core::app::KpiHook track;
        // DataManager::ServerTime in Unix seconds. Empty: the running manager's.
        std::function<std::int64_t()> serverTime;
        // TeaserManager removal of this feature's teasers. Empty: RemoveTeaser.
        std::function<void()> removeTeasers;
    };
    static void SetServices(Services services);
    static const Services& GetServices();
    static std::int64_t ServerTimeSeconds();

    Feature();
    ~Feature() override;

    FocusedCategoryTypes StartUpCategory = FocusedCategoryTypes::Main;
    std::string StartUpSubCategory;
    std::string StartUpAchievement;
    std::string StartUpGameSlug;

    // Null until the feature initialised.
    AchievementsDataController* DataController() const { return _dataController.get(); }

    platform::engine::Event<> UpdateList;
    platform::engine::Event<UiActionTypes> UiActionEvent;
    platform::engine::Event<const std::string&> SwitchCategoryBySlug;

    std::optional<core::feature::TeaserList> GetFeatureTeaser() override;
    void HandleReward(std::string& key, core::data::SerializedReward& reward) override;
    void OpenMainScene(const std::string& parameter) override;
    bool HasUserNotification() const override;

    virtual void FireUiActionEvent(UiActionTypes type);
    // Fires on the running feature; nothing while none runs.
    static void FireOnRunning(UiActionTypes type);
    virtual void FireSwitchCategoryBySlug(const std::string& slug);
    virtual void UpdateListAction();

    void ShowOverlay(const AchievementPtr& achievement);
    bool IsOverlayVisible() const;
    void ShowHelpPopUp();
    void ShowSortPopUp();
    void ShowFilterPopUp();
    void ShowShopPopUp();
    void ShowCollectPopup(const AchievementPtr& achievement);
    void ShowInfoPopup(const AchievementPtr& achievement);
    void ShowShopHelpPopup();
    void ShowUnlockNotification(const AchievementPtr& achievement);
    // Tracks UnlockAchievement with "achievement_id" (when not empty).
    static void TrackUnlock(const Achievement& achievement);

    void SetFocusedCategoryType(FocusedCategoryTypes type);
    int GetFilterAmount(UiFilterTypes filter) const;
    void ResetStartUpData();

    static std::string GetCategorySlugFromString(const std::string& text);
    static std::string GetSubCategorySlugFromString(const std::string& text);
    static FocusedCategoryTypes GetCategoryTypeBySlug(const std::string& text);
    static std::string GetCategorySlugByType(FocusedCategoryTypes type);

protected:
    platform::engine::Task<void> InitializeAsync() override;
    void OnDestroy() override;

private:
    void ShowPopup(std::string_view address, std::optional<foundation::SceneParameter> parameter);

    std::unique_ptr<AchievementsDataController> _dataController;
    platform::engine::Subscription _achievementUpdates;
    platform::engine::Subscription _categoryUpdates;
    platform::engine::Subscription _profileCards;
};

}  // namespace features::profile::Achievements
