// The football event: the open match of the player's country (either side, first in order, none
// without a country), the sides and goals of the collect popup with its slugs and bonus, the
// refetch 1–9 s after kick-off on the manual clock, one collectables fetch per push, and two
// settled stakes shown in the order they were stored.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/worldcup/CollectScene.h"
#include "features/minigames/worldcup/MatchSides.h"
#include "features/minigames/worldcup/WorldcupContent.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "ui/LocalizedText.h"

namespace worldcuptest {
namespace {

namespace Worldcup = features::minigames::Worldcup;
using eventworldtest::EventEntry;
using eventworldtest::HeartbeatWith;
using eventworldtest::StartTime;
using Worldcup::Event;

// kickOff is in seconds, by default 600 after the fixture's start time, so a test that does not
// care about the refetch stays well ahead of it. goals1 and goals2 belong to the teams as listed,
// not to the sides of the popup.
std::string Match(const std::string& team1, const std::string& team2, const std::string& status,
                  std::int64_t kickOff = StartTime + 600, int goals1 = 1, int goals2 = 0) {
    return R"({"Match_start":)" + std::to_string(kickOff) + R"(,"Team_1":")" + team1 +
           R"(","Team_2":")" + team2 + R"(","Points_team_1":)" + std::to_string(goals1) +
           R"(,"Points_team_2":)" + std::to_string(goals2) + R"(,"Status":")" + status + "\"}";
}

// Wraps a match as Config beside the player's stake. Only the id and the status vary; the amounts
// stay at 25000 staked, multiplier 2 and 50000 won.
std::string Stake(int id, const std::string& status, const std::string& match) {
    return R"({"Config":)" + match + R"(,"WorldCup":{"Id":)" + std::to_string(id) +
           R"(,"Multiplier":2,"Purchase_amount":25000,"Reward_amount":50000,)"
           R"("Reward_type":"chips","Status":")" +
           status + "\"}}";
}

// Called with an empty list it gives a valid answer with nothing to show, which is not the same as
// an answer without data. CountriesIso3 knows only DE, so GER is the one long code a test can
// expect.
std::string GetAll(const std::vector<std::string>& matches,
                   const std::vector<std::string>& stakes = {}) {
    const auto join = [](const std::vector<std::string>& items) {
        std::string text;
        for (const auto& item : items) {
            text += (text.empty() ? "" : ",") + item;
        }
        return text;
    };
    return R"({"status":200,"data":{"Configs":[)" + join(matches) + R"(],"WorldCups":[)" +
           join(stakes) + R"(],"CountriesIso3":{"DE":"GER"},"MaxMultiplier":2}})";
}

class WorldcupTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { Worldcup::RegisterWorldcupContent({"default"}); }
    std::vector<std::string> Channels() const override { return {"worldcup", "overlay", "mapi"}; }
    void SetUp() override {
        EventWorldTest::SetUp();
        // The services are in place before the feature starts, so no draw or session reload can
        // reach the real ones.
        Event::Services services;
        // Reads the member at the moment of the draw, so a test can still change random after
        // set-up.
        services.randomSeconds = [this] { return random; };
        services.reloadSession = [this](bool force) { reloads.push_back(force); };
        Event::SetServices(std::move(services));
        event = &StartFeature<Event>("world-cup");
    }
    void TearDown() override {
        // Both lambdas hold this, so they have to be dropped before the fixture is destroyed.
        Event::SetServices({});
        EventWorldTest::TearDown();
    }
    // Puts the country into the user data before the heartbeat that brings the event, so it is
    // known when the event becomes active. The rest of the user is copied from an ordinary
    // heartbeat.
    void Activate(const std::string& country) {
        const auto heartbeat = datatest::DataApp::Heartbeat(HeartbeatWith({}));
        auto user = *heartbeat->Response()->User;
        user.GeoCountry = country;
        data->User().Set(user);
        Heartbeat(HeartbeatWith({EventEntry("world-cup", "")}));
    }
    Worldcup::CollectScene* Collect() {
        return Shown<Worldcup::CollectScene>(Event::CollectSceneAddress);
    }
    // Taps and lets the popup finish closing. The collect request stays open, and the caller
    // answers it afterwards.
    void CloseCollect(Worldcup::CollectScene& popup) {
        popup.OnTapCollect();
        loop.RunFrames(30);
    }

    Event* event = nullptr;
    int random = 5;
    // Holds the force flag of each reload in call order, so a test can check the number of calls
    // and their argument together.
    std::vector<bool> reloads;
};

