// The mailbox's action table: (action, parameters, play scene active?, feature present?) ->
// the calls made (popup closed, main scene opened with its text, game played with its event,
// offer triggered), and the default action for unknown names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/feature/BaseFeature.h"
#include "core/feature/FeatureServices.h"
#include "core/feature/TeaserActionsManager.h"
#include "features/social/mailbox/MailboxActionsManager.h"
#include "foundation/Log.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"

namespace mailboxtest {
namespace {

namespace Mailbox = features::social::Mailbox;
using Mailbox::MailboxActionsManager;

// Points at the running fixture's recorded list, because AddComponent builds TargetFeature without
// arguments and so cannot hand it one. It is set only between the fixture's constructor and
// destructor, and OpenMainScene uses it unchecked.
std::vector<std::string>* calls = nullptr;

// A feature whose one visible effect is a line in the call list. The fixture adds a single
// component of this type and renames it for each case, so one object plays every feature the table
// needs.
class TargetFeature : public core::feature::BaseFeature<TargetFeature> {
public:
    // The brackets make an empty parameter visible: clubs opened without a text gives "open clubs
    // []", while profile opened with its category gives "open profile [stats]".
    void OpenMainScene(const std::string& parameter) override {
        calls->push_back("open " + FeatureName() + " [" + parameter + "]");
    }

protected:
    // Finishes at once, so start-up never waits on this component.
    platform::engine::Task<void> InitializeAsync() override { co_return; }
};

class MailboxActionsManagerTest : public ::testing::Test {
protected:
    MailboxActionsManagerTest() {
        calls = &recorded;
        // SetSink hands back the sink it replaces, which the destructor reinstalls. The lambda
        // holds this, so it must not stay installed longer than the fixture.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
        foundation::LogSettings settings;
        settings.tags = {"eventsystem"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"eventsystem"}});
        // Kept twice over: this member is what the destructor restores, and the local copy below
        // changes only the feature list, so the other services keep working as before.
        previousFeatures = core::feature::Services();
        target = &loop.Scenes().ActiveScene().CreateObject("Target").AddComponent<TargetFeature>();
        auto features = previousFeatures;
        // The list is built on each call from the target member, so a lookup sees the component
        // under whatever name the current case gave it.
        features.features = [this] { return std::vector<core::feature::IFeature*>{target}; };
        core::feature::SetServices(std::move(features));
        core::feature::TeaserActionServices services;
        services.closeCurrentPopupScene = [this] { recorded.push_back("close popup"); };
        // Read when the action asks, not when the service is installed, which lets each case
        // switch the flag without setting the services again.
        services.isPlaySceneActive = [this] { return playSceneActive; };
        services.showGameTeaser = [this](core::feature::BaseTeaserable& feature) {
            recorded.push_back("game teaser " +
                               dynamic_cast<TargetFeature&>(feature).FeatureName());
        };
        // The event may be null, when the last game is started without one. The two forms are
        // recorded differently, "play last" and "play last with derby", so a lost event shows up
        // as a failure.
        services.playLastGame = [this](core::feature::BaseTeaserable* event) {
            recorded.push_back(
                "play last" +
                (event ? " with " + dynamic_cast<TargetFeature&>(*event).FeatureName() : ""));
        };
        services.playGame = [this](const std::string& slug) {
            recorded.push_back("play " + slug);
            return true;
        };
        // Records zone and action beside the slug, so the table also pins the fixed values the
        // action adds: slug "gold" comes out as "offer gold mailbox click".
        services.triggerOffer = [this](const std::string& slug, const std::string& zone,
                                       const std::string& action) {
            recorded.push_back("offer " + slug + " " + zone + " " + action);
        };
        core::feature::TeaserActionsManager::SetServices(std::move(services));
    }
    // Each service and sink installed by the constructor is global and captures this, so all are
    // replaced before the members they use are destroyed. Skipping one would leave a dangling
    // callback for the next test.
    ~MailboxActionsManagerTest() override {
        core::feature::TeaserActionsManager::SetServices({});
        core::feature::SetServices(previousFeatures);
        calls = nullptr;
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
    }
    // Matches part of a line, so whatever the logger puts around the text does not matter.
    bool Logged(const std::string& fragment) const {
        for (const auto& line : lines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Declared before loop, which is built from it; members are initialised in declaration order,
    // so swapping the two would hand the loop a clock that does not exist yet.
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    core::feature::FeatureServices previousFeatures;
    // Not owned: the component belongs to the "Target" object in the loop's active scene.
    TargetFeature* target = nullptr;
    bool playSceneActive = false;
    std::vector<std::string> recorded;
    std::vector<std::string> lines;
    platform::engine::PlatformLog::Sink previousSink;
};

TEST_F(MailboxActionsManagerTest, EachActionMakesItsCalls) {
    // featureName is the name the only registered feature carries during the case. Where it is
    // "x", no feature id in the table matches it.
    struct Case {
        const char* action;
        const char* parameters;
        bool playScene;
        const char* featureName;
        std::vector<std::string> calls;
    };
    // The id's prefix picks the route, and matching is case-sensitive: "Feature-Clubs" makes no
    // call. A missing feature behaves differently by prefix: "feature-league" still closes the
    // popup, whereas "event-competitions2-derby" without a derby feature does nothing. With derby
    // present, an active play scene gives the game teaser, otherwise the last game is started with
    // the event. An absent or empty slug makes no call.
    const Case cases[] = {
        {"start_last_game", "{}", false, "x", {"play last"}},
        {"start_game", R"({"slug": "lucky-sevens"})", false, "x", {"play lucky-sevens"}},
        {"start_game", "{}", false, "x", {}},
        {"trigger-offer",
         R"({"slug": "gold"})",
         false,
         "x",
         {"close popup", "offer gold mailbox click"}},
        {"trigger-offer", R"({"slug": ""})", false, "x", {}},
        {"open-feature-or-event",
         R"({"id": "feature-profile", "category": "stats"})",
         false,
         "profile",
         {"close popup", "open profile [stats]"}},
        {"open-feature-or-event",
         R"({"id": "feature-clubs", "category": "stats"})",
         false,
         "clubs",
         {"close popup", "open clubs []"}},
        {"open-feature-or-event",
         R"({"id": "event-dbc-event", "category": "day"})",
         false,
         "daily-bonus-calendar2",
         {"close popup", "open daily-bonus-calendar2 [day]"}},
        {"open-feature-or-event", R"({"id": "feature-league"})", false, "clubs", {"close popup"}},
        {"open-feature-or-event",
         R"({"id": "event-competitions2-derby"})",
         true,
         "derby",
         {"close popup", "game teaser derby"}},
        {"open-feature-or-event",
         R"({"id": "event-competitions2-derby"})",
         false,
         "derby",
         {"close popup", "play last with derby"}},
        {"open-feature-or-event", R"({"id": "event-competitions2-derby"})", false, "clubs", {}},
        {"open-feature-or-event",
         R"({"id": "event-bingo2"})",
         true,
         "x",
         {"close popup", "play last"}},
        {"open-feature-or-event", R"({"id": "event-match-three-sale"})", false, "x", {}},
        {"open-feature-or-event", R"({"id": "Feature-Clubs"})", false, "clubs", {}},
        {"open-feature-or-event", R"({"category": "x"})", false, "clubs", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.parameters);
        // All rows share one fixture, so calls left over from the previous row would be counted
        // against this one.
        recorded.clear();
        playSceneActive = c.playScene;
        target->featureName = c.featureName;
        MailboxActionsManager::GetAction(c.action)(foundation::json::Value::Parse(c.parameters));
        // Compares the whole list, so the order counts (the popup closes before anything opens)
        // and any extra call fails the case.
        EXPECT_EQ(recorded, c.calls);
    }
}

TEST_F(MailboxActionsManagerTest, AnUnknownNameRunsTheDefaultAction) {
    EXPECT_EQ(MailboxActionsManager::AllActionKeys(),
              (std::vector<std::string>{"no_action", "start_last_game", "start_game",
                                        "trigger-offer", "open-feature-or-event"}));
    // The lookup must return something callable even for a name outside the table. The call is
    // made with an empty object, and the two log lines below show that the default action was
    // reached instead of nothing happening.
    MailboxActionsManager::GetAction("fly-away")(foundation::json::Value::Object());
    EXPECT_TRUE(recorded.empty());
    EXPECT_TRUE(Logged("Teaser action (fly-away) not defined, binding to default action"));
    EXPECT_TRUE(Logged("Default Action does nothing..."));
}

}  // namespace
}  // namespace mailboxtest
