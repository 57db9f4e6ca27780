/*
 * Follows a game start from the tap to the scene it ends in. A tap takes the start lock and then
 * either goes straight to the play scene or sends "play" and lets the session's rudevavs and bets
 * pick a bet-select popup. Choosing a bet there continues to the play scene with the parameters of
 * the original start. The suites cover the choice of popup, the starts that skip the session, the
 * release of the lock after failures, and the session call on its own.
 */
#include "GamesFixture.h"
#include "RegisteredBetSelectPopups.h"

namespace gamestest {
namespace {

namespace ExtensionMethods = foundation::ExtensionMethods;
using PlaySessionData = GamesManager::PlaySessionData;

// The end cases are lambdas outside the class hierarchy, so what they need is public here,
// including three protected fields of GamesTest raised by using-declarations.
class PlayFlowTest : public GamesTest {
public:
    GamesManager& Games() { return *games; }
    void Tap(const std::string& slug) { games->Play(slug); }
    // Answers the oldest exchange and lets the continuations run.
    void Reply(const std::string& body) {
        AnswerJson(body);
        // The flow continues on the loop after the answer, so without these frames the popup would
        // not be open yet.
        loop.RunFrames(2);
    }

    // Keeps a case's subscription alive after its lambda returns; as a local it would end before
    // the test could check anything.
    platform::engine::Subscription rudevavListener;
    RegisteredBetSelectPopups betSelectPopups;
    using GamesTest::freeSpins;
    using GamesTest::throwOnPlayScene;
    using GamesTest::throwOnPopup;

protected:
    // "joker" has its rudevav in the catalogue already, so the flow can know of it before a
    // session exists. "locked" switches the bet layer off for the game itself, not for its
    // publisher.
    PlayFlowTest() {
        Catalogue({Entry("book"), Entry("locked", R"("disableBetSizeLayer": true)"),
                   Entry("joker", R"("rudevavs": [{"slug": "j", "type": "joker"}])")});
    }

