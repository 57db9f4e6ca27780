/*
 * Runs the achievements feature and the trophy shop in a scene without a backend or a user
 * interface. The constructor installs hooks that write into the fixture's plain members, then
 * creates both components and runs one frame. A test calls Initialize first, which lets the
 * start-up request go out and answers it, and then drives the data controller through
 * LoadCategory, Reply and Push. Hooks read their inputs, such as level and server time, when they
 * are called, so a test may change these members at any point. The hooks hold a pointer to the
 * fixture and are therefore removed in its destructor.
 */
#pragma once
// The achievements' test world: the feature (and the trophy shop's gem balance) on a manual
// clock, its requests answered by the test, and its hooks recording what it opens, shows and
// tracks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/network/ApiFixture.h"
#include "core/scenes/Notification.h"
#include "features/profile/achievements/AchievementsDataController.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/FinishedParser.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/extensions/TypedReads.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"

namespace achievementstest {

namespace Achievements = features::profile::Achievements;
namespace TrophyShop = features::progression::TrophyShop;
using Achievements::AchievementPtr;
using Achievements::AchievementsDataController;
using Achievements::Feature;
using Action = AchievementsDataController::DataUpdateActionType;
using Filter = AchievementsDataController::UiFilterTypes;
using Sort = AchievementsDataController::UiSortTypes;
namespace json = foundation::json;

// An achievement record as JSON: slug, category, game and extra members.
inline std::string Record(const std::string& slug, const std::string& category,
                          const std::string& extra = "", const std::string& game = "") {
    // The parts are pasted in without escaping, so a slug must not contain quotes or backslashes.
    // The extra text is one or more complete members without a leading comma. Record("a", "b")
    // gives {"achievementSlug": "a", "categorySlug": "b", "gameSlug": ""}.
    return R"({"achievementSlug": ")" + slug + R"(", "categorySlug": ")" + category +
           R"(", "gameSlug": ")" + game + "\"" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Points and stages of a category as JSON.
inline std::string CategoryRecord(const std::string& slug, const std::string& extra = "") {
    // With "features" and the extra text "topLevel": true this gives {"categorySlug": "features",
    // "topLevel": true}.
    return R"({"categorySlug": ")" + slug + "\"" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Joins entries that are already JSON; they are neither quoted nor checked. No entries give "[]".
inline std::string List(const std::vector<std::string>& entries) {
    std::string list = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The comma goes before an entry, except the first, so the list has no trailing comma,
        // which JSON forbids.
        list += (i ? "," : "") + entries[i];
    }
    return list + "]";
}

// Rank 3 matters to the gem shop tests: an item that needs rank 4 is locked for this user. The
// categories come without achievements; a test adds those with LoadCategory.
constexpr const char* Overview = R"({"status": 200, "data": {
    "user": {"userId": "u1", "rank": 3, "rankNext": 4, "rankNextPoints": 2000,
             "achievementPoints": 1200},
    "categories": [{"categorySlug": "games-general", "topLevel": true},
                   {"categorySlug": "features", "topLevel": true}],
    "hotTopics": []}})";

// One call of the overlay or popup hook. The achievement is null if the call had no parameter or
// the parameter held none under the feature's key.
struct Shown {
    std::string address;
    bool asChild = false;
    AchievementPtr achievement;
};

