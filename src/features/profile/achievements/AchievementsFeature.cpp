/*
 * Connects the achievements store to the rest of the app: teasers, scenes, popups, notifications,
 * tracking and UI events. Initialisation creates the data controller, asks for the overview and
 * then turns the controller's record updates into dirty marks on the feature. Scene, popup, level,
 * time and tracking calls first try a hook from the installed Services and otherwise fall back to
 * the running managers, doing nothing or giving zero when a needed manager is absent. Area slugs
 * and focus types are converted at the end, where texts of the form "area:sub" are split.
 */
#include "features/profile/achievements/AchievementsFeature.h"

#include <array>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/scenes/Notification.h"
#include "core/scenes/ScenesManager.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/FinishedParser.h"
#include "features/profile/achievements/ProfileCardPlacement.h"
#include "features/profile/achievements/UnlockAchievementNotification.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "platform/engine/Ref.h"
#include "services/tracking/KpiManager.h"

namespace features::profile::Achievements {

namespace {

using foundation::Log;
constexpr std::string_view AchievementsFeatureLogTag = LogChannelName;

// Indexed by the numeric value of FocusedCategoryTypes, so the order must match that enum:
// SlotMaster is 4 and gives "games-specific".
constexpr std::array<std::string_view, 5> AreaSlugs = {"games-general", "features", "general",
                                                       "main", "games-specific"};

// Built on first use, so hooks can be installed before any Feature exists. All instances share
// this one set.
Feature::Services& Installed() {
    static Feature::Services services;
    return services;
}

// Zero stands for "no level known" when neither a hook nor a data manager is there, which keeps
// the main scene shut for any activation level above zero.
int Level() {
    if (const auto& level = Installed().level) {
        return level();
    }
    auto* data = core::data::DataManager::Running();
    return data ? data->User().Level() : 0;
}

// An empty text counts as blank too, because the search then finds nothing and returns npos.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

// Replaces the whole set: a hook left empty in the new Services goes back to its fallback, even if
// it was set before.
void Feature::SetServices(Services services) {
    Installed() = std::move(services);
}

const Feature::Services& Feature::GetServices() {
    return Installed();
}

// The hook's value is returned unconverted, so it must already be in Unix seconds, unlike the
// offer's end, which is in milliseconds.
std::int64_t Feature::ServerTimeSeconds() {
    if (const auto& serverTime = Installed().serverTime) {
        return serverTime();
    }
    return foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
}

Feature::Feature() = default;
Feature::~Feature() = default;

// The controller has to exist before the request and the two subscriptions below, which all go
// through it. Nothing here awaits; the co_return at the end is what makes the body a coroutine.
platform::engine::Task<void> Feature::InitializeAsync() {
    const platform::engine::Ref<Feature> self(this);
    _dataController = std::make_unique<AchievementsDataController>([self] {
        if (auto* feature = self.Get()) {
            feature->FireUiActionEvent(UiActionTypes::FilterUpdate);
        }
    });
    // The feature teaser stands from the start; a refused overview takes it away again.
    AddTeaser();
    // Only status 403 takes the teaser away. Any other error, such as a 500, leaves it standing,
    // and an answer that finds the feature gone is dropped.
    _dataController->RequestUserOverview([self](const core::network::RequestError& error) {
        auto* feature = self.Get();
        if (!feature || error.ErrorStatusCode != 403) {
            return;
        }
        Log::Warning("Achievements overview refused (403): the teasers are removed",
                     AchievementsFeatureLogTag);
        if (const auto& remove = Installed().removeTeasers) {
            remove();
        } else {
            feature->RemoveTeaser();
        }
    });
    // This handler and the next capture the raw this pointer, so their subscriptions are kept in
    // members and released in OnDestroy.
    _achievementUpdates = _dataController->AchievementDataUpdateEvent.SubscribeScoped(
        [this](AchievementsDataController::DataUpdateActionType, const AchievementPtr&) {
            SetDirty();
        });
    _categoryUpdates = _dataController->CategoryDataUpdateEvent.SubscribeScoped(
        [this](AchievementsDataController::DataUpdateActionType, const CategoryPtr&) {
            SetDirty();
        });
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        _profileCards = ProfileCardPlacement::Follow(*scenes);
    }
    ListenToPush(std::string(SocketKey),
                 [parser = FinishedParser(self)](const auto& message) mutable {
                     parser.ParseMessage(message);
                 });
    co_return;
}

// The feature's own subscriptions end before the base teardown, so no record update can mark a
// feature dirty that is already being taken down.
void Feature::OnDestroy() {
    _achievementUpdates.Reset();
    _categoryUpdates.Reset();
    _profileCards.Reset();
    BaseFeature<Feature>::OnDestroy();
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(FeatureTeaserAddress));
}