    // Taps the game and answers its "play" with the session.
    void TapAndAnswer(const std::string& slug, const std::string& rudevavs,
                      const std::string& bets) {
        games->Play(slug);
        Reply(SessionAnswer("g-" + slug, rudevavs, bets));
    }
};

// The bet-select choice: the game, the session's rudevavs and bets, what opens.
struct ChoiceCase {
    const char* name;
    // Must be a slug from the fixture's catalogue: the session's game id is formed from it as "g-"
    // plus the slug.
    const char* game;
    const char* rudevavs;
    const char* bets;
    const char* opens;  // a popup address, or "play" for the play scene with bet 0
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class BetSelectChoice : public PlayFlowTest, public ::testing::WithParamInterface<ChoiceCase> {};

// A start without a choice of bet has to run to its end: popups and overlay closed, play scene
// opened with bet 0, interstitial shown. A popup only waits, so it gets the game, the session and
// the callback, and `calls` stays empty. In both outcomes the lock is already free.
TEST_P(BetSelectChoice, OpensThePopupOfTheSessionsRudevavs) {
    const auto& c = GetParam();
    TapAndAnswer(c.game, c.rudevavs, c.bets);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, c.opens);
    EXPECT_FALSE(games->IsStartLocked());
    if (opened[0].address == "play") {
        EXPECT_EQ(opened[0].bet, 0);
        // `false` means that the overlay behind the closed one is not brought back, which would
        // put it over the play scene.
        EXPECT_EQ(calls, (std::vector<std::string>{"closeAllPopups", "closeOverlay false",
                                                   std::string("play ") + c.game, "interstitial"}));
        return;
    }
    const auto& parameters = opened[0].parameters;
    EXPECT_EQ(ExtensionMethods::GetValueAs<std::shared_ptr<Game>>(parameters, "game")->Slug(),
              c.game);
    EXPECT_EQ(ExtensionMethods::GetValueAs<std::shared_ptr<PlaySessionData>>(parameters, "session")
                  ->GameId,
              std::string("g-") + c.game);
    EXPECT_TRUE(parameters.ContainsKey("onSelectBet"));
    EXPECT_TRUE(calls.empty()) << "nothing closes before a bet is chosen";
}

// Without bets, or with the bet layer disabled, a start goes to the play scene unless the first
// rudevav is a joker; a joker in second place does not count. Otherwise three rudevavs take the
// triple popup, even with a joker in front. Below that the type or style decides, an unknown type
// counts as plain, and an empty list opens the popup without rudevavs.
INSTANTIATE_TEST_SUITE_P(
    PlayFlow, BetSelectChoice,
    ::testing::Values(
        ChoiceCase{"ThreeRudevavsOfAnyTypes", "book",
                   R"([{"slug": "a", "type": "joker"}, {"slug": "b", "type": "jumbo"},
                       {"slug": "c", "type": "internal"}])",
                   "[100, 500]", "rudevavbet/scenes/TripleRudevavBetSelect"},
        ChoiceCase{"OneHighroller", "book", R"([{"slug": "h", "type": "internal",
                   "style": "highroller"}])",
                   "[100]", "rudevavbet/scenes/RudevavBetSelect"},
        ChoiceCase{"PlainRudevav", "book", R"([{"slug": "r", "type": "internal"}])", "[100]",
                   "rudevavbet/scenes/RudevavBetSelect"},
        ChoiceCase{"UnknownTypeAsPlain", "book", R"([{"slug": "u", "type": "mystery"}])", "[100]",
                   "rudevavbet/scenes/RudevavBetSelect"},
        ChoiceCase{"Mega", "book",
                   R"([{"slug": "m", "type": "internal", "style": "mega-rudevav"}])", "[100]",
                   "megarudevav/scenes/MegaRudevavBetSelect"},
        ChoiceCase{"Club", "book", R"([{"slug": "c", "type": "club-rudevav"}])", "[100]",
                   "clubs/scenes/ClubRudevavBetSelect"},
        ChoiceCase{"Jumbo", "book", R"([{"slug": "j", "type": "jumbo"}])", "[100]",
                   "jumborudevav/scenes/JumboRudevavBetSelect"},
        ChoiceCase{"JokerFirst", "book",
                   R"([{"slug": "j", "type": "joker"}, {"slug": "r", "type": "internal"}])",
                   "[100]", "rudevavbet-joker/scenes/JokerRudevavBetSelect"},
        ChoiceCase{"NoRudevav", "book", "[]", "[100]", "rudevavbet/scenes/BetSelect"},
        ChoiceCase{"NoBetsNoJoker", "book", R"([{"slug": "r", "type": "internal"}])", "[]", "play"},
        ChoiceCase{"NoBetsJokerSecondOnly", "book",
                   R"([{"slug": "r", "type": "internal"}, {"slug": "j", "type": "joker"}])", "[]",
                   "play"},
        ChoiceCase{"NoBetsWithJoker", "book", R"([{"slug": "j", "type": "joker"}])", "null",
                   "rudevavbet-joker/scenes/JokerRudevavBetSelect"},
        ChoiceCase{"BetLayerDisabled", "locked", R"([{"slug": "r", "type": "internal"}])",
                   "[100, 200]", "play"},
        ChoiceCase{"BetLayerDisabledWithJoker", "locked", R"([{"slug": "j", "type": "joker"}])",
                   "[100, 200]", "rudevavbet-joker/scenes/JokerRudevavBetSelect"}),
    CaseName());

// Nothing is answered or run here: without a session the play scene opens inside the Play call.
// The caller's "category" still has to reach it.
TEST_F(PlayFlowTest, FreeSpinsGameGoesToThePlaySceneWithoutASession) {
    freeSpins = {"book"};
    games->GetGame("book")->Play(SceneParameter("category", std::string("top")));
    EXPECT_EQ(PlayRequests(), 0u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, "play");
    EXPECT_EQ(opened[0].bet, 0);
    EXPECT_EQ(ExtensionMethods::GetValueAs<std::string>(opened[0].parameters, "category"), "top");
    EXPECT_FALSE(games->IsStartLocked());
}

// A teaser of the caller's own type travels under the key "event". The pointers are compared, so
// the scene must receive the same object and not a copy.
TEST_F(PlayFlowTest, TeaserStartPassesTheTeaserAsEvent) {
    struct Teaser {
        std::string feature;
    };
    freeSpins = {"book"};
    auto teaser = std::make_shared<Teaser>(Teaser{"slotrace"});
    games->GetGame("book")->Play(teaser);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(ExtensionMethods::GetValueAs<std::shared_ptr<Teaser>>(opened[0].parameters, "event"),
              teaser);
}

// Both games have the publisher "studio". "book" goes straight to the play scene, but "joker"
// needs its session for the joker popup, and the catalogue entry tells the flow so in advance.
TEST_F(PlayFlowTest, BlockedPublisherSkipsTheSessionUnlessTheGameHasAJokerRudevav) {
    blockedPublishers = {"studio"};
    games->Play("book");
    EXPECT_EQ(PlayRequests(), 0u);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, "play");

    games->Play("joker");
    EXPECT_EQ(PlayRequests(), 1u) << "a joker rudevav still asks for its session";
}

