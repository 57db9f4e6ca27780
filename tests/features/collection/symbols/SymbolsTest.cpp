// The card album's records and state: derived values of cards and books, the status taken
// whole, the two pushes (event by member present, absent, null or mistyped), the reward-key
// rewrite, and the calls' bodies and hooks.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/network/ApiFixture.h"
#include "features/collection/symbols/SymbolsData.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLine.h"
#include "features/collection/symbols/SymbolsParser.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace symbolstest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using Symbols::Card;
using Symbols::QuickWin;

// The frozen present, in whole seconds. Countdowns come out exact because of it: a time of Now +
// 3600 leaves 3600 seconds however long the test takes.
constexpr std::int64_t Now = 1767225600;  // 2026-01-01 00:00:00 UTC

Symbols::StatusRoot Status(const std::string& text) {
    return json::Parse<Symbols::StatusRoot>(text, "test");
}

// Holds one album on a running loop under a frozen clock. Tests change it in three ways, through
// SetStatus, through a pushed message given to SymbolsParser, and through answered requests, then
// read it back with State or the getters.
class SymbolsTest : public apitest::ApiTest {
protected:
    SymbolsTest() {
        foundation::LogSettings settings;
        settings.tags = {"mapi", "symbols"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"symbols"}});
        // Set before the feature is created, so no code of the album sees the real time.
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
        album =
            &loop.Scenes().ActiveScene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        album->featureName = "symbols";
        loop.RunFrame();
        // Subscribed after the first frame, so anything the feature raises during start-up is not
        // counted. The handle is kept in a member because the subscription is scoped; as a local
        // it would end with the constructor.
        updated = album->Updated.SubscribeScoped([this](Symbols::Feature&) { ++updates; });
    }
    // The clock is shared by the whole process, so the frozen one must be taken out again or it
    // would carry over into the tests that follow.
    ~SymbolsTest() override { foundation::UnixTime::SetClock({}); }

    // The state as one line: cards (slug or "QW"), quick-win statuses, progress, amount, packs.
    std::string State() const {
        std::string text;
        for (const auto& card : album->CollectableCards()) {
            text += card.Type == Card::CardType::QuickWinCard ? "QW " : card.Slug() + " ";
        }
        text += "|";
        // A missing list and an empty one print differently, "no wins" against "wins 0". The push
        // cases depend on this to tell a null member from an empty array.
        if (album->QuickWins()) {
            text += " wins " + std::to_string(album->QuickWins()->size());
        } else {
            text += " no wins";
        }
        // The server sends progress in percent while the getter returns a fraction, so a payload
        // of 40 is read back as 0.4 and printed here as 40%.
        text += " | " + std::to_string(static_cast<int>(album->QuickWinProgress() * 100)) + "% " +
                std::to_string(album->QuickWinAmount()) + "x | packs " +
                std::to_string(album->OpenBoosterPacks()) +
                (album->BoosterPackCurrent()
                     ? " current " + std::to_string(album->BoosterPackCurrent()->Id)
                     : " none");
        return text;
    }

    Symbols::Feature* album = nullptr;
    platform::engine::Subscription updated;
    int updates = 0;
};

TEST(SymbolsCardTest, TheImageFallsBackToTheSlugAndTheTypeReadsByName) {
    // An empty assetSlug counts as missing and falls back to the slug. The type name matches
    // without regard to case, so quickwincard gives QuickWinCard, and a card without a type is a
    // CollectionCard.
    const struct {
        const char* json;
        const char* url;
        Card::CardType type;
    } cases[] = {
        {R"({"slug": "bell", "assetSlug": "bell-art"})", "collection/symbols/bell-art.png",
         Card::CardType::CollectionCard},
        {R"({"slug": "bell", "assetSlug": ""})", "collection/symbols/bell.png",
         Card::CardType::CollectionCard},
        {R"({"slug": "bell", "type": "quickwincard"})", "collection/symbols/bell.png",
         Card::CardType::QuickWinCard},
        {R"({"slug": "bell", "TYPE": "Collection-Card"})", "collection/symbols/bell.png",
         Card::CardType::CollectionCard},
    };
    for (const auto& c : cases) {
        const auto card = json::Parse<Card>(c.json);
        EXPECT_EQ(card.SymbolUrl(), c.url) << c.json;
        EXPECT_EQ(card.Type, c.type) << c.json;
    }
    // A missing userCard stays an empty optional instead of becoming 0, so code can tell "not
    // owned" from an id. The theme is read from its number here, where 2 is Violet.
    const auto card = json::Parse<Card>(R"({"slug": "x", "betSize": 500, "chapterTheme": 2})");
    EXPECT_EQ(card.BetSize, 500);
    EXPECT_FALSE(card.UserCard.has_value());
    EXPECT_EQ(card.Theme, Symbols::Theme::Violet);
}