// Before initialisation there is no controller, which counts as nothing to notify.
bool Feature::HasUserNotification() const {
    return _dataController && _dataController->HasUpdate();
}

void Feature::HandleReward(std::string& key, core::data::SerializedReward& /*reward*/) {
    core::data::RewardHelper::RemapKey(key, "achievementpoints", AchievementRewardSlug);
    core::data::RewardHelper::RemapKey(key, "gem", GemsRewardSlug);
}

void Feature::OpenMainScene(const std::string& /*parameter*/) {
    // The activation level itself is enough: with 20 required, level 19 returns and level 20
    // opens. ShowOverlay has no such check, so direct callers bypass it.
    if (Level() < ActivateLevel()) {
        return;
    }
    ShowOverlay(nullptr);
}

void Feature::ShowOverlay(const AchievementPtr& achievement) {
    foundation::SceneParameter parameter(std::string(AchievementDataKey), achievement);
    if (const auto& show = Installed().showOverlayScene) {
        show(std::string(MainScene), std::move(parameter));
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainScene), std::move(parameter));
    }
}

bool Feature::IsOverlayVisible() const {
    if (const auto& open = Installed().isSceneOpen) {
        return open(std::string(MainScene));
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    return scenes && scenes->IsSceneOpen(MainScene);
}

void Feature::ShowPopup(std::string_view address,
                        std::optional<foundation::SceneParameter> parameter) {
    // Decided once for both routes: a popup becomes a child of the overlay while that is open, and
    // stands alone otherwise. The hook receives the decision as its second argument.
    const bool asChild = IsOverlayVisible();
    if (const auto& show = Installed().showPopup) {
        show(std::string(address), asChild, std::move(parameter));
        return;
    }
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    if (asChild) {
        scenes->ShowPopupChildScene(std::string(address), MainScene, std::move(parameter));
    } else {
        scenes->ShowPopupScene(std::string(address), std::move(parameter));
    }
}

void Feature::ShowHelpPopUp() {
    ShowPopup(HelpScene, std::nullopt);
}

void Feature::ShowSortPopUp() {
    ShowPopup(SortScene, std::nullopt);
}

void Feature::ShowFilterPopUp() {
    ShowPopup(FilterScene, std::nullopt);
}

void Feature::ShowShopPopUp() {
    ShowPopup(ShopPopupScene, std::nullopt);
}

void Feature::ShowCollectPopup(const AchievementPtr& achievement) {
    ShowPopup(CollectScene,
              foundation::SceneParameter(std::string(AchievementDataKey), achievement));
}

void Feature::ShowInfoPopup(const AchievementPtr& achievement) {
    ShowPopup(InfoPopupScene,
              foundation::SceneParameter(std::string(AchievementDataKey), achievement));
}

// Does not go through ShowPopup, because this popup is never attached to the overlay, even when
// the overlay is open.
void Feature::ShowShopHelpPopup() {
    if (const auto& show = Installed().showPopup) {
        show(std::string(ShopHelpScene), false, std::nullopt);
    } else if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowPopupScene(std::string(ShopHelpScene));
    }
}

void Feature::ShowUnlockNotification(const AchievementPtr& achievement) {
    if (!achievement) {
        return;
    }
    auto toast = std::make_shared<UnlockAchievementNotification>(achievement);
    if (const auto& show = Installed().showNotification) {
        show(std::move(toast));
    } else if (auto* notifications = core::scenes::Notification::Running()) {
        notifications->ShowNotification(std::move(toast));
    }
}