// The first tap holds the lock until its answer is handled, so the second tap and the start
// through the game object are both dropped, not queued. The popup does not hold the lock, so a tap
// made while it waits for a bet sends a new "play".
TEST_F(PlayFlowTest, TwoTapsSendOnePlayAndOpenOnePopup) {
    games->Play("book");
    games->Play("book");
    games->GetGame("book")->Play();
    EXPECT_EQ(PlayRequests(), 1u);
    EXPECT_TRUE(games->IsStartLocked());
    AnswerJson(SessionAnswer("g-book", "[]", "[100]"));
    loop.RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, "rudevavbet/scenes/BetSelect");
    EXPECT_FALSE(games->IsStartLocked()) << "released right after the popup opened";

    games->Play("book");
    EXPECT_EQ(PlayRequests(), 2u);
}

// The callback is taken from the popup's parameters and called as the popup would do it. The bet
// 500 and the start's "category" must both arrive, and the closing calls happen now, not when the
// popup opened.
TEST_F(PlayFlowTest, ChosenBetContinuesToThePlaySceneWithTheStartsParameters) {
    games->GetGame("book")->Play(SceneParameter("category", std::string("new")));
    AnswerJson(SessionAnswer("g-book", "[]", "[100, 500]"));
    loop.RunFrames(2);
    ASSERT_EQ(opened.size(), 1u);
    auto onSelectBet = ExtensionMethods::GetValueAs<std::function<void(std::int64_t)>>(
        opened[0].parameters, "onSelectBet");
    ASSERT_TRUE(onSelectBet);
    onSelectBet(500);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].address, "play");
    EXPECT_EQ(opened[1].bet, 500);
    EXPECT_EQ(ExtensionMethods::GetValueAs<std::string>(opened[1].parameters, "category"), "new");
    EXPECT_EQ(calls, (std::vector<std::string>{"closeAllPopups", "closeOverlay false", "play book",
                                               "interstitial"}));
}