TEST_F(SymbolsTest, ABooksCountdownFollowsItsStatus) {
    // Book times arrive in milliseconds. The extra 999 must be cut off and not rounded up: the
    // countdown is exactly 3600 seconds and StartTime is exactly Now + 3600.
    const std::int64_t start = (Now + 3600) * 1000 + 999;
    const std::int64_t end = (Now + 7200) * 1000;
    const std::int64_t close = (Now - 60) * 1000;
    // The status picks the time that is counted down: 0 the start, 1 the end, 2 closeAt, while 3
    // gives zero. A time already past is not clamped, so a closeAt one minute ago gives -60.
    const struct {
        int status;
        bool withClose;
        std::optional<std::chrono::seconds> left;
    } cases[] = {
        {0, true, std::chrono::seconds(3600)},
        {1, true, std::chrono::seconds(7200)},
        {2, true, std::chrono::seconds(-60)},
        {3, true, std::chrono::seconds(0)},
        {2, false, std::nullopt},
    };
    for (const auto& c : cases) {
        auto object = json::Value::Parse(R"({"slug": "b", "theme": "gold"})");
        object.Set("status", json::Value(c.status));
        object.Set("start", json::Value(start));
        object.Set("end", json::Value(end));
        if (c.withClose) {
            object.Set("closeAt", json::Value(close));
        }
        const auto book = json::Read<Symbols::Book>(object);
        SCOPED_TRACE(c.status);
        if (c.left) {
            EXPECT_EQ(book.TimeLeft(), *c.left);
        } else {
            // A book in status 2 without closeAt has no deadline. TimeLeft expresses this as a
            // huge span, here more than 1000 years, so callers must not print it as an ordinary
            // countdown.
            EXPECT_GT(book.TimeLeft(), std::chrono::hours(24 * 365 * 1000));
        }
        EXPECT_EQ(book.StartTime(), foundation::UnixTime::ToDateTime(Now + 3600));
        EXPECT_EQ(book.BookCoverUrl(), "collection/books/gold.png");
    }
}

TEST_F(SymbolsTest, BeforeTheFirstStatusNothingWaits) {
    EXPECT_TRUE(album->CollectableCards().empty());
    EXPECT_FALSE(album->HasNotification());
    EXPECT_FALSE(album->HasStatus());
}

TEST_F(SymbolsTest, TheStatusReplacesEveryMemberAndAddsAPlaceholderPerPreOpenQuickWin) {
    album->SetStatus(Status(R"({"collectableMaxAmount": 10,
        "collectableCards": [{"slug": "a"}, {"slug": "b"}, {"slug": "c"}],
        "collectableQuickWins": [{"id": 1, "status": "pre-open"}, {"id": 2, "status": "Collectable"}],
        "quickWinProgress": 150, "quickWinAmount": 2, "boosterPackAmount": 1,
        "boosterPackCurrent": {"id": 7, "bookTheme": "gold"},
        "cardExtension": {"active": true, "price": 20, "lifetime": 3600, "end": 1767229200}})"));
    // Progress 150 is capped at 100%. Of the two quick wins, the pre-open one adds the trailing
    // QW, and the Collectable one adds no card.
    EXPECT_EQ(State(), "a b c QW | wins 2 | 100% 2x | packs 1 current 7");
    EXPECT_TRUE(album->HasCollectableQuickWinCards());
    EXPECT_TRUE(album->HasNotification());
    // The end lies at Now + 3600, and unlike the book times it is given in seconds.
    EXPECT_EQ(album->CardExtensionData()->TimeLeft(), std::chrono::seconds(3600));
    EXPECT_EQ(album->CardExtensionData()->LifeTime(), std::chrono::seconds(3600));
    EXPECT_EQ(album->BoosterPackCurrent()->HeadlineUrl(),
              "collection/headers/headline_gold_en.png");
    // The line counts 3 cards although the list holds four entries, because the quick-win
    // placeholder is not a card to collect.
    EXPECT_EQ(Symbols::SymbolsLine::Text(*album),
              "Album: 3 cards to collect of 10 | quick wins 2x 100% | packs 1 | extra slots on");
    loop.RunFrame();
    // One status raises Updated once, however many members it changed.
    EXPECT_EQ(updates, 1);

    // Absent members become empty: no cards means no placeholder either.
    album->SetStatus(Status(R"({"quickWinProgress": -5,
        "collectableQuickWins": [{"id": 1, "status": "pre-open"}]})"));
    // Progress -5 is raised to 0%, the lower end of the same range. The win is still listed, yet
    // without cards there is nothing to notify about.
    EXPECT_EQ(State(), "| wins 1 | 0% 0x | packs 0 none");
    EXPECT_FALSE(album->CardExtensionData().has_value());
    EXPECT_FALSE(album->HasNotification());
}