void Feature::TrackUnlock(const Achievement& achievement) {
    // The feature's own hook wins over the data manager's; with neither, no event is sent.
    const auto& track =
        Installed().track ? Installed().track : core::data::DataManager::Services().track;
    if (!track) {
        return;
    }
    core::app::TrackingParameters parameters;
    // An achievement without a dictionary id is still tracked, just without the parameter.
    if (const auto id = achievement.AchievementDictId(); !id.empty()) {
        parameters.emplace_back("achievement_id", id);
    }
    using services::tracking::KpiManager;
    track(KpiManager::KpiEventName(KpiManager::KpiEvent::UnlockAchievement), parameters);
}

void Feature::FireOnRunning(UiActionTypes type) {
    if (auto* feature = Instance()) {
        feature->FireUiActionEvent(type);
    }
}

void Feature::FireUiActionEvent(UiActionTypes type) {
    UiActionEvent.Raise(type);
}

void Feature::FireSwitchCategoryBySlug(const std::string& slug) {
    SwitchCategoryBySlug.Raise(slug);
}

void Feature::UpdateListAction() {
    Log::Print("Feature - UpdateListAction", AchievementsFeatureLogTag);
    UpdateList.Raise();
}

void Feature::SetFocusedCategoryType(FocusedCategoryTypes type) {
    if (!_dataController) {
        return;
    }
    // Choosing the area already in focus acts as a back press and keeps the filters. As the
    // controller starts on GamesGeneral, picking that area first takes this path.
    if (type == _dataController->GetFocusedCategoryType()) {
        FireUiActionEvent(UiActionTypes::PressBackButton);
        return;
    }
    Log::Print("SetFocusedCategoryType: " + GetCategorySlugByType(type), AchievementsFeatureLogTag);
    // Filters belong to the area being left. Both UI events follow the change of focus, so
    // listeners that read the controller find the new area.
    _dataController->ResetFilters();
    _dataController->SetFocusedCategoryType(type);
    FireUiActionEvent(UiActionTypes::InteractSideBar);
    FireUiActionEvent(UiActionTypes::HideBackButton);
}

int Feature::GetFilterAmount(UiFilterTypes filter) const {
    return _dataController ? _dataController->GetFilterAmount(filter) : 0;
}

// The start-up area returns to Main, which differs from the controller's initial focus,
// GamesGeneral.
void Feature::ResetStartUpData() {
    StartUpCategory = FocusedCategoryTypes::Main;
    StartUpSubCategory.clear();
    StartUpAchievement.clear();
    StartUpGameSlug.clear();
}

// Normalises only texts with a prefix: "feature:abc" gives "features" and "xyz:abc" gives "main",
// while "feature", ":abc" and blank texts come back unchanged.
std::string Feature::GetCategorySlugFromString(const std::string& text) {
    if (IsBlank(text)) {
        return text;
    }
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        return text;
    }
    // This function and GetCategoryTypeBySlug call each other. The recursion ends after one round
    // because the part before the first colon contains no colon itself.
    return GetCategorySlugByType(GetCategoryTypeBySlug(text.substr(0, colon)));
}

// Splits at the first colon only, so "features:a:b" gives "a:b". No colon, a leading colon or
// nothing after the colon gives an empty string.
std::string Feature::GetSubCategorySlugFromString(const std::string& text) {
    const auto colon = text.find(':');
    return colon == std::string::npos || colon == 0 ? std::string() : text.substr(colon + 1);
}

// Takes plain slugs as well as "area:sub" texts, in singular or plural spelling where both are
// listed. Blank and unknown texts end up as Main.
Feature::FocusedCategoryTypes Feature::GetCategoryTypeBySlug(const std::string& text) {
    const std::string slug = GetCategorySlugFromString(text);
    if (slug == "games-general" || slug == "game-general") {
        return FocusedCategoryTypes::GamesGeneral;
    }
    if (slug == "features" || slug == "feature") {
        return FocusedCategoryTypes::Features;
    }
    if (slug == "general") {
        return FocusedCategoryTypes::General;
    }
    if (slug == "games-specific" || slug == "game-specific") {
        return FocusedCategoryTypes::SlotMaster;
    }
    return FocusedCategoryTypes::Main;
}

std::string Feature::GetCategorySlugByType(FocusedCategoryTypes type) {
    // A negative value would turn into a huge index here, so the one upper bound check covers both
    // ends and falls back to "main".
    const auto index = static_cast<std::size_t>(type);
    return std::string(index < AreaSlugs.size() ? AreaSlugs[index] : "main");
}

}  // namespace features::profile::Achievements