TEST_F(WorldcupTest, TheOpenMatchIsTheFirstOpenOneOfThePlayersCountryOnEitherSide) {
    // The player's country is taken in upper case, the match's codes as they are: "de" finds "DE",
    // but a match listed with "de" is not found. In the first row the closed DE-FR is passed over
    // and FR-DE wins over the later DE-ES.
    const struct {
        const char* country;
        std::vector<std::string> matches;
        const char* chosen;  // "" for none
    } cases[] = {
        {"de",
         {Match("DE", "FR", "closed"), Match("FR", "DE", "open"), Match("DE", "ES", "open")},
         "FR-DE"},
        {"DE", {Match("ES", "FR", "open"), Match("DE", "ES", "open")}, "DE-ES"},
        {"", {Match("DE", "FR", "open")}, ""},
        {"de", {Match("de", "FR", "open")}, ""},
    };
    for (const auto& c : cases) {
        Activate(c.country);
        backend->Answer("world-cup/get/all", GetAll(c.matches));
        const auto open = event->GetOpenGame();
        EXPECT_EQ(open ? open->Team_1 + "-" + open->Team_2 : std::string(), c.chosen) << c.country;
        // A heartbeat without the event lies between two rows, so that the next Activate is a new
        // activation with a get-all of its own.
        Heartbeat(HeartbeatWith({}));
    }
}

// With DE as the player's country, FR 3 : DE 1 turns into DE 1 on the left and FR 3 on the right:
// names and goals must swap together. Without a country the listed order stays.
TEST_F(WorldcupTest, ThePlayersTeamGoesLeftWithItsOwnGoals) {
    Worldcup::Config match;
    match.Team_1 = "FR";
    match.Team_2 = "DE";
    match.Points_team_1 = 3;
    match.Points_team_2 = 1;
    const auto swapped = Worldcup::MatchSides::Of(match, "DE");
    EXPECT_EQ(swapped.left + swapped.right, "DEFR");
    EXPECT_EQ(swapped.leftGoals, 1);
    EXPECT_EQ(swapped.rightGoals, 3);
    const auto kept = Worldcup::MatchSides::Of(match, "");
    EXPECT_EQ(kept.left + kept.right, "FRDE");
}

TEST_F(WorldcupTest, TheCollectPopupFollowsTheStakesStatusAndTheGoalCount) {
    // The singular slug belongs to exactly one goal; 0 and 2 both take the plural one. goals is
    // the count of the player's team, which is listed second here, so the other side's fixed 5
    // would appear on the left if the sides were not swapped.
    const struct {
        const char* status;
        int goals;
        const char* slug;
        bool won;
        bool lost;
        const char* button;
    } cases[] = {{"collectable", 1, "worldcup.goal_info", true, false, "worldcup.collect"},
                 {"collectable", 0, "worldcup.goals_info", true, false, "worldcup.collect"},
                 {"loose", 2, "worldcup.goals_info", false, true, "worldcup.ok"}};
    Activate("de");
    int id = 0;
    for (const auto& c : cases) {
        event->GetRequest(false);
        // The id goes up once per row and is used again for the collect answer below, so the rows
        // hold stakes 1, 2 and 3.
        backend->Answer("world-cup/get/all",
                        GetAll({}, {Stake(++id, c.status,
                                          Match("FR", "DE", "closed", StartTime, 5, c.goals))}));
        auto* popup = Collect();
        ASSERT_NE(popup, nullptr) << c.status;
        EXPECT_EQ(popup->goalInfo->TranslationSlug(), c.slug) << c.goals;
        // A multiplier of 2 is shown as 200 percent; the stake and MaxMultiplier both carry 2 in
        // this data.
        EXPECT_EQ(popup->goalInfo->Suffix(), " +200%");
        EXPECT_EQ(popup->goalLeft->GetText(), std::to_string(c.goals));
        EXPECT_EQ(popup->countryLeft->GetText(), "GER");
        EXPECT_EQ(popup->scoredLogo->ActiveSelf(), c.won) << c.status;
        EXPECT_EQ(popup->failLogo->ActiveSelf(), c.lost) << c.status;
        EXPECT_EQ(popup->button->TranslationSlug(), c.button) << c.status;
        CloseCollect(*popup);
        backend->Answer(
            "world-cup/collect",
            R"({"status":200,"data":)" + Stake(id, "collected", Match("FR", "DE", "closed")) + "}");
        // Once the last stake is collected the event asks for everything again. An empty answer
        // leaves nothing over that could open a popup ahead of the next row's.
        backend->Answer("world-cup/get/all", GetAll({}));
        // Each row sends one collect, so the request at index id - 1 is this row's own.
        EXPECT_EQ(
            Body("world-cup/collect", static_cast<std::size_t>(id - 1))["worldCupId"].AsInt64(),
            id);
    }
}