TEST_F(SymbolsTest, AStatusPushChangesOnlyWhatItsEventNamesAndAllOfItOrNothing) {
    const char* before = R"({"collectableMaxAmount": 10, "collectableCards": [{"slug": "a"}],
        "collectableQuickWins": [{"id": 1, "status": "Open"}], "quickWinProgress": 40,
        "quickWinAmount": 1, "boosterPackAmount": 2, "boosterPackCurrent": {"id": 3}})";
    // The State text of the status above. A case that expects it demands that the push is refused
    // as a whole, including those members that were valid.
    const std::string kept = "a | wins 1 | 40% 1x | packs 2 current 3";
    // A push is applied when the members its event needs are there with the right type. A
    // card-update without collectableQuickWins is refused, and so is a quickwin-update whose
    // progress is null or the text "25". Null is a value for collectableQuickWins in a card-update
    // and for boosterPackCurrent, where it clears the member. As with a full status, a pre-open
    // win in a card-update adds a QW entry.
    const struct {
        const char* name;
        const char* payload;
        std::string state;
    } cases[] = {
        {"cards", R"({"event": "card-update", "collectableCards": [{"slug": "x"}, {"slug": "y"}],
            "collectableQuickWins": [{"id": 5, "status": "pre-open"}]})",
         "x y QW | wins 1 | 40% 1x | packs 2 current 3"},
        {"cards, empty wins", R"({"event": "card-update", "collectableCards": [{"slug": "x"}],
            "collectableQuickWins": []})",
         "x | wins 0 | 40% 1x | packs 2 current 3"},
        {"cards, null wins", R"({"event": "card-update", "collectableCards": [{"slug": "x"}],
            "collectableQuickWins": null})",
         "x | no wins | 40% 1x | packs 2 current 3"},
        {"cards, no wins", R"({"event": "card-update", "collectableCards": [{"slug": "x"}]})",
         kept},
        {"cards mistyped", R"({"event": "card-update", "collectableCards": {"slug": "x"},
            "collectableQuickWins": []})",
         kept},
        {"quick wins", R"({"event": "quickwin-update", "collectableQuickWins": [],
            "quickWinProgress": 250, "quickWinAmount": 0})",
         "a | wins 0 | 100% 0x | packs 2 current 3"},
        {"quick wins, no amount", R"({"event": "quickwin-update", "collectableQuickWins": [],
            "quickWinProgress": 25})",
         kept},
        {"quick wins, text progress", R"({"event": "quickwin-update",
            "collectableQuickWins": [], "quickWinProgress": "25", "quickWinAmount": 0})",
         kept},
        {"quick wins, null progress", R"({"event": "quickwin-update",
            "collectableQuickWins": [], "quickWinProgress": null, "quickWinAmount": 0})",
         kept},
        {"packs", R"({"event": "booster-pack-update", "boosterPackAmount": 4,
            "boosterPackCurrent": {"id": 9}})",
         "a | wins 1 | 40% 1x | packs 4 current 9"},
        {"packs, null current", R"({"event": "booster-pack-update", "boosterPackAmount": 0,
            "boosterPackCurrent": null})",
         "a | wins 1 | 40% 1x | packs 0 none"},
        {"packs, current mistyped", R"({"event": "booster-pack-update", "boosterPackAmount": 0,
            "boosterPackCurrent": [1]})",
         kept},
        {"packs, no amount", R"({"event": "booster-pack-update", "boosterPackCurrent": null})",
         kept},
        {"no payload object", R"("card-update")", kept},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An accepted push would carry over into the next case, so each one starts from the same
        // status, and the assertion makes sure of it.
        album->SetStatus(Status(before));
        ASSERT_EQ(State(), kept);
        auto message = json::Value::Object();
        // The case text becomes the payload inside an envelope. The last case puts a bare string
        // there, so the parser must check for an object before it looks for the event.
        message.Set("payload", json::Value::Parse(c.payload));
        Symbols::SymbolsParser::ParseMessage(*album, message);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(SymbolsTest, AnUnknownEventIsLoggedWithItsNameAndChangesNothing) {
    album->SetStatus(Status(R"({"collectableCards": [{"slug": "a"}]})"));
    loop.RunFrame();
    // The status above raises Updated itself. A frame lets that pass and the counter is reset, so
    // the zero below speaks for the unknown event alone.
    updates = 0;
    Symbols::SymbolsParser::ParseMessage(
        *album, json::Value::Parse(R"({"payload": {"event": "album-reset"}})"));
    loop.RunFrame();
    EXPECT_TRUE(Logged("Symbols 'album-reset' not implemented yet!"));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(album->CollectableCards().size(), 1u);
}