// Every way a start can end: afterwards the lock is free and the next tap sends "play".
struct EndCase {
    const char* name;
    // Leaves the flow at the point where the start should have ended; the test body then checks
    // the lock.
    std::function<void(PlayFlowTest&)> end;
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class StartAlwaysEnds : public PlayFlowTest, public ::testing::WithParamInterface<EndCase> {};

// The switches and the listener are cleared first, so that the second start is not hit by the same
// failure. The count is taken just before it because the cases differ in how many requests they
// have sent.
TEST_P(StartAlwaysEnds, AndTheGameCanBeStartedAgain) {
    GetParam().end(*this);
    EXPECT_FALSE(games->IsStartLocked());
    throwOnPopup = false;
    throwOnPlayScene = false;
    rudevavListener.Reset();
    const auto before = PlayRequests();
    games->Play("book");
    EXPECT_EQ(PlayRequests(), before + 1) << "the next start sends its session request";
}

INSTANTIATE_TEST_SUITE_P(
    PlayFlow, StartAlwaysEnds,
    ::testing::Values(
        EndCase{"FailedPlay",
                [](PlayFlowTest& flow) {
                    flow.Tap("book");
                    flow.Reply(R"({"status": 500, "errors": [{"code": 9, "message": "no"}]})");
                }},
        EndCase{"AnswerWithoutSession",
                [](PlayFlowTest& flow) {
                    flow.Tap("book");
                    flow.Reply(R"({"status": 200})");
                }},
        EndCase{"SessionOfAnotherGame",
                [](PlayFlowTest& flow) {
                    flow.Tap("book");
                    // The answer itself is good, but its game id matches nothing in the catalogue,
                    // so there is no game to open a popup for.
                    flow.Reply(SessionAnswer("g-unknown", "[]", "[100]"));
                }},
        EndCase{"PlayDroppedAsDuplicate",
                [](PlayFlowTest& flow) {
                    // The play scene's own session for the same game and bet is in flight.
                    flow.Games().CreateGameSession("g-book", {}, 0);
                    flow.Tap("book");
                    flow.Reply(SessionAnswer("g-book", "[]", "[100]"));
                }},
        EndCase{"PopupThrows",
                [](PlayFlowTest& flow) {
                    flow.throwOnPopup = true;
                    flow.Tap("book");
                    flow.Reply(SessionAnswer("g-book", "[]", "[100]"));
                }},
        EndCase{"PlaySceneThrows",
                [](PlayFlowTest& flow) {
                    flow.throwOnPlayScene = true;
                    flow.Tap("book");
                    // The empty bet list matters: with bets the start would stop at a popup and
                    // not reach the play scene that throws.
                    flow.Reply(SessionAnswer("g-book", "[]", "[]"));
                }},
        EndCase{"PlaySceneThrowsForAFreeSpinsGame",
                [](PlayFlowTest& flow) {
                    flow.throwOnPlayScene = true;
                    flow.freeSpins = {"book"};
                    flow.Tap("book");
                    // With "book" still in the list the next start would skip its session, and the
                    // test waits for a "play" request.
                    flow.freeSpins.clear();
                }},
        EndCase{"RudevavListenerThrows",
                [](PlayFlowTest& flow) {
                    // The event is raised for the rudevavs of the session, so the answer below
                    // carries one; the exception then comes in the middle of handling the answer,
                    // before a popup opens.
                    flow.rudevavListener = flow.Games().RudevavChanged.SubscribeScoped(
                        [](const auto&) { throw std::runtime_error("bar failed"); });
                    flow.Tap("book");
                    flow.Reply(
                        SessionAnswer("g-book", R"([{"slug": "r", "type": "internal"}])", "[100]"));
                }}),
    CaseName());

// No frames are run before the checks, so the lock must be released within the Play call itself.
TEST_F(PlayFlowTest, WithoutARequestManagerTheStartEndsAtOnce) {
    api.reset();
    games->Play("book");
    EXPECT_FALSE(games->IsStartLocked());
    EXPECT_TRUE(opened.empty());
}

// "book" starts without rudevavs and takes over both from the session, in their order, with
// "jumbo" read as JumboRudevav. The chosen bet 300 goes out as "defaultBet" and BetSize is back at
// 0 afterwards.
TEST_F(PlayFlowTest, SessionRaisesTheRudevavsAndTheSessionAndResetsTheBet) {
    std::vector<std::string> changed;
    std::vector<std::string> sessions;
    // The returned subscriptions are scoped, so they must be kept in variables; dropped at once,
    // they would end before the answer arrives.
    auto a = games->RudevavChanged.SubscribeScoped(
        [&](const std::shared_ptr<core::data::Data::Rudevav>& r) { changed.push_back(r->Slug()); });
    auto b = games->GameSessionCreated.SubscribeScoped(
        [&](const std::shared_ptr<PlaySessionData>& s) { sessions.push_back(s->Token); });
    games->SetBetSize(300);
    std::shared_ptr<PlaySessionData> completed;
    games->CreateGameSession(
        "g-book", [&](const std::shared_ptr<PlaySessionData>& s) { completed = s; }, 300);
    EXPECT_EQ(json::Value::Parse(sent.back().body)["defaultBet"].AsInt64(), 300);
    Reply(SessionAnswer("g-book", R"([{"slug": "x", "type": "jumbo"}, {"slug": "y",
                                       "type": "internal"}])",
                        "[100]"));
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(changed, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(sessions, (std::vector<std::string>{"t"}));
    EXPECT_EQ(games->BetSize(), 0);
    ASSERT_EQ(games->GetGame("book")->Rudevavs().size(), 2u);
    EXPECT_EQ(games->GetGame("book")->Rudevavs()[0]->Type(), RudevavType::JumboRudevav);
}

TEST_F(PlayFlowTest, FailedSessionCallsBackWithNone) {
    bool called = false;
    // Starts out non-null, so the null at the end proves that the callback passed it. `called`
    // rules out that the callback did not run.
    std::shared_ptr<PlaySessionData> completed = std::make_shared<PlaySessionData>();
    games->CreateGameSession(
        "g-book",
        [&](const std::shared_ptr<PlaySessionData>& s) {
            called = true;
            completed = s;
        },
        0);
    Reply(R"({"status": 403, "errors": [{"code": 77, "message": "refused"}]})");
    EXPECT_TRUE(called);
    EXPECT_EQ(completed, nullptr);
    EXPECT_TRUE(popups.empty()) << "the play call shows no error of its own";
}

// The request outlives the catalogue that sent it. Its answer still arrives, and handling it must
// neither touch the destroyed catalogue nor open a popup through the fixture's hooks, which are
// still there to record one.
TEST_F(PlayFlowTest, AnswerAfterTheCatalogueIsGoneDoesNothing) {
    games->Play("book");
    games.reset();
    Reply(SessionAnswer("g-book", "[]", "[100]"));
    EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace gamestest
