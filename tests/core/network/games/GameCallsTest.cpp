/*
 * Runs the calls for the game catalogue, play sessions, lobby clusters, offers and rudevav scores
 * on the ApiTest fixture. A test sends a request, directly or through a manager, reads what went
 * out from sent, hands back JSON with AnswerJson and turns the loop until the callback or task is
 * done. The helpers of GameCallsTest keep that order, and its tests share the global mute of
 * AudioManager. Address joining, cluster comparison and the derived session members are tested
 * without any call.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/config/AudioManager.h"
#include "core/data/ContentControlManager.h"
#include "core/data/GamesManager.h"
#include "core/network/ApiFixture.h"
#include "core/network/requests/games/GamesRequest.h"
#include "core/network/requests/games/LobbyClusterRequest.h"
#include "core/network/requests/games/OffersTriggerRequest.h"
#include "core/network/requests/games/PlayRequest.h"
#include "core/network/requests/games/RudevavScoreRequest.h"
#include "foundation/UnixTime.h"
#include "support/CasePrinter.h"

namespace apitest {
namespace {

using core::data::ContentControlManager;
using core::data::GamesManager;
using core::data::RudevavType;
using core::data::Data::Rudevav;
using platform::engine::Ref;

// Two games; "book" has the rudevavs A (mega) and B (joker), in that order.
constexpr const char* kCatalogue = R"({"status": 200, "getAllGames": [
  {"id": "g-book", "slug": "book", "title": "Book", "publisher": "gamomat", "unlockLevel": 3,
   "mobileRatio": "16:9", "mobileIntegrationType": "html5", "categories": ["new", "top"],
   "disableBetSizeLayer": false,
   "rudevavs": [
     {"slug": "A", "type": "internal", "style": "mega-rudevav", "amount": 1000, "active": true},
     {"slug": "B", "type": "joker", "amount": 50,
      "joker": {"total_spins": 20, "remaining_spins": 7, "activated": true, "game": "book",
                "config": {"spins": 20, "cost": 3}}}],
   "settings": {"slug": "book", "minBet": 100, "minBetMultiplier": 1, "maxBetMultiplier": 50}},
  {"id": "g-seven", "slug": "seven", "title": "Seven", "publisher": "netent"}]})";

class GameCallsTest : public ApiTest {
protected:
    // AudioManager is one object for the whole process, so a mute left by one test would change
    // the addresses the next one expects. It is cleared on the way in and out, also after a failed
    // assertion.
    GameCallsTest() { core::app::AudioManager::Instance().SetMuted(false); }
    ~GameCallsTest() override { core::app::AudioManager::Instance().SetMuted(false); }

    json::Value SentBody(std::size_t index) const {
        return json::Value::Parse(sent.at(index).body);
    }

    // Loads the catalogue through the manager, which applies the answer.
    void LoadGames(const std::string& answer) {
        // The task is started first, so that there is a call to answer. A failed ASSERT in here
        // leaves only this helper, not the test that called it.
        auto task = games.GetAllGamesOnStartUpAsync();
        AnswerJson(answer);
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
        task.Result();
    }

    void LoadCatalogue() {
        LoadGames(kCatalogue);
        ASSERT_EQ(games.Games().size(), 2u);
    }

    // Sends "play" for the game id and answers it with the session.
    std::shared_ptr<PlayResponse> Play(const std::string& gameId, const std::string& answer,
                                       std::int64_t bet = 0) {
        // Stays null when the call fails; the message then lands in errors. The success callback
        // writes to this local by reference, so the loop has to deliver the answer before Play
        // returns.
        std::shared_ptr<PlayResponse> received;
        std::make_shared<PlayRequest>(gameId, bet)
            ->Request([&](const std::shared_ptr<PlayResponse>& r) { received = r; },
                      [&](const RequestError& e) { errors.push_back(e.Message); });
        AnswerJson(answer);
        loop.RunFrames(2);
        return received;
    }

    // Creates a game session through the manager, which applies the answer to the catalogue.
    std::shared_ptr<PlayResponse::PlaySessionData> CreateSession(const std::string& gameId,
                                                                 const std::string& answer) {
        std::shared_ptr<PlayResponse::PlaySessionData> received;
        // Tells a callback that brought null, as for an unknown game, from one that did not come.
        // The check at the end is EXPECT because ASSERT cannot be used in a function that returns
        // a value.
        bool called = false;
        games.CreateGameSession(
            gameId,
            [&](const auto& session) {
                received = session;
                called = true;
            },
            0);
        AnswerJson(answer);
        loop.RunFrames(2);
        EXPECT_TRUE(called);
        return received;
    }

    static std::string Session(const std::string& gameId, const std::string& rudevavs,
                               const std::string& url = "https://games.test.invalid/p?token=t1") {
        // The parts are pasted in unescaped: rudevavs has to be a JSON array, and gameId and url
        // must not contain quotes or backslashes. minBet is a string here, while the bet sizes are
        // numbers.
        return R"({"status": 200, "gameSession": {"token": "t1", "gameId": ")" + gameId +
               R"(", "minBet": "100", "url": ")" + url + R"(", "rudevavs": )" + rudevavs +
               R"(, "suggestedBetSizes": [100, 200]}})";
    }

    std::vector<std::string> Slugs(const std::shared_ptr<core::data::Data::Game>& game) const {
        std::vector<std::string> slugs;
        for (const auto& rudevav : game->Rudevavs()) {
            slugs.push_back(rudevav->Slug());
        }
        return slugs;
    }

    GamesManager games;
    std::vector<std::string> errors;
};

TEST_F(GameCallsTest, CatalogueIsReadWholeAndReplacesTheGames) {
    LoadCatalogue();
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/games/getAllGames");
    EXPECT_EQ(sent[0].body, R"({"deviceId":"device-1","sessionId":"session-abcdef123456"})");

    auto book = games.GetGame("book");
    EXPECT_TRUE(book->IsValid());
    EXPECT_EQ(book->Id(), "g-book");
    EXPECT_EQ(book->Name(), "Book");
    EXPECT_EQ(book->UnlockLevel(), 3);
    EXPECT_EQ(book->Categories(), (std::vector<std::string>{"new", "top"}));
    ASSERT_TRUE(book->CatalogueEntry().Settings.has_value());
    EXPECT_EQ(book->CatalogueEntry().Settings->MaxBetMultiplier, 50);
    EXPECT_EQ(Slugs(book), (std::vector<std::string>{"B", "A"})) << "built last to first";
    // The list is reversed, so B, the last entry of the answer, stands first and is the one with
    // the joker.
    const auto& joker = book->Rudevavs().front()->Joker();
    ASSERT_NE(joker, nullptr);
    // Total and remaining spins come from the joker object itself, cost and spins for a joker from
    // its inner config.
    EXPECT_EQ(joker->TotalSpins, 20);
    EXPECT_EQ(joker->RemainingSpins, 7);
    EXPECT_EQ(joker->JokerCost, 3);
    EXPECT_EQ(joker->SpinsForJoker, 20);
    EXPECT_EQ(joker->Game, "book");
    EXPECT_TRUE(joker->Activated);

    // A second answer replaces the list instead of adding to it. Looking up a slug that is gone
    // still returns an object, and IsValid tells that it stands for no game.
    LoadGames(R"({"status": 200, "getAllGames": [{"id": "g-x", "slug": "x"}]})");
    ASSERT_EQ(games.Games().size(), 1u);
    EXPECT_FALSE(games.GetGame("book")->IsValid());
}

struct PlayBodyCase {
    const char* name;
    std::int64_t bet;
    const char* body;
};

// GameCallsTest already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayBody : public GameCallsTest, public ::testing::WithParamInterface<PlayBodyCase> {};

TEST_P(PlayBody, CarriesTheBetOnlyWhenAboveZero) {
    std::make_shared<PlayRequest>("g-book", GetParam().bet)->Request();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/play");
    EXPECT_EQ(sent[0].body, GetParam().body);
}

// A bet of 500 is sent twice, as minBet and defaultBet. Zero and -5 leave both keys out, so the
// body ends after gameId. The bodies are compared as text, which also fixes the order of the keys.
INSTANTIATE_TEST_SUITE_P(
    GameCalls, PlayBody,
    ::testing::Values(
        PlayBodyCase{
            "Zero", 0,
            R"({"deviceId":"device-1","sessionId":"session-abcdef123456","gameId":"g-book"})"},
        PlayBodyCase{
            "Negative", -5,
            R"({"deviceId":"device-1","sessionId":"session-abcdef123456","gameId":"g-book"})"},
        PlayBodyCase{
            "FiveHundred", 500,
            R"({"deviceId":"device-1","sessionId":"session-abcdef123456","gameId":"g-book",)"
            R"("minBet":500,"defaultBet":500})"}),
    [](const auto& p) { return std::string(p.param.name); });

struct SwitchCase {
    const char* name;
    const char* url;
    bool muted;
    const char* expected;
};

class SoundSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitches, JoinTheAddressWithItsQuery) {
    EXPECT_EQ(PlayRequest::WithSoundSwitches(GetParam().url, GetParam().muted),
              GetParam().expected);
}

// The switches are joined with & when the address has a query and with ? when it has none. They go
// before a fragment, since what follows # is not part of the query: p#x becomes
// p?sound=1&music=1#x. Muted gives 0 for both, unmuted 1.
INSTANTIATE_TEST_SUITE_P(
    GameCalls, SoundSwitches,
    ::testing::Values(SwitchCase{"QueryUnmuted", "https://g.invalid/p?t=1", false,
                                 "https://g.invalid/p?t=1&sound=1&music=1"},
                      SwitchCase{"QueryMuted", "https://g.invalid/p?t=1", true,
                                 "https://g.invalid/p?t=1&sound=0&music=0"},
                      SwitchCase{"NoQuery", "https://g.invalid/p", false,
                                 "https://g.invalid/p?sound=1&music=1"},
                      SwitchCase{"Fragment", "https://g.invalid/p?t=1#lobby", true,
                                 "https://g.invalid/p?t=1&sound=0&music=0#lobby"},
                      SwitchCase{"FragmentWithoutQuery", "https://g.invalid/p#x", false,
                                 "https://g.invalid/p?sound=1&music=1#x"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameCallsTest, SessionAddressFollowsTheGlobalMute) {
    LoadCatalogue();
    // The flag has to be set before Play, which returns with the address already extended.
    core::app::AudioManager::Instance().SetMuted(true);
    auto muted = Play("g-seven", Session("g-seven", "[]"));
    ASSERT_NE(muted, nullptr);
    EXPECT_EQ(muted->GameSession->Url, "https://games.test.invalid/p?token=t1&sound=0&music=0");

    core::app::AudioManager::Instance().SetMuted(false);
    auto unmuted = Play("g-seven", Session("g-seven", "[]", "https://games.test.invalid/q"));
    ASSERT_NE(unmuted, nullptr);
    EXPECT_EQ(unmuted->GameSession->Url, "https://games.test.invalid/q?sound=1&music=1");
}

TEST_F(GameCallsTest, SessionReplacesTheGamesRudevavsInItsOrderAndResetsTheBet) {
    LoadCatalogue();
    // A bet other than 0, so that the reset by the new session shows.
    games.SetBetSize(400);
    auto session = CreateSession("g-book", Session("g-book", R"([{"slug": "A", "type": "internal"},
                                                         {"slug": "B", "type": "joker"}])"));
    ASSERT_NE(session, nullptr);
    // The session lists A before B and keeps that order, while the catalogue left the game with B,
    // A. The changed order shows that the rudevavs were replaced.
    EXPECT_EQ(Slugs(games.GetGame("book")), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(games.BetSize(), 0);
    EXPECT_EQ(session->SuggestedBetSizes, (std::vector<std::int64_t>{100, 200}));
    EXPECT_EQ(session->MinBet, "100");
}

TEST_F(GameCallsTest, SessionOfAnUnknownGameChangesNothing) {
    LoadCatalogue();
    games.SetBetSize(400);
    const std::string answer = Session("g-missing", R"([{"slug": "Z", "type": "jumbo"}])");
    // Sent directly, the request delivers its session. Through the manager the same answer ends in
    // a callback with null, and neither the bet size nor the rudevavs of book change.
    ASSERT_NE(Play("g-missing", answer), nullptr) << "the call itself takes the answer";
    EXPECT_EQ(CreateSession("g-missing", answer), nullptr) << "the catalogue has no such game";
    EXPECT_EQ(games.BetSize(), 400);
    EXPECT_EQ(Slugs(games.GetGame("book")), (std::vector<std::string>{"B", "A"}));
}

TEST_F(GameCallsTest, AnswerWithoutSessionFailsTheCallAndChangesNothing) {
    LoadCatalogue();
    games.SetBetSize(400);
    // Status 200 alone is no success: without gameSession the response cannot be finished, so the
    // error callback runs in place of the success callback. Only Play fills errors, so the one
    // message comes from this call.
    auto response = Play("g-book", R"({"status": 200})");
    EXPECT_EQ(response, nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"Error while finalizing response"}));
    EXPECT_EQ(CreateSession("g-book", R"({"status": 200})"), nullptr);
    EXPECT_EQ(games.BetSize(), 400);
    EXPECT_EQ(Slugs(games.GetGame("book")), (std::vector<std::string>{"B", "A"}));
}

TEST(PlaySessionData, DerivedMembersLookAtTheRightEntries) {
    PlayResponse::PlaySessionData session;
    EXPECT_FALSE(session.HasJokerRudevav());
    EXPECT_FALSE(session.HasClubRudevav());
    EXPECT_FALSE(session.HasSuggestedBetSizes());
    EXPECT_EQ(Rudevav::First(session.Rudevavs), nullptr);

    RudevavConfig internal;
    internal.Slug = "r1";
    internal.Type = "internal";
    internal.Style = "highroller";
    RudevavConfig joker;
    joker.Slug = "r2";
    joker.Type = "joker";
    RudevavConfig club;
    club.Slug = "r3";
    club.Type = "club-rudevav";
    // The joker stands second and the club third, which separates a check of the first entry from
    // one that searches the list.
    session.Rudevavs = {internal, joker, club};
    session.SuggestedBetSizes = {100};
    EXPECT_FALSE(session.HasJokerRudevav()) << "only the first entry counts";
    EXPECT_TRUE(session.HasClubRudevav());
    EXPECT_EQ(session.GetClubRudevav()->Slug, "r3");
    EXPECT_TRUE(session.HasSuggestedBetSizes());
    // The type internal is refined by the style, so highroller decides here.
    EXPECT_EQ(Rudevav::First(session.Rudevavs)->Type(), RudevavType::HighrollerRudevav);
    session.Rudevavs = {joker};
    EXPECT_TRUE(session.HasJokerRudevav());
}

struct ChangeCase {
    const char* name;
    LobbyClusters before;
    LobbyClusters after;
    bool changed;
};

using testsupport::PrintTo;

class ClusterChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ClusterChanges, CountSizesNamesAndMembersButNotOrder) {
    EXPECT_EQ(LobbyClusterRequest::HasAnyChanges(GetParam().before, GetParam().after),
              GetParam().changed);
}

// A change is another number of clusters, a new name, a list of another length or a slug that was
// not there before. How often a slug repeats does not count: a, a, b and a, b, b have length 3 and
// the same members, so they are equal.
INSTANTIATE_TEST_SUITE_P(
    GameCalls, ClusterChanges,
    ::testing::Values(
        ChangeCase{"Same", {{"top", {"a", "b"}}}, {{"top", {"a", "b"}}}, false},
        ChangeCase{"Reordered", {{"top", {"a", "b"}}}, {{"top", {"b", "a"}}}, false},
        ChangeCase{"OtherSlug", {{"top", {"a", "b"}}}, {{"top", {"a", "c"}}}, true},
        ChangeCase{"NewClusterName", {{"top", {"a"}}}, {{"new", {"a"}}}, true},
        ChangeCase{"MoreClusters", {{"top", {"a"}}}, {{"top", {"a"}}, {"new", {"b"}}}, true},
        ChangeCase{"LongerList", {{"top", {"a"}}}, {{"top", {"a", "b"}}}, true},
        ChangeCase{
            "RepeatsOfEqualLength", {{"top", {"a", "a", "b"}}}, {{"top", {"a", "b", "b"}}}, false},
        ChangeCase{"BothEmpty", {}, {}, false}),
    [](const auto& p) { return std::string(p.param.name); });

class LobbyClusterCallTest : public GameCallsTest {
protected:
    // games comes from the base class, so it is built before clusters and destroyed after it. The
    // two fields the services use are declared after clusters and get their values later, so the
    // services must not be called while clusters is being built.
    LobbyClusterCallTest()
        : clusters(Ref(games), [this] {
              ContentControlManager::Services s;
              // Captures this, not the value, so a test can switch baseScenesLoaded between two
              // reloads.
              s.areBaseScenesLoaded = [this] { return baseScenesLoaded; };
              s.rebuildLobbyGameList = [this] { ++rebuilds; };
              return s;
          }()) {}

    // Waits for the end of the task but does not look at its outcome, so it also serves for
    // answers that fail.
    void Reload(const std::string& answer) {
        auto task = clusters.ReloadClustersAsync();
        AnswerJson(answer);
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 2));
    }

    ContentControlManager clusters;
    bool baseScenesLoaded = false;
    int rebuilds = 0;
};

TEST_F(LobbyClusterCallTest, ClustersKeepTheAnswersOrderAndRebuildTheLobbyOnlyWhenLoaded) {
    Reload(R"({"status": 200, "lobbyClusters": {"top": ["a", "b"], "all": ["a", "b", "c"]}})");
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/games/lobbyClusters");
    EXPECT_EQ(clusters.GetClusterNameList(), (std::vector<std::string>{"top", "all"}));
    EXPECT_EQ(rebuilds, 0) << "the base scenes are not loaded";

    baseScenesLoaded = true;
    Reload(R"({"status": 200, "lobbyClusters": {"top": ["b", "a"], "all": ["c", "b", "a"]}})");
    EXPECT_EQ(rebuilds, 0) << "reordered slugs are no change";
    // The new order is stored even though the lobby is not rebuilt for it.
    EXPECT_EQ(clusters.GetGameSlugsFromCluster("top"), (std::vector<std::string>{"b", "a"}));

    // d takes the place of a: the length is the same, but one member is new, and that triggers the
    // first rebuild.
    Reload(R"({"status": 200, "lobbyClusters": {"top": ["b", "d"], "all": ["c", "b", "a"]}})");
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(LobbyClusterCallTest, AnswerWithoutClustersOrAFailedCallKeepsThem) {
    Reload(R"({"status": 200, "lobbyClusters": {"top": ["a"]}})");
    // Status 200 without lobbyClusters must not be read as an empty list, which would clear the
    // clusters.
    Reload(R"({"status": 200})");
    EXPECT_TRUE(clusters.IsGameInCluster("top", "a"));
    Reload(R"({"status": 500, "errors": [{"code": 1, "message": "down"}]})");
    EXPECT_TRUE(clusters.IsGameInCluster("top", "a"));
}

struct TriggerCase {
    const char* name;
    std::optional<std::string> slug;
    // A plain bool, so it is sent in each case below, also as false; the optionals are left out
    // when they have no value.
    bool globalDelay;
    std::optional<std::string> zone;
    std::optional<std::string> action;
    std::optional<std::string> source;
    const char* fields;  // after deviceId and sessionId
};

class OffersTriggerBody : public ApiTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(OffersTriggerBody, LeavesOutWhatIsNone) {
    const auto& c = GetParam();
    std::make_shared<OffersTriggerRequest>(c.slug, c.globalDelay, c.zone, c.action, c.source)
        ->Request();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/offers/trigger");
    EXPECT_EQ(sent[0].body,
              std::string(R"({"deviceId":"device-1","sessionId":"session-abcdef123456",)") +
                  c.fields + "}");
}

// The middle case sets everything and so shows the order of the keys. In the other two a missing
// value drops the key itself and is not sent as null.
INSTANTIATE_TEST_SUITE_P(
    GameCalls, OffersTriggerBody,
    ::testing::Values(
        TriggerCase{"ZoneWithoutSource", std::nullopt, true, "lobby", "open", std::nullopt,
                    R"("globalDelay":true,"triggerZone":"lobby","triggerAction":"open")"},
        TriggerCase{"Everything", "spring", false, "teaser", "click", "mailbox",
                    R"("slug":"spring","globalDelay":false,"triggerZone":"teaser",)"
                    R"("triggerAction":"click","source":"mailbox")"},
        TriggerCase{"OnlyTheSlug", "card", false, std::nullopt, std::nullopt, std::nullopt,
                    R"("slug":"card","globalDelay":false)"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ApiTest, RudevavWinnersReadTheirOwnKeys) {
    std::shared_ptr<RudevavScoreResponse> received;
    std::make_shared<RudevavScoreRequest>("g-book")->Request(
        [&](const std::shared_ptr<RudevavScoreResponse>& r) { received = r; });
    EXPECT_EQ(json::Value::Parse(sent.at(0).body)["gameId"].AsString(), "g-book");
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/rudevav/score");
    // The scores sit under gameSession, like the session in a play answer, but with keys of their
    // own: userPic fills AvatarUrl.
    AnswerJson(R"({"status": 200, "gameSession": {"scores": [
        {"userName": "Mia", "userPic": "https://cdn.test.invalid/m.png", "winAmount": 125000,
         "date": 1700000000},
        {"userName": "Far", "date": 99999999999}]}})");
    loop.RunFrames(2);
    ASSERT_NE(received, nullptr);
    const auto& scores = received->GameSession.Scores;
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].AvatarUrl, "https://cdn.test.invalid/m.png");
    EXPECT_EQ(scores[0].WinAmount, 125000);
    ASSERT_TRUE(scores[0].WinDate().has_value());
    EXPECT_EQ(foundation::UnixTime::ToTimestamp(*scores[0].WinDate()), 1700000000);
    // 99999999999 is above 4294967295, the largest unsigned 32-bit value, so the date is empty
    // while the entry itself is kept.
    EXPECT_FALSE(scores[1].WinDate().has_value()) << "beyond 32 bits";
}

}  // namespace
}  // namespace apitest