TEST_F(SymbolsTest, OnlyTheTwoBoosterKeysAreRewritten) {
    // The sub type counts for symbolsboosterpack alone: chips with x-mas2 stays as it is. The rule
    // is narrower than the one for the pack picture, where x-mas anywhere in the theme is enough;
    // here x-mas2 gives the green key and x-mas does not.
    const struct {
        const char* key;
        const char* subType;
        const char* result;
    } cases[] = {
        {"symbolsspinbooster", "", "symbols-booster"},
        {"symbolsboosterpack", "x-mas2", "symbolsboosterpack-green"},
        {"symbolsboosterpack", "x-mas", "symbolsboosterpack"},
        {"symbolsboosterpack", "", "symbolsboosterpack"},
        {"chips", "x-mas2", "chips"},
    };
    for (const auto& c : cases) {
        std::string key = c.key;
        core::data::SerializedReward reward;
        reward.SubType = c.subType;
        // HandleReward changes the key in place, which is why the case's literal was copied into a
        // string first.
        album->HandleReward(key, reward);
        EXPECT_EQ(key, c.result) << c.key << "/" << c.subType;
    }
}

TEST_F(SymbolsTest, WithoutAnOfferSlugThereIsNoOffer) {
    EXPECT_FALSE(Symbols::Feature::HasSymbolsOffer());
}

