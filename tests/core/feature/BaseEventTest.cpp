/*
 * Feeds heartbeats to one timed event and checks what it then reports, logs and offers as teasers.
 * Beat swaps the event list in the fixture's heartbeat and raises the received signal; the event
 * picks an entry that IsEvent accepts and compares it with the one it runs. SampleEvent notes the
 * resulting activations and deactivations in a list the tests read back. Level and log capture are
 * shared through the fixture, so a test clears what earlier steps left before it compares.
 */
#include <string>
#include <vector>

#include "core/feature/FeatureFixture.h"

namespace featuretest {
namespace {

using Race = SampleEvent<1>;

// Start-up runs against a heartbeat without events, so a test begins with an event that is started
// but idle.
class EventTest : public FeatureTest {
protected:
    EventTest() : race(AddFeature<Race>("race")) { StartUp(race); }

    // Refers to a component owned by its scene object, so it must not be used once that object has
    // been destroyed.
    Race& race;
};

// The type "calendar" is refused by SampleEvent::IsEvent, so such an entry stands for a heartbeat
// that lists events but no race.
EventConfigResponseData Other(std::string slug) {
    EventConfigResponseData config(std::move(slug), "calendar");
    return config;
}

struct BeatCase {
    const char* label;
    std::vector<EventConfigResponseData> events;
    std::vector<std::string> calls;  // Activate / Deactivate of this heartbeat
    // Expected slug after the beat. No value also means inactive and not registered for teasers,
    // since the loop derives both from it.
    std::optional<std::string> slug;
};

// The rows are successive beats on the same event, so their order matters and a new row changes
// what the next one starts from. A new slug with equal times and data is no change: "race-2"
// causes no calls and the event still reports "race-1". Moving the end from 2000 to 3000 is one,
// so the old entry is deactivated before the new one is activated.
TEST_F(EventTest, SuccessiveHeartbeatsActivateAndDeactivate) {
    const BeatCase beats[] = {
        {"nothing listed", {Other("cal-1")}, {}, std::nullopt},
        {"new", {Other("cal-1"), Entry("race-1")}, {"activate race-1"}, "race-1"},
        {"unchanged", {Entry("race-1")}, {}, "race-1"},
        {"slug alone changed", {Entry("race-2")}, {}, "race-1"},
        {"changed end",
         {Entry("race-3", 3000)},
         {"deactivate race-1", "activate race-3"},
         "race-3"},
        {"changed teaser data",
         {Entry("race-3", 3000, R"({"_lobbyteaser": true})")},
         {"deactivate race-3", "activate race-3"},
         "race-3"},
        {"first of two matching",
         {Entry("race-3", 3000, R"({"_lobbyteaser": true})"), Entry("b")},
         {},
         "race-3"},
        {"ended", {Other("cal-1")}, {"deactivate race-3"}, std::nullopt},
        {"still ended", {}, {}, std::nullopt},
        {"again", {Entry("race-4")}, {"activate race-4"}, "race-4"},
    };
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.label);
        // Drops the calls of the previous beat but leaves the event's state alone.
        race.calls.clear();
        Beat(beat.events);
        EXPECT_EQ(race.calls, beat.calls);
        EXPECT_EQ(race.EventSlug(), beat.slug);
        EXPECT_EQ(race.IsActive(), beat.slug.has_value());
        EXPECT_EQ(teasers->IsRegistered(race), beat.slug.has_value());
    }
}

TEST_F(EventTest, EndedEntryLeavesNoDataBehind) {
    Beat({Entry("race-1", 5000)});
    EXPECT_EQ(race.EventType(), "race");
    EXPECT_EQ(race.OutputData()["goal"].AsInt64(), 5);
    EXPECT_EQ(race.EventEndTime(), foundation::UnixTime::ToDateTime(5000).ToLocalTime());
    EXPECT_EQ(race.EventStartTime(), foundation::UnixTime::ToDateTime(1000).ToLocalTime());
    Beat({});
    EXPECT_EQ(race.EventSlug(), std::nullopt);
    EXPECT_EQ(race.EventType(), std::nullopt);
    EXPECT_TRUE(race.OutputData().IsObject());
    EXPECT_EQ(race.OutputData().Size(), 0u);
    // Read before EventEndTime, so a clock that moves on between the two calls can't break the
    // comparison. An idle event reports an end no earlier than now.
    const auto now = foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime());
    EXPECT_LE(now.ToLocalTime().reading, race.EventEndTime().reading);
}

TEST_F(EventTest, UnreadableDataReadsAsEmptyObjects) {
    auto entry = Entry("race-1");
    entry.OutputDataAsJson = "not json";
    entry.SettingsDataAsJson = "[1, 2]";
    Beat({entry});
    EXPECT_TRUE(race.OutputData().IsObject());
    EXPECT_EQ(race.OutputData().Size(), 0u);
    EXPECT_TRUE(race.ParseSettingsData().IsObject());
}

