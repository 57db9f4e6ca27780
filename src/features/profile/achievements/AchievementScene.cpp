/*
 * Turns the parameter the scene is opened with into the feature's start-up values, and clears the
 * controller's cached responses and filters on closing. Opened without an achievement, it stops
 * after the reset and fires no category switch.
 */
#include "features/profile/achievements/AchievementScene.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "foundation/Log.h"
#include "foundation/extensions/TypedReads.h"

namespace features::profile::Achievements {

void AchievementScene::Initialize(const core::scenes::SceneParameter& parameter) {
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    if (auto* controller = feature->DataController()) {
        _overview = controller->UserOverviewDataReceived.SubscribeScoped([] {});
    }
    // Has to come before the assignments below, or it would wipe them.
    feature->ResetStartUpData();
    AchievementPtr achievement;
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::AchievementDataKey,
                                                     achievement) ||
        !achievement) {
        return;
    }
    // Main and sub-category are both cut from the one CategorySlug. Achievement, game and
    // sub-category are copied only when not empty; otherwise the reset state stands.
    const std::string mainSlug = Feature::GetCategorySlugFromString(achievement->CategorySlug);
    const std::string subSlug = Feature::GetSubCategorySlugFromString(achievement->CategorySlug);
    feature->StartUpCategory = Feature::GetCategoryTypeBySlug(mainSlug);
    if (!achievement->AchievementSlug.empty()) {
        feature->StartUpAchievement = achievement->AchievementSlug;
    }
    if (!achievement->GameSlug.empty()) {
        feature->StartUpGameSlug = achievement->GameSlug;
    }
    if (!subSlug.empty()) {
        feature->StartUpSubCategory = subSlug;
    }
    // Fired last, so that whatever reacts to the switch finds the start-up values already in
    // place.
    feature->FireSwitchCategoryBySlug(mainSlug);
}

void AchievementScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    if (auto* feature = Feature::Instance()) {
        if (auto* controller = feature->DataController()) {
            controller->ResetCachedResponseData();
            controller->ResetFilters();
        }
    }
    _overview.Reset();
}

void AchievementScene::ShowShop() {
    foundation::Log::Print("Achievement - ShowShop Popup", LogChannelName);
    if (auto* feature = Feature::Instance()) {
        feature->ShowShopPopUp();
    }
}

}  // namespace features::profile::Achievements