TEST_F(SymbolsTest, EveryCallSendsItsPathAndFields) {
    // The fields are looked up in the body as one piece, so a change in their order fails as well
    // as a wrong name or value. Numbers must go out unquoted, as in "packageAmount":3.
    const struct {
        std::shared_ptr<core::network::BaseRequest> request;
        const char* path;
        const char* fields;
    } cases[] = {
        {std::make_shared<Symbols::StatusRequest>(), "symbols/user/status", ""},
        {std::make_shared<Symbols::BookOverviewRequest>(), "symbols/user/books/overview", ""},
        {std::make_shared<Symbols::BookDetailRequest>("b1"), "symbols/user/book/detail",
         R"("bookSlug":"b1")"},
        {std::make_shared<Symbols::ViewCardsRequest>("b1", std::vector<std::int32_t>{4, 5}),
         "symbols/user/cards/view", R"("bookSlug":"b1","userCardIds":[4,5])"},
        {std::make_shared<Symbols::LeaderboardRequest>("b1"), "symbols/user/book/leaderboard",
         R"("bookSlug":"b1")"},
        {std::make_shared<Symbols::BoosterGetRequest>("b1"), "symbols/user/book/booster-pack",
         R"("bookSlug":"b1")"},
        {std::make_shared<Symbols::BoosterBuyRequest>("gold", 3, 25),
         "symbols/user/booster-pack/buy",
         R"("bookTheme":"gold","packageAmount":3,"jokerPrice":25)"},
        {std::make_shared<Symbols::BoosterOpenRequest>(7), "symbols/user/booster-pack/open",
         R"("boosterPackId":7)"},
        {std::make_shared<Symbols::BoosterCollectRequest>(7), "symbols/user/booster-pack/collect",
         R"("boosterPackId":7)"},
        {std::make_shared<Symbols::CardsCollectRequest>(), "symbols/user/cards/collect", ""},
        {std::make_shared<Symbols::CardExtensionBuyRequest>(), "symbols/user/card-extension/buy",
         ""},
        {std::make_shared<Symbols::ChapterCollectRequest>(201), "symbols/user/chapter/collect",
         R"("userChapter":201)"},
        {std::make_shared<Symbols::BookCollectRequest>("b1"), "symbols/user/book/collect",
         R"("bookSlug":"b1")"},
        {std::make_shared<Symbols::QuickWinInitRequest>(), "symbols/quick-win/init", ""},
        {std::make_shared<Symbols::QuickWinDrawRequest>(), "symbols/quick-win/draw", ""},
        {std::make_shared<Symbols::QuickWinCollectRequest>(), "symbols/quick-win/collect", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        sent.clear();
        core::network::ApiManager::Require().Request(c.request, {}, {}, false);
        loop.RunFrames(2);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].url, std::string("https://api.test.invalid/") + c.path);
        EXPECT_NE(sent[0].body.find(R"("sessionId":"session-abcdef123456")"), std::string::npos);
        EXPECT_NE(sent[0].body.find(c.fields), std::string::npos) << sent[0].body;
        // Each request is answered before the next one starts. Together with the cleared list,
        // this makes sure that the single entry in sent belongs to the current row.
        AnswerJson(R"({"status": 200})");
        loop.RunFrames(2);
    }
}

TEST_F(SymbolsTest, AStatusAnswerWithoutDataFailsAndKeepsTheAlbum) {
    album->SetStatus(Status(R"({"collectableCards": [{"slug": "a"}]})"));
    // Without data, or with null data, the answer counts as failed and the one card stays. A data
    // object that merely lacks collectableCards is a valid status, and since a status replaces
    // everything, the count drops to 0.
    const struct {
        const char* body;
        std::size_t cards;
    } cases[] = {
        {R"({"status": 200})", 1},
        {R"({"status": 200, "data": null})", 1},
        {R"({"status": 200, "data": {"collectableMaxAmount": 10}})", 0},
    };
    for (const auto& c : cases) {
        album->SetStatus(Status(R"({"collectableCards": [{"slug": "a"}]})"));
        // The temporary shared_ptr is gone at the end of this statement, while the answer comes
        // frames later, so the request has to be kept alive elsewhere until then.
        std::make_shared<Symbols::CardsCollectRequest>()->Request();
        loop.RunFrames(2);
        AnswerJson(c.body);
        loop.RunFrames(2);
        EXPECT_EQ(album->CollectableCards().size(), c.cards) << c.body;
    }
}