// SampleEvent throws after the base class has deactivated. The exception must not leave Beat, and
// the message still needs the slug that EventSlug no longer returns afterwards.
TEST_F(EventTest, FailingDeactivationNamesTheOutgoingSlugAndTheEventGoesIdle) {
    Beat({Entry("race-1")});
    race.throwOnDeactivate = true;
    race.calls.clear();
    Beat({});
    EXPECT_EQ(race.calls, (std::vector<std::string>{"deactivate race-1"}));
    EXPECT_EQ(race.EventSlug(), std::nullopt);
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error),
              (std::vector<std::string>{"Event deactivation failed: race-1"}));
}

TEST_F(EventTest, LevelDoesNotStartAnEvent) {
    // Unlike a plain feature, the event holds no level subscription; without a listed entry even
    // level 50 leaves it idle.
    EXPECT_EQ(levelChanged.Count(), 0u);
    ChangeLevel(50);
    EXPECT_FALSE(race.IsActive());
}

TEST_F(EventTest, DestroyedEventLeavesNoHeartbeatSubscription) {
    EXPECT_EQ(heartbeatReceived.Count(), 1u);
    engine::Object::Destroy(race.GetObject());
    // Destruction is checked after a frame has run, and through Instance, because the reference is
    // no longer usable.
    loop.RunFrames(1);
    EXPECT_EQ(heartbeatReceived.Count(), 0u);
    EXPECT_EQ(Race::Instance(), nullptr);
}

struct SwitchCase {
    const char* teaserData;
    TeaserType type;
    bool offered;
};

// A missing key or unreadable data leaves a kind on. The values false, "false" and 0 switch it
// off, while an object or an array, even [false], does not. The game switch covers Tab as well as
// Game; the lobby switch leaves Rotation alone.
TEST_F(EventTest, TeaserDataSwitchesKindsOff) {
    const SwitchCase cases[] = {
        {"{}", TeaserType::Lobby, true},
        {"[]", TeaserType::Lobby, true},
        {R"({"_lobbyteaser": true})", TeaserType::Lobby, true},
        {R"({"_lobbyteaser": false})", TeaserType::Lobby, false},
        {R"({"_lobbyteaser": "false"})", TeaserType::Lobby, false},
        {R"({"_lobbyteaser": 0})", TeaserType::Lobby, false},
        {R"({"_lobbyteaser": {"prefab": "x"}})", TeaserType::Lobby, true},
        {R"({"_lobbyteaser": [false]})", TeaserType::Lobby, true},
        {R"({"_lobbyteaser": false})", TeaserType::Rotation, true},
        {R"({"_gameteaser": false})", TeaserType::Game, false},
        {R"({"_gameteaser": false})", TeaserType::Tab, false},
        {R"({"_gameteaser": true})", TeaserType::Tab, true},
        {R"({"_rotationteaser": false})", TeaserType::Rotation, false},
        {"not json", TeaserType::Lobby, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.teaserData) + " " +
                     std::string(core::feature::TeaserTypeName(c.type)));
        Beat({Entry("race-1", 2000, c.teaserData)});
        // Empties the log after the beat, so the warnings compared below come from GetTeaser
        // alone.
        log.Take();
        auto offered = race.GetTeaser(c.type);
        EXPECT_EQ(offered.has_value(), c.offered);
        const auto warnings = log.Texts(coretest::LogLevel::Warning);
        if (c.offered) {
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(warnings,
                      (std::vector<std::string>{
                          "Event (race-1) " + std::string(core::feature::TeaserTypeName(c.type)) +
                          " Teaser override not defined or not enabled by remote event "
                          "config. Teaser will not be displayed."}));
        }
    }
}

TEST_F(EventTest, IdleEventOffersNothingUnlessForced) {
    EXPECT_FALSE(race.GetTeaser(TeaserType::Lobby));
    race.forceShowTeaserOnInitialize = true;
    EXPECT_TRUE(race.GetTeaser(TeaserType::Lobby));
    // Forcing helps only kinds the class builds; SampleEvent has no fullscreen teaser.
    EXPECT_FALSE(race.GetTeaser(TeaserType::Fullscreen));
}

TEST_F(EventTest, RunningEventBelowItsLevelIsRegisteredButOffersNothing) {
    race.featureActivateLevel = 10;
    Beat({Entry("race-1")});
    EXPECT_TRUE(teasers->IsRegistered(race));
    EXPECT_TRUE(teasers->GetTeaser(TeaserType::Lobby).empty());
    // No level signal is raised: the manager's answer follows the level at the time of the call,
    // so registration can stay as it was.
    level = 10;
    EXPECT_EQ(teasers->GetTeaser(TeaserType::Lobby).size(), 1u);
}

}  // namespace
}  // namespace featuretest