class AchievementsTest : public apitest::ApiTest {
protected:
    AchievementsTest() {
        foundation::LogSettings logSettings;
        logSettings.tags = {"mapi", "achievements"};
        foundation::Log::SetLogSettings(logSettings);
        foundation::Log::SetLogTags(
            {foundation::LogTag{"mapi"}, foundation::LogTag{"achievements"}});
        Feature::Services services;
        // The level is read through the captured pointer at call time, so a later change of the
        // member reaches the feature.
        services.level = [this] { return level; };
        services.showOverlayScene = [this](const std::string& address,
                                           foundation::SceneParameter parameter) {
            shown.push_back({address, false, Parameter(parameter)});
        };
        services.showPopup = [this](const std::string& address, bool asChild,
                                    std::optional<foundation::SceneParameter> parameter) {
            // A popup may come without a parameter; that is recorded as a null achievement and not
            // dropped.
            shown.push_back({address, asChild, parameter ? Parameter(*parameter) : nullptr});
        };
        services.isSceneOpen = [this](const std::string& address) {
            return overlayOpen && address == Feature::MainScene;
        };
        services.showNotification = [this](std::shared_ptr<core::scenes::NotificationBase> t) {
            toasts.push_back(std::move(t));
        };
        services.track = [this](std::string_view event, const core::app::TrackingParameters& p) {
            // The view is copied into a string because its text need not outlive the call. Both
            // vectors grow together, so entry i of one belongs to entry i of the other.
            tracked.push_back(std::string(event));
            trackedParameters.push_back(p);
        };
        services.serverTime = [this] { return serverSeconds; };
        services.removeTeasers = [this] { ++teaserRemovals; };
        // Installed before the components exist, so that the hooks are in place whichever of the
        // feature's callbacks asks for them first.
        Feature::SetServices(std::move(services));
        shop = &Scene().CreateObject("TrophyShop").AddComponent<TrophyShop::Feature>();
        feature = &Scene().CreateObject("Achievements").AddComponent<Feature>();
        feature->featureName = "achievements";
        loop.RunFrame();
    }
    // The services are static and their lambdas capture this fixture. Left installed, they would
    // point to a destroyed object once the next test begins.
    ~AchievementsTest() override { Feature::SetServices({}); }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // The result starts as null and stays null unless the lookup fills it.
    static AchievementPtr Parameter(const foundation::SceneParameter& parameter) {
        AchievementPtr achievement;
        foundation::ExtensionMethods::TryGetValueAs(parameter, Feature::AchievementDataKey,
                                                    achievement);
        return achievement;
    }

    // Initialises the feature; the overview gets this answer.
    void Initialize(const std::string& overview = Overview) {
        // Not waited for, because the request it sends is answered further down in this same
        // function; waiting here would never end.
        feature->InitializeOnStartUpAsync().Forget();
        loop.RunFrames(10);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_FALSE(sent.empty());
        ASSERT_EQ(sent.back().url, "https://api.test.invalid/achievements/user/overview");
        // The answer goes to the oldest open call, so the overview must be the only one in flight
        // at this point.
        AnswerJson(overview);
        loop.RunFrames(5);
    }
    AchievementsDataController& Controller() { return *feature->DataController(); }

    // Answers the oldest call in flight with this body and lets the frame run.
    void Reply(const std::string& body) {
        AnswerJson(body);
        loop.RunFrames(3);
    }
    // Requests the category and answers it with these achievements and sub-categories.
    void LoadCategory(const std::string& slug, const std::vector<std::string>& achievements,
                      const std::vector<std::string>& categories = {}) {
        // The request has to be in flight before Reply answers it, hence the frames in between.
        Controller().RequestUserCategory(slug);
        loop.RunFrames(3);
        Reply(R"({"status": 200, "data": {"category": )" + CategoryRecord(slug) +
              R"(, "achievements": )" + List(achievements) + R"(, "categories": )" +
              List(categories) + "}}");
    }
    void Push(const std::string& payload) {
        // Hands the message straight to the parser, with no socket involved. The payload is
        // inserted unquoted and must be a complete JSON value.
        Achievements::FinishedParser(platform::engine::Ref<Feature>(feature))
            .ParseMessage(json::Value::Parse(
                R"({"s": "", "target": "user", "type": "achievements", "payload": )" + payload +
                "}"));
    }
    // Counts answered and open calls alike since the test began. The whole URL is compared, so the
    // path has no leading slash.
    std::size_t Requests(const std::string& path) const {
        return static_cast<std::size_t>(std::count_if(sent.begin(), sent.end(), [&](const auto& r) {
            return r.url == "https://api.test.invalid/" + path;
        }));
    }

    int level = 10;
    bool overlayOpen = false;
    // In seconds; the offers' ends in the gem shop tests are in milliseconds. It stands still
    // while the loop runs, unless a test changes it.
    std::int64_t serverSeconds = 1'800'000'000;
    int teaserRemovals = 0;
    std::vector<Shown> shown;
    std::vector<std::shared_ptr<core::scenes::NotificationBase>> toasts;
    std::vector<std::string> tracked;
    std::vector<core::app::TrackingParameters> trackedParameters;
    // Both components belong to their scene objects; these pointers own nothing.
    TrophyShop::Feature* shop = nullptr;
    Feature* feature = nullptr;
};

}  // namespace achievementstest