TEST_F(WorldcupTest, TheRefetchFollowsKickOffByTheDrawnSecondsOrRunsAtOnceWhenLongPast) {
    Activate("de");
    // Kick-off is 60 s away and 5 s are drawn, so the refetch is due at 65: after 64 s there is
    // still one request, after 66 there are two.
    backend->Answer("world-cup/get/all", GetAll({Match("DE", "FR", "open", StartTime + 60)}));
    EXPECT_TRUE(Open(Event::MainSceneAddress) || !scenes->OverlayQueue().empty())
        << "the first answer queues the main scene";
    Pass(64);
    EXPECT_EQ(Sent("world-cup/get/all"), 1u);
    Pass(2);
    EXPECT_EQ(Sent("world-cup/get/all"), 2u) << "60 s to kick-off and 5 drawn seconds";
    // Here kick-off plus the drawn 5 s is already 15 s in the past, so there is nothing to wait
    // for and a few frames are enough.
    backend->Answer("world-cup/get/all", GetAll({Match("DE", "FR", "open", now - 20)}));
    loop.RunFrames(5);
    EXPECT_EQ(Sent("world-cup/get/all"), 3u) << "a kick-off 20 s past refetches at once";
}

TEST_F(WorldcupTest, EveryPushFetchesTheCollectablesOnceAfterTheDrawnDelay) {
    Activate("de");
    backend->Answer("world-cup/get/all", GetAll({}));
    // Drawn anew for each push, so changing it here is early enough. Both fetches are due after 3
    // s: none after 2, two after 4.
    random = 3;
    // The win and the loss each lead to a fetch of their own and are not merged, although they
    // arrive together. The draw adds none, which is why three messages end in two requests.
    for (const char* type : {"world-cup-win", "world-cup-loose", "world-cup-draw"}) {
        event->ParseMessage(foundation::json::Value::Parse(
            std::string(R"({"s":"suite","target":"user","type":")") + type + "\"}"));
    }
    Pass(2);
    EXPECT_EQ(Sent("world-cup/collectables/get"), 0u);
    Pass(2);
    EXPECT_EQ(Sent("world-cup/collectables/get"), 2u) << "two pushes, two fetches";
}

TEST_F(WorldcupTest, TwoSettledStakesShowInStoredOrderAndTheLastCollectReloads) {
    Activate("de");
    const auto match = Match("DE", "FR", "closed", StartTime);
    // Stake 8 stands before stake 3, so the order checked is that of the answer and not that of
    // the ids.
    backend->Answer("world-cup/get/all",
                    GetAll({}, {Stake(8, "loose", match), Stake(3, "collectable", match)}));
    auto* first = Collect();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->worldCupId, 8);
    CloseCollect(*first);
    // The answer to the first collect is what brings up the second popup, out of the data already
    // held.
    backend->Answer("world-cup/collect",
                    R"({"status":200,"data":)" + Stake(8, "acknowledged", match) + "}");
    auto* second = Collect();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->worldCupId, 3);
    EXPECT_EQ(Sent("world-cup/get/all"), 1u) << "the next stake needs no get-all";
    CloseCollect(*second);
    backend->Answer("world-cup/collect",
                    R"({"status":200,"data":)" + Stake(3, "collected", match) + "}");
    // Only after the last stake are the matches fetched again, and the session is reloaded exactly
    // once, without force.
    EXPECT_EQ(Sent("world-cup/get/all"), 2u);
    EXPECT_EQ(reloads, (std::vector<bool>{false}));
}

// The match shown here would be chosen for a player from DE. The missing country takes away the
// match and its main scene, but a settled stake is the player's own and opens its popup all the
// same.
TEST_F(WorldcupTest, WithoutACountryThereIsNoMatchButSettledStakesStillShow) {
    Activate("");
    backend->Answer("world-cup/get/all",
                    GetAll({Match("DE", "FR", "open")},
                           {Stake(4, "collectable", Match("DE", "FR", "closed"))}));
    EXPECT_FALSE(event->GetOpenGame());
    EXPECT_TRUE(scenes->OverlayQueue().empty()) << "no main scene";
    auto* popup = Collect();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->worldCupId, 4);
}

TEST_F(WorldcupTest, AGetAllWithoutDataLeavesNoOpenMatch) {
    Activate("de");
    backend->Answer("world-cup/get/all", GetAll({Match("DE", "FR", "open")}));
    // The match has to be there first; otherwise the checks below could not tell that the second
    // answer dropped the old data.
    EXPECT_TRUE(event->GetOpenGame());
    event->GetRequest(false);
    backend->Answer("world-cup/get/all", R"({"status":200})");
    EXPECT_FALSE(event->GetOpenGame());
    EXPECT_FALSE(event->AllDataResponse());
}

}  // namespace
}  // namespace worldcuptest
