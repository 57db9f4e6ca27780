// The gem race's event: which heartbeat entries are the gem race, the service each activation
// makes and forgets, an activation that fails for a missing socket (teasers registered, no
// service; a teaser then shows its first view and connects nothing), a failing activation
// after a good one and a race cleared before the next one marks a gem of the player.
// The asan preset runs these for any use of a closed service or a destroyed racer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/competitions/diamondbash/DiamondBashFixture.h"

namespace diamondbashtest {
namespace {

using DiamondBash::Event;

class DiamondBashEventTest : public DiamondBashFixture {
protected:
    bool Logged(const std::string& text) const {
        return std::any_of(
            gemLog.lines.begin(), gemLog.lines.end(),
            [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    bool Registered() const {
        auto* teasers = core::feature::TeaserManager::Running();
        return teasers && teasers->IsRegistered(*event);
    }
};

TEST_F(DiamondBashEventTest, OnlyTheExactTypeAndSubTypeAreTheGemRace) {
    struct Case {
        const char* type;
        const char* subType;
        bool active;
    };
    const std::vector<Case> cases = {
        {"competitions2", "SLOT-RACE", false},
        {"competitions2", "zok-zak", false},
        {"competitions", "ZOK-ZAK", false},
        {"competitions2", "ZOK-ZAK", true},
    };
    for (const Case& c : cases) {
        core::network::HeartbeatResponse heartbeat;
        core::network::EventConfigResponseData config;
        config.Slug = std::string("slug-") + c.subType;
        config.EventType = c.type;
        config.SubType = c.subType;
        config.OutputDataAsJson = WithSocket;
        heartbeat.Events.push_back(config);
        event->Refresh(&heartbeat);
        EXPECT_EQ(event->CurrentConfig().has_value(), c.active) << c.type << " " << c.subType;
    }
}

TEST_F(DiamondBashEventTest, BeforeAnyActivationThereIsNoServiceAndNoNotification) {
    Object& other = loop.Scenes().ActiveScene().CreateObject("Fresh");
    auto& fresh = other.AddComponent<Event>();
    EXPECT_EQ(fresh.Service(), nullptr);
    EXPECT_FALSE(fresh.HasUserNotification());
    Object::DestroyImmediate(other);
}

TEST_F(DiamondBashEventTest, EachActivationMakesANewServiceAndClosesTheOld) {
    ASSERT_NE(event->Service(), nullptr);
    EXPECT_TRUE(Registered());
    EXPECT_EQ(server.connections.size(), 0u) << "the event does not connect";
    OpenTeaser();
    EXPECT_EQ(Commands("info"), 1u);

    Refresh(R"({"socket": ")" + Socket + R"(", "socket_dev": ")" + Socket + R"(", "round": 2})");
    ASSERT_NE(event->Service(), nullptr);
    EXPECT_TRUE(Registered());
    // The teaser's handlers were on the first service only; the new one reaches nobody yet.
    Receive(competitiontest::StatusMessage(wire::UserStatus::MATCHING));
    EXPECT_EQ(ShownView(), "Prepare");
}

TEST_F(DiamondBashEventTest, AMissingSocketFailsTheActivationAndTheTeaserConnectsNothing) {
    OpenTeaser();
    Receive(competitiontest::StatusMessage(wire::UserStatus::MATCHING));
    ASSERT_EQ(ShownView(), "Queued");
    const auto connections = server.connections.size();

    Refresh(R"({"theme": "gems"})", "gem-race-no-socket");
    EXPECT_TRUE(Logged("Event activation failed: gem-race-no-socket"));
    EXPECT_EQ(event->Service(), nullptr);
    EXPECT_TRUE(Registered()) << "the teasers were registered before the failure";
    EXPECT_FALSE(event->HasUserNotification());

    // The old teaser goes without touching the closed service; a new one stays on its first
    // view and connects nothing.
    Object::DestroyImmediate(teaser->GetObject());
    loop.RunFrame();
    BuildTeaser();
    teaser->Activate();
    loop.RunFrame();
    EXPECT_EQ(ShownView(), "Prepare");
    EXPECT_EQ(server.connections.size(), connections);
    Object::DestroyImmediate(teaser->GetObject());
    loop.RunFrame();
}

TEST_F(DiamondBashEventTest, AClearedRaceForgetsItsRacersBeforeTheNextRace) {
    OpenTeaser();
    teaser->OnStatusRunning();
    loop.RunFrame();
    competitiontest::User me{.id = "me", .progress = "0", .index = "0"};
    competitiontest::User bot{.id = "bot", .progress = "21", .index = "1"};
    Receive(competitiontest::GameMessage(Running({me, bot})));
    ASSERT_NE(track->UserRacer(), nullptr);
    auto finished = Running({me, bot});
    finished.status = wire::GameStatus::FINISHED;
    Receive(competitiontest::GameMessage(finished));
    loop.RunFrame();
    EXPECT_TRUE(track->AllRacers().empty());
    EXPECT_EQ(track->UserRacer(), nullptr);
    for (int i = 0; i < Gems; ++i) {
        EXPECT_FALSE(GemAt(i).Spawned()) << i;
    }

    // The next race shows its gems; the player's take of a shown gem needs the player's racer
    // to be marked, and the cleared one is gone.
    Receive(competitiontest::GameMessage(Running({bot})));
    ASSERT_TRUE(GemAt(9).Spawned());
    Receive(competitiontest::GameMessage(Running({bot}, Take(9, "0", AfterStart(20)))));
    EXPECT_TRUE(GemAt(9).Spawned());
    EXPECT_FALSE(GemAt(9).Marked());
    Receive(competitiontest::GameMessage(Running({me, bot}, Take(10, "0", AfterStart(20)))));
    ASSERT_NE(track->UserRacer(), nullptr);
    Receive(competitiontest::GameMessage(Running({me, bot}, Take(10, "0", AfterStart(20)))));
    EXPECT_TRUE(GemAt(10).Marked());
}

}  // namespace
}  // namespace diamondbashtest