TEST_F(SymbolsTest, ACollectAppliesItsStatusOnlyAfterTheOverviewEvenAFailedOne) {
    std::vector<std::string> books;
    const auto subscription = album->BookUpdated.SubscribeScoped(
        [&](const Symbols::Book& book) { books.push_back(book.Slug); });
    for (const bool overviewFails : {false, true}) {
        SCOPED_TRACE(overviewFails);
        books.clear();
        sent.clear();
        album->SetStatus(Status(R"({"collectableCards": [{"slug": "a"}]})"));
        bool resumed = false;
        // The flag is passed as a parameter and not captured. The closure is a temporary that dies
        // with this statement while the coroutine goes on, so a capture would dangle; the
        // reference parameter points to resumed, which lives until the end of the loop body.
        [](bool& done) -> platform::engine::Task<void> {
            co_await std::make_shared<Symbols::ChapterCollectRequest>(201)->RequestAsync();
            done = true;
        }(resumed)
                              .Forget();
        loop.RunFrames(2);
        AnswerJson(R"({"status": 200, "data": {"collectableMaxAmount": 12}})");
        loop.RunFrames(3);
        EXPECT_TRUE(resumed);
        // The awaiting code has already gone on, but the 12 from the answer is not in the album
        // yet. The collect first sends the book overview as a second request and holds its status
        // back until that is settled.
        EXPECT_EQ(album->MaxCollectableCards(), 0);
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[1].url, "https://api.test.invalid/symbols/user/books/overview");
        if (overviewFails) {
            AnswerJson(R"({"status": 400, "errors": [{"code": 400, "message": "no"}]})", 400);
        } else {
            AnswerJson(R"({"status": 200, "data": {"books": [{"slug": "b1"}, {"slug": "b2"}]}})");
        }
        loop.RunFrames(3);
        // A good overview raises BookUpdated for each of its books in the order of the answer; a
        // failed one raises none.
        const std::vector<std::string> expected =
            overviewFails ? std::vector<std::string>{} : std::vector<std::string>{"b1", "b2"};
        EXPECT_EQ(books, expected);
        // Once the overview has ended, either way, the held status is applied as a whole: the
        // maximum becomes 12, and the old card goes because that status lists no cards.
        EXPECT_EQ(album->MaxCollectableCards(), 12);
        EXPECT_TRUE(album->CollectableCards().empty());
    }
}

TEST_F(SymbolsTest, BookDetailGivesTheBookItsChaptersAndTheQuickWinCollectCountsTheWins) {
    // The event hands out a reference, so the book is copied in order to be inspected after the
    // callback has returned.
    std::optional<Symbols::Book> updatedBook;
    const auto subscription =
        album->BookUpdated.SubscribeScoped([&](const Symbols::Book& book) { updatedBook = book; });
    std::make_shared<Symbols::BookDetailRequest>("b1")->Request();
    loop.RunFrames(2);
    AnswerJson(R"({"status": 200, "data": {"book": {"slug": "b1"},
        "bookChapters": [{"slug": "c1", "cards": [{"slug": "x", "userCard": 4, "isNew": true},
            {"slug": "y", "userCard": 5}, {"slug": "z", "isHighBetSize": true}]}]}})");
    loop.RunFrames(2);
    // In the answer the chapters stand beside the book and not inside it. The request has to join
    // them before BookUpdated is raised.
    ASSERT_TRUE(updatedBook && updatedBook->Chapters);
    const auto& chapter = updatedBook->Chapters->at(0);
    EXPECT_EQ(chapter.ChapterLogoUrl(), "collection/set/c1.png");
    // A card is unseen when it has a userCard id and is either new or of a higher bet size. x has
    // both; y has an id but no flag; z has a flag but no id, so the list is just 4.
    EXPECT_EQ(chapter.UnseenUserCards(), (std::vector<std::int32_t>{4}));

    std::make_shared<Symbols::QuickWinCollectRequest>()->Request();
    loop.RunFrames(2);
    AnswerJson(R"({"status": 200, "data": {"QuickWins": {"Wins": [{"id": 1}, {"id": 2}]},
        "CollectedWin": {"id": 3, "status": "Collected", "reward": {"type": "chips", "amount": "5000"}}}})");
    loop.RunFrames(2);
    // The amount is the number of entries in Wins, which is 2. The win just collected comes
    // separately and is not counted.
    EXPECT_EQ(album->QuickWinAmount(), 2);
}

TEST_F(SymbolsTest, MarkingSeenCardsSendsOnlyWhenOneIsNewOrBetter) {
    // Neither card has all it takes: x is owned but not marked, and y is marked as new but has no
    // id to send. With no ids left, no request goes out.
    const auto seen = json::Parse<Symbols::Chapter>(
        R"({"cards": [{"slug": "x", "userCard": 4}, {"slug": "y", "isNew": true}]})");
    seen.MarkCardsAsSeen("b1");
    loop.RunFrames(2);
    EXPECT_TRUE(sent.empty());
    // The higher bet size alone is enough to report an owned card, even when it is not new.
    const auto unseen = json::Parse<Symbols::Chapter>(
        R"({"cards": [{"slug": "x", "userCard": 4, "isHighBetSize": true}]})");
    unseen.MarkCardsAsSeen("b1");
    loop.RunFrames(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find(R"("userCardIds":[4])"), std::string::npos) << sent[0].body;
}

}  // namespace
}  // namespace symbolstest
