/*
 * Takes the player onto the roadmap and from a milestone on to the feature it advertises. Start-up
 * builds the data controller, whose answers then decide whether a teaser is offered, and the
 * level-up check asks that same controller whether to open the road. A slug is matched against the
 * features that can be opened, then against the table of those that cannot. Until initialisation
 * has created the controller, the level-up check and the teaser both come up empty instead of
 * failing.
 */
#include "features/progression/levelroadmap/LevelRoadmapFeature.h"

#include <array>
#include <utility>

#include "core/scenes/ILobbyScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusFeature.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Feature.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/progression/levelroadmap/LevelRoadmapLogChannel.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Ref.h"

namespace features::progression::LevelRoadmap {

namespace {

// Milestone slugs of the features the roadmap does not open yet, and those features.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> MissingFeatures{{
    {"piggy-bank", "piggy bank"},
    {"symbols", "card collection"},
    {"treasure-hunt", "task chest"},
    {"journey3", "journey"},
    {"journey3-new-map", "journey"},
    {"clubs", "clubs"},
    {"league2", "league"},
    {"personal-rudevavs", "personal rudevav"},
}};

// Looks the manager and the lobby up afresh on each call, because the delayed call runs a second
// later, when the lobby may not be there; then nothing scrolls.
void ScrollLobby() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (auto* lobby = scenes ? scenes->LobbyScene() : nullptr) {
        lobby->ScrollToCategory(std::string(Feature::LobbyCategory));
    }
}

}  // namespace

void Feature::OpenRoadmap() {
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(MainSceneAddress));
    }
}

void Feature::OpenMainScene(const std::string&) {
    OpenRoadmap();
}

void Feature::OnLevelUpCheck() {
    if (_dataController && _dataController->IsMilestoneLevel()) {
        OpenRoadmap();
    }
}

void Feature::OpenFeatureBySlug(const std::string& slug) {
    if (slug == "magic-wheel") {
        if (auto* wheel = bonuses::MagicBonusWheel::Feature::Instance()) {
            wheel->OpenMainLayer();
        }
    } else if (slug == "daily-login-bonus") {
        // Having an instance is not enough: a second version that has no response data yet falls
        // through to the first, and with neither present nothing opens.
        auto* second = bonuses::DailyLoginBonusV2::Feature::Instance();
        if (second && second->HasResponseData()) {
            second->OpenMainScene();
        } else if (auto* first = bonuses::DailyLoginBonus::Feature::Instance()) {
            first->OpenMainLayer(true);
        }
    } else if (slug == "trophy-shop") {
        if (auto* shop = TrophyShop::Feature::Instance()) {
            shop->OpenMainScene("");
        }
    } else if (slug == "joker-rudevav" || slug == "extra-rudevavs") {
        OpenLobbyCategory();
    } else {
        for (const auto& [missing, feature] : MissingFeatures) {
            if (slug == missing) {
                foundation::Log::Warning("OpenFeatureBySlug - " + slug +
                                             ": the roadmap does not open the " +
                                             std::string(feature) + " yet",
                                         LogChannelName);
            }
        }
    }
}

void Feature::OpenLobbyCategory() {
    auto* scenes = core::scenes::ScenesManager::Running();
    if (!scenes) {
        return;
    }
    // Read before the overlay is closed, so the choice between scrolling now and travelling first
    // rests on where the player was when tapping.
    const bool inLobby = scenes->IsLobbySceneActive();
    scenes->CloseCurrentOverlayScene(false);
    if (inLobby) {
        ScrollLobby();
        return;
    }
    scenes->GoToLobbyScene();
    // The scroll waits for the lobby to come up, since a call made right after GoToLobbyScene
    // could find no lobby to scroll.
    foundation::ExtensionMethods::DelayAction(*this, &ScrollLobby, LobbyScrollDelay);
}

std::optional<core::feature::TeaserList> Feature::GetFeatureTeaser() {
    if (!_dataController || !_dataController->IsRoadmapActive()) {
        return std::nullopt;
    }
    return CreateTeaserList(core::feature::TeaserType::Feature, std::string(TeaserAddress));
}

platform::engine::Task<void> Feature::InitializeAsync() {
    _dataController = std::make_unique<LevelRoadmapDataController>();
    const platform::engine::Ref<Feature> self(this);
    // Subscribed before the first request so that its answer cannot be missed. The flag lives in
    // the lambda and starts false, so only a change refreshes: answers of active, active, inactive
    // refresh on the first and the third.
    _dataController->GetDataReceived.Subscribe([self, active = false]() mutable {
        auto* feature = self.Get();
        if (!feature) {
            return;
        }
        // The teaser lists follow the latest answer.
        const bool now = feature->_dataController->IsRoadmapActive();
        if (now != active) {
            active = now;
            feature->RefreshTeaser();
        }
    });
    _dataController->RequestGet();
    AddTeaser();
    co_return;
}

}  // namespace features::progression::LevelRoadmap
