// The album's views on the manual clock: the completion popups queued once however often the
// album updates before they show, the book cover by status, the race view's divisions, rows and
// bad answers, the race entry, the book popup's race, the book and chapter wrapping, and the
// booster opening (fan or grid, a failed open, a pack already opened).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BoosterPackRig.h"
#include "core/data/AvatarDataCache.h"
#include "core/network/ApiFixture.h"
#include "features/collection/symbols/BookChapter.h"
#include "features/collection/symbols/BookCover.h"
#include "features/collection/symbols/BookView.h"
#include "features/collection/symbols/BoosterOpenFoundScene.h"
#include "features/collection/symbols/ChapterCompleteScene.h"
#include "features/collection/symbols/ChapterView.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/HeaderController.h"
#include "features/collection/symbols/RaceOverview.h"
#include "features/collection/symbols/RaceUser.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsScene.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace albumviewstest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace json = foundation::json;
using platform::engine::Object;
using Symbols::Book;

// The using declaration makes Initialize public here, so a test can hand over the scene parameter
// itself. The three classes below do the same for their scenes.
class TestAlbum : public Symbols::SymbolsScene {
public:
    using SymbolsScene::Initialize;
};
class TestBookComplete : public Symbols::BookCompleteScene {
public:
    using BookCompleteScene::Initialize;
};
class TestChapterComplete : public Symbols::ChapterCompleteScene {
public:
    using ChapterCompleteScene::Initialize;
};
class TestBoosterOpen : public Symbols::BoosterOpenFoundScene {
public:
    using BoosterOpenFoundScene::Initialize;
};

// `silverUser` is raw JSON for the player's entry, and an empty string becomes null. `divisions`
// keeps that many from the front, so 2 leaves bronze and silver without gold. It must not exceed
// the three bodies.
std::string Race(const std::string& silverUser, std::size_t divisions = 3) {
    std::string text = R"({"status": 200, "data": {"leaderboards": [)";
    // The divisions hold one, two and three ranked users, so the ranks drawn are enough to tell
    // which one is on screen. Silver is marked as the player's cluster even when its user is null.
    const std::string bodies[] = {
        R"({"cluster": "bronze", "ranking": [{"rank": 1, "userId": "b1"}]})",
        R"({"cluster": "silver", "betSizeMin": 10000, "isUserCluster": true, "user": )" +
            std::string(silverUser.empty() ? "null" : silverUser) +
            R"(, "ranking": [{"rank": 1, "userId": "s1"}, {"rank": 2, "userId": "s2"}]})",
        R"({"cluster": "gold", "ranking": [{"rank": 1, "userId": "g1"}, {"rank": 2, "userId": "g2"},
            {"rank": 3, "userId": "g3"}]})",
    };
    for (std::size_t i = 0; i < divisions; ++i) {
        text += (i ? "," : "") + std::string(bodies[i]);
    }
    return text + "]}}";
}

class AlbumViewsTest : public apitest::ApiTest {
protected:
    // The services are shared static state and their lambdas capture this fixture, so they are
    // valid only until the destructor replaces them.
    AlbumViewsTest() {
        foundation::LogSettings settings;
        // Tests look for log lines through Logged, so the tags of the code under test are enabled
        // first.
        settings.tags = {"mapi", "symbols"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}, foundation::LogTag{"symbols"}});
        album = &Scene().CreateObject("Symbols").AddComponent<Symbols::Feature>();
        Symbols::Feature::Services services;
        services.showPopup = [this](const std::string& address,
                                    std::optional<foundation::SceneParameter>) {
            opened.push_back("show " + address);
        };
        // A queued popup is noted twice: under its bare address for popupPending, and with a
        // prefix in `opened`, where its order among all popups can be checked.
        services.queuePopup = [this](const std::string& address, foundation::SceneParameter) {
            queued.push_back(address);
            opened.push_back("queue " + address);
        };
        // Nothing takes an address out of `queued`, so a popup once queued counts as pending for
        // the rest of the test.
        services.popupPending = [this](const std::string& address) {
            return std::find(queued.begin(), queued.end(), address) != queued.end();
        };
        // The race answers use the same "me" for the player's own entry.
        services.ownUserId = [] { return std::string("me"); };
        Symbols::Feature::SetServices(std::move(services));
        // The avatar cache is static and outlives a test. It is emptied here and again in the
        // destructor so that players known to one test cannot change the requests of another.
        core::data::AvatarDataCache::ResetForTesting();
        loop.RunFrame();
    }
    // Replacing the services drops the lambdas that point at this fixture before its members go
    // away.
    ~AlbumViewsTest() override {
        Symbols::Feature::SetServices({});
        core::data::AvatarDataCache::ResetForTesting();
    }

    platform::engine::Scene& Scene() { return loop.Scenes().ActiveScene(); }

    // A missing text gives a readable mismatch in the failure output instead of a null access.
    static std::string Shown(const foundation::SkinableText* text) {
        return text ? text->GetText() : std::string("(none)");
    }

    // Answers every avatar request in flight with no players.
    void AnswerAvatars() {
        // The bound is read again on each pass, so requests sent while answering are covered too,
        // and the loop ends early once nothing is pending.
        for (std::size_t i = 0; i < sent.size() && !pending.empty(); ++i) {
            // This picks the oldest unanswered request, taking answers to be given in sending
            // order: with five sent and two pending it reads sent[3]. The first request that is
            // not for avatars ends the loop, leaving it for the test to answer.
            if (sent[sent.size() - pending.size()].url.find("avatar") == std::string::npos) {
                return;
            }
            AnswerJson(R"({"status": 200, "data": {}})");
        }
    }

    // Creates a row with its four parts as children and wires them by hand, as no prefab is loaded
    // here. The object belongs to the scene through `parent`, so the returned reference lasts as
    // long as that parent.
    Symbols::RaceUser& MakeRow(Object& parent, const std::string& name) {
        Object& root = Object::Create(name, &parent);
        auto& row = root.AddComponent<Symbols::RaceUser>();
        row.background =
            &Object::Create("Background", &root).AddComponent<foundation::SkinableImage>();
        row.rank = &Object::Create("Rank", &root).AddComponent<foundation::SkinableText>();
        row.userName = &Object::Create("Name", &root).AddComponent<foundation::SkinableText>();
        row.completed =
            &Object::Create("Completed", &root).AddComponent<foundation::SkinableText>();
        return row;
    }

    // Points at a component owned by its scene object, not by the fixture.
    Symbols::Feature* album = nullptr;
    std::vector<std::string> opened;
    std::vector<std::string> queued;
};

// The popups never get shown in this test, so every update after the first meets them still
// pending.
TEST_F(AlbumViewsTest, CompletionPopupsAreQueuedOnceHoweverOftenTheAlbumUpdates) {
    Object& root = Scene().CreateObject("Album");
    auto& scene = root.AddComponent<TestAlbum>();
    scene.Initialize({});
    loop.RunFrames(3);
    // The album's own book request has to be answered before the status updates start, and an
    // empty list is enough for it.
    AnswerJson(R"({"status": 200, "data": {"books": []}})");
    loop.RunFrames(3);
    // Two finished chapters are expected to give one chapter popup, because the queue is checked
    // by popup address and not by chapter.
    const char* status = R"({"completedChapters": [{"slug": "c1"}, {"slug": "c2"}],
        "completedBooks": [{"slug": "b1"}]})";
    // Each update carries the same completions and gets two frames to act on them, so a missing
    // pending check would show as repeated entries.
    for (int update = 0; update < 3; ++update) {
        album->SetStatus(json::Parse<Symbols::StatusRoot>(status));
        loop.RunFrames(2);
    }
    // The chapter popup has to come before the book popup.
    EXPECT_EQ(opened, (std::vector<std::string>{"queue symbols/scenes/ChapterComplete",
                                                "queue symbols/scenes/BookComplete"}));
}

TEST_F(AlbumViewsTest, TheCoverShowsTheBooksStage) {
    // A completed book shows its completed badge at status 1 and at status 2, but its rays are
    // visible at status 1 alone. At status 2 the rays address is still expected, which is why
    // address and visibility are separate columns.
    struct Case {
        const char* book;
        const char* badge;
        const char* rays;
        bool raysShown;
        bool padlock;
        bool completed;
    } cases[] = {
        {R"({"status": 0, "cardTotalAmount": 12})", "symbols/main/symbols-tab-coming-soon", "",
         false, true, false},
        {R"({"status": 1})", "symbols/main/symbols-tab-countdown",
         "symbols/main/symbols-book-active-glow", true, false, false},
        {R"({"status": 1, "isCompleted": true})", "symbols/main/symbols-tab-completed",
         "symbols/main/symbols-book-completed-glow", true, false, true},
        {R"({"status": 2, "isCompleted": true})", "symbols/main/symbols-tab-completed",
         "symbols/main/symbols-book-completed-glow", false, false, true},
        {R"({"status": 3})", "symbols/main/symbols-tab-closed", "", false, false, false},
    };
    for (const auto& c : cases) {
        Object& root = Scene().CreateObject("Cover");
        // The root stays inactive while the parts are attached and is switched on once they are
        // all in place.
        root.SetActive(false);
        auto& cover = root.AddComponent<Symbols::BookCover>();
        cover.padlock = &Object::Create("Padlock", &root);
        cover.statusBadge =
            &Object::Create("Badge", &root).AddComponent<foundation::SkinableImage>();
        cover.statusRays = &Object::Create("Rays", &root).AddComponent<foundation::SkinableImage>();
        cover.completedBadge = &Object::Create("Completed", &root);
        // Starts hidden, so a completed case passes only if SetBookData switches it on. The
        // padlock and the rays start visible, which tests the opposite direction.
        cover.completedBadge->SetActive(false);
        cover.collectedAmount =
            &Object::Create("Collected", &root).AddComponent<foundation::SkinableText>();
        root.SetActive(true);
        cover.SetBookData(json::Parse<Book>(c.book));
        EXPECT_EQ(cover.BadgeAddress(), c.badge) << c.book;
        EXPECT_EQ(cover.RaysAddress(), c.rays) << c.book;
        EXPECT_EQ(cover.statusRays->GetObject().ActiveSelf(), c.raysShown) << c.book;
        EXPECT_EQ(cover.padlock->ActiveSelf(), c.padlock) << c.book;
        EXPECT_EQ(cover.completedBadge->ActiveSelf(), c.completed) << c.book;
        EXPECT_EQ(cover.statusBadge->Address(), c.badge);
        Object::Destroy(root);
        // A frame runs after Destroy so that the next case starts after the old cover has been
        // cleared away.
        loop.RunFrame();
    }
}

TEST_F(AlbumViewsTest, ACoverTappedTwiceWithinItsBounceRaisesOnce) {
    Object& root = Scene().CreateObject("Cover");
    // No parts are wired here, so SetBookData and BookClicked must both cope with unset
    // references.
    auto& cover = root.AddComponent<Symbols::BookCover>();
    cover.SetBookData(json::Parse<Book>(R"({"slug": "b", "status": 1})"));
    int clicks = 0;
    cover.OnBookClicked.Subscribe([&clicks](const Book&) { ++clicks; });
    cover.BookClicked();
    // The second tap comes 0.2 seconds after the first and must be dropped. The third comes at 0.7
    // seconds and must count, so the lock has to end between those two times.
    loop.RunFor(0.2);
    cover.BookClicked();
    EXPECT_EQ(clicks, 1);
    loop.RunFor(0.5);
    cover.BookClicked();
    EXPECT_EQ(clicks, 2);
}

class RaceTest : public AlbumViewsTest {
protected:
    RaceTest() {
        Object& root = Scene().CreateObject("Race");
        root.SetActive(false);
        race = &root.AddComponent<Symbols::RaceOverview>();
        // Three rows match the longest ranking in the test data, so gold fills them all and the
        // shorter divisions leave some to be blanked.
        for (int i = 0; i < 3; ++i) {
            race->raceUsers.emplace_back(&MakeRow(root, "Row " + std::to_string(i)));
        }
        race->playerUser = &MakeRow(root, "Player");
        race->crown = &Object::Create("Crown", &root).AddComponent<foundation::SkinableImage>();
        root.SetActive(true);
    }

    // Goes through the same JSON mapping as a real answer, then copies the divisions out of the
    // temporary response.
    std::vector<Symbols::Division> Divisions(const std::string& silverUser, std::size_t count = 3) {
        return json::Parse<Symbols::LeaderboardResponse>(Race(silverUser, count)).Data->Divisions;
    }

    // Lists the three ranking rows from the top and then the player's row, so a result always has
    // four entries with the player last.
    std::vector<std::string> Ranks() const {
        std::vector<std::string> ranks;
        for (const auto& row : race->raceUsers) {
            ranks.push_back(Shown(row->rank.Get()));
        }
        ranks.push_back(Shown(race->playerUser->rank.Get()));
        return ranks;
    }

    Symbols::RaceOverview* race = nullptr;
};

// The player is ranked in silver, yet the view must open on gold. From there the next division
// wraps to bronze, and one step back returns to gold.
TEST_F(RaceTest, TheViewStartsOnGoldAndStepsCyclically) {
    race->SetDivisions(Divisions(R"({"rank": 7, "userId": "me"})"));
    loop.RunFrames(3);
    // The rows ask for avatars. Answering with no players lets those requests finish, and the
    // ranks must still be drawn.
    AnswerAvatars();
    loop.RunFrames(3);
    const std::string dash = Symbols::RaceUser::Dash;
    enum class Move { None, Next, Previous };
    // The steps build on each other, so their order matters. Bronze has one ranked user, which
    // leaves dashes in rows two and three and proves that the values of gold are cleared. The
    // player's row has a rank only in silver, the one division with a user entry.
    struct Step {
        Move move;
        Symbols::RaceDivision shown;
        std::vector<std::string> ranks;
        const char* background;
    } steps[] = {
        {Move::None,
         Symbols::RaceDivision::Gold,
         {"1", "2", "3", dash},
         "symbols/ranking/ranking-bg-gold"},
        {Move::Next,
         Symbols::RaceDivision::Bronze,
         {"1", dash, dash, dash},
         "symbols/ranking/ranking-bg-bronze"},
        {Move::Previous,
         Symbols::RaceDivision::Gold,
         {"1", "2", "3", dash},
         "symbols/ranking/ranking-bg-gold"},
        {Move::Previous,
         Symbols::RaceDivision::Silver,
         {"1", "2", dash, "7"},
         "symbols/ranking/ranking-bg-silver"},
    };
    for (const auto& s : steps) {
        if (s.move == Move::Next) {
            race->NextDivision();
        } else if (s.move == Move::Previous) {
            race->PreviousDivision();
        }
        EXPECT_EQ(race->DivisionToDisplay(), s.shown);
        EXPECT_EQ(Ranks(), s.ranks);
        // The player's row takes the background of the division on screen even where the player
        // has no rank in it.
        EXPECT_EQ(race->playerUser->background->Address(), s.background);
    }
    // The last step left the view on silver. The crown address spells the division with a capital,
    // unlike the ranking backgrounds.
    EXPECT_EQ(race->crown->Address(), "symbols/ranking/crown-Silver");
    EXPECT_EQ(race->RaceText(), "silver: 2 ranked, you 7");
}

// A full answer is drawn first, so there is something that the short one could wrongly replace.
TEST_F(RaceTest, AnAnswerWithoutThreeDivisionsIsNotDrawn) {
    race->SetDivisions(Divisions(""));
    loop.RunFrames(3);
    AnswerAvatars();
    loop.RunFrames(3);
    const auto before = Ranks();
    race->SetDivisions(Divisions("", 2));
    loop.RunFrames(3);
    EXPECT_TRUE(Logged("Race answer without three divisions (2) is not shown."));
    // The short answer must be dropped as a whole: the stored divisions stay at three and the rows
    // keep their texts.
    EXPECT_EQ(race->Divisions().size(), 3u);
    EXPECT_EQ(Ranks(), before);
}

TEST_F(RaceTest, AnAvatarAnswerAfterTheViewHasGoneChangesNothing) {
    auto divisions = Divisions("");
    // The suffix turns "b1" into "b1-gone", an id no other test uses, so the avatars cannot come
    // from the cache and have to be requested.
    for (auto& division : divisions) {
        for (auto& entry : division.Ranking) {
            entry.UserId += "-gone";
        }
    }
    race->SetDivisions(std::move(divisions));
    loop.RunFrames(3);
    // Without a request in flight the rest of the test would prove nothing, so it stops here.
    ASSERT_FALSE(pending.empty()) << "the avatars are asked for";
    // This reference does not keep the row alive. It turns false once the object is destroyed,
    // which is checked before the late answer arrives.
    const platform::engine::Ref<Object> row(&race->raceUsers[0]->GetObject());
    Object::Destroy(race->GetObject());
    loop.RunFrame();
    EXPECT_FALSE(row);
    // The answer now arrives for rows that no longer exist, so its handler must not touch them.
    AnswerAvatars();
    loop.RunFrames(3);
    EXPECT_FALSE(Logged("Error"));
}

TEST_F(AlbumViewsTest, ARaceEntryWithoutAvatarShowsDashesAndTogglesDateAndTime) {
    Object& parent = Scene().CreateObject("Rows");
    auto& row = MakeRow(parent, "Row");
    // No entry at all must give dashes, the same as the empty places of a short ranking.
    row.SetUserData(std::nullopt);
    const std::string dash = Symbols::RaceUser::Dash;
    EXPECT_EQ(Shown(row.rank.Get()), dash);
    EXPECT_EQ(Shown(row.completed.Get()), dash);
    // The rank comes from the entry itself, but the name needs an avatar and none is known for
    // "x", so the name stays a dash. The collected time is in milliseconds.
    row.SetUserData(json::Parse<Symbols::RankingUser>(
        R"({"rank": 4, "userId": "x", "collected": 1781524800000})"));
    EXPECT_EQ(Shown(row.rank.Get()), "4");
    EXPECT_EQ(Shown(row.userName.Get()), dash);
    // The two texts are compared only with each other, so the test does not depend on how a date
    // or a time is written.
    const std::string date = Shown(row.completed.Get());
    row.ToggleDisplay();
    const std::string time = Shown(row.completed.Get());
    EXPECT_NE(date, time);
    row.ToggleDisplay();
    EXPECT_EQ(Shown(row.completed.Get()), date);
}

TEST_F(AlbumViewsTest, TheBookPopupShowsTheDivisionThatHoldsThePlayerOrHidesItsRace) {
    // The race is hidden when no division holds the player and also when the answer has two
    // divisions, even though silver then does hold the player. A failed request leaves the race
    // visible but without a background.
    struct Case {
        std::string answer;
        int status;
        bool shown;
        const char* background;
    } cases[] = {
        {Race(R"({"rank": 3, "userId": "me"})"), 200, true, "symbols/ranking/ranking-bg-silver"},
        {Race(""), 200, false, ""},
        {Race(R"({"rank": 3, "userId": "me"})", 2), 200, false, ""},
        {R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500, true, ""},
    };
    for (const auto& c : cases) {
        // Drops the requests of the previous case, so the checks below see this popup's request
        // alone.
        sent.clear();
        Object& root = Scene().CreateObject("BookComplete");
        root.SetActive(false);
        auto& popup = root.AddComponent<TestBookComplete>();
        // Created visible, so the hidden cases pass only if the popup switches it off.
        popup.race = &Object::Create("Race", &root);
        popup.raceName =
            &Object::Create("RaceName", &root).AddComponent<foundation::SkinableText>();
        popup.raceUser = &MakeRow(root, "RaceUser");
        root.SetActive(true);
        popup.Initialize(foundation::SceneParameter(
            "book", json::Parse<Book>(R"({"slug": "b1", "title": "Summer"})")));
        loop.RunFrames(3);
        // The next line reads the last request, so an empty list has to stop the test first.
        ASSERT_FALSE(sent.empty());
        EXPECT_NE(sent.back().url.find("symbols/user/book/leaderboard"), std::string::npos);
        AnswerJson(c.answer, c.status);
        loop.RunFrames(4);
        EXPECT_EQ(popup.race->ActiveSelf(), c.shown) << c.answer;
        EXPECT_EQ(popup.raceUser->background->Address(), c.background) << c.answer;
        Object::Destroy(root);
        loop.RunFrame();
    }
}

TEST_F(AlbumViewsTest, APopupWithoutItsRecordLogsAndItsConfirmSendsNothing) {
    Object& root = Scene().CreateObject("ChapterComplete");
    auto& chapter = root.AddComponent<TestChapterComplete>();
    // An empty parameter stands for a popup opened without its record. Collect is then called
    // anyway and must not send a request without a chapter to name.
    chapter.Initialize({});
    chapter.Collect();
    loop.RunFrames(3);
    EXPECT_TRUE(Logged("Parameter 'chapter' not supplied."));
    Object& other = Scene().CreateObject("BookComplete");
    other.AddComponent<TestBookComplete>().Initialize({});
    loop.RunFrames(3);
    EXPECT_TRUE(Logged("Parameter 'book' not supplied."));
    // Checked once at the end, so it covers both popups.
    EXPECT_TRUE(sent.empty());
}

// An index outside the list is accepted and wrapped instead of rejected, so callers can step by
// one without checking the ends.
TEST_F(AlbumViewsTest, BooksAndChaptersWrapAroundAtBothEnds) {
    Object& root = Scene().CreateObject("Views");
    auto& books = root.AddComponent<Symbols::BookView>();
    for (const char* slug : {"a", "b", "c"}) {
        books.LobbyBooks.push_back(json::Parse<Book>(std::string(R"({"slug": ")") + slug + "\"}"));
    }
    // With three books, index 3 becomes 0 and -1 becomes 2. From 2 the next book is "a" again and
    // the previous one is "b".
    struct Step {
        int index;
        int expected;
        const char* next;
        const char* previous;
    } steps[] = {{0, 0, "b", "c"}, {3, 0, "b", "c"}, {-1, 2, "a", "b"}, {1, 1, "c", "a"}};
    for (const auto& s : steps) {
        books.SetBookIndex(s.index);
        EXPECT_EQ(books.BookIndex(), s.expected);
        EXPECT_EQ(books.NextBook()->Slug, s.next);
        EXPECT_EQ(books.PreviousBook()->Slug, s.previous);
    }
    auto& chapters = root.AddComponent<Symbols::ChapterView>();
    chapters.SetParentBook(json::Parse<Book>(
        R"({"slug": "a", "chapters": [{"slug": "c1"}, {"slug": "c2"}, {"slug": "c3"}]})"));
    // Any index past the end goes to the first chapter and is not reduced by the count: 5 with
    // three chapters gives "c1", where a remainder of 2 would give "c3".
    chapters.SetChapterIndex(5);
    EXPECT_EQ(chapters.CurrentChapter()->Slug, "c1");
    chapters.SetChapterIndex(-1);
    EXPECT_EQ(chapters.CurrentChapter()->Slug, "c3");
    EXPECT_EQ(chapters.NextChapter()->Slug, "c1");
}

TEST_F(AlbumViewsTest, AChapterPageFillsItsPlacesAndMarksItsCardsSeenOnlyWhileActive) {
    // Four cards cover the choice of what is marked as seen: "a" is new, "d" is flagged for a high
    // bet, "c" is owned with neither flag, and "b" has no user card to name.
    const auto chapter = json::Parse<Symbols::Chapter>(R"({"slug": "c1", "theme": 1, "cards": [
        {"slug": "a", "userCard": 11, "isNew": true}, {"slug": "b"}, {"slug": "c", "userCard": 12},
        {"slug": "d", "userCard": 13, "isHighBetSize": true}]})");
    const auto book = json::Parse<Book>(R"({"slug": "summer"})");
    // With six places all four cards are laid out, and with three places the fourth card gets
    // none. An inactive page must neither create cards nor send a request.
    struct Case {
        int places;
        bool active;
        std::size_t cards;
        std::size_t requests;
    } cases[] = {{6, true, 4, 1}, {3, true, 3, 1}, {6, false, 0, 0}};
    for (const auto& c : cases) {
        sent.clear();
        Object& root = Scene().CreateObject("Page");
        root.SetActive(false);
        auto& page = root.AddComponent<Symbols::BookChapter>();
        page.collectingCardPrefab = [](Object& parent) -> Symbols::CollectingCard& {
            return Object::Create("Card", &parent).AddComponent<Symbols::CollectingCard>();
        };
        Object& holder = Object::Create("Holder", &root);
        // The holder's children are the places, so their number limits how many cards the page can
        // show.
        for (int i = 0; i < c.places; ++i) {
            Object::Create("Place", &holder);
        }
        page.cardHolder = &holder;
        page.leftBand = &Object::Create("Band", &root).AddComponent<foundation::SkinableImage>();
        // Active or not is decided before SetData, since the page must look at it when the data
        // arrives.
        root.SetActive(c.active);
        page.SetData(chapter, book);
        loop.RunFrames(3);
        EXPECT_EQ(page.Cards().size(), c.cards) << c.places << c.active;
        // Stops the test on a wrong count, because the checks below read sent[0].
        ASSERT_EQ(sent.size(), c.requests) << c.places << c.active;
        if (c.requests) {
            EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/cards/view");
            // The ids are 11 and 13 in the case with three places as well, so the list is made
            // from the chapter's cards and not from those that found a place.
            EXPECT_NE(sent[0].body.find(R"("userCardIds":[11,13])"), std::string::npos)
                << sent[0].body;
            EXPECT_EQ(page.leftBand->Address(), "symbols/bookheader_Orange");
            // Answered so that no request is left in flight when the page is destroyed and the
            // next case begins.
            AnswerJson(R"({"status": 200, "data": {}})");
        }
        Object::Destroy(root);
        loop.RunFrame();
    }
}

TEST_F(AlbumViewsTest, TheHeaderShowsTheClosedTextWithoutTheHourglass) {
    Object& root = Scene().CreateObject("Header");
    root.SetActive(false);
    auto& header = root.AddComponent<Symbols::HeaderController>();
    header.hourGlass = &Object::Create("HourGlass", &root);
    header.timeLeft = &Object::Create("TimeLeft", &root).AddComponent<foundation::SkinableText>();
    header.collected = &Object::Create("Collected", &root).AddComponent<foundation::SkinableText>();
    header.completedFlag = &Object::Create("Completed", &root);
    root.SetActive(true);
    // A closed book has no time left to count, so the hourglass goes and the time text becomes the
    // closed one.
    header.SetBookData(json::Parse<Book>(
        R"({"status": 3, "cardTotalAmount": 40, "cardCollectedAmount": 40, "isCompleted": true})"));
    EXPECT_FALSE(header.hourGlass->ActiveSelf());
    EXPECT_EQ(Shown(header.timeLeft.Get()), "symbols.closed");
    EXPECT_EQ(Shown(header.collected.Get()), "40/40");
    EXPECT_TRUE(header.completedFlag->ActiveSelf());
    // Switching to a chapter must replace the book's state completely: the count becomes 2/6, and
    // the completed flag left on by the book has to go out.
    header.SetChapterData(json::Parse<Symbols::Chapter>(
        R"({"title": "Green", "cardTotalAmount": 6, "cardCollectedAmount": 2})"));
    EXPECT_EQ(header.HeaderType(), Symbols::HeaderController::Type::Chapter);
    EXPECT_EQ(Shown(header.collected.Get()), "2/6");
    EXPECT_FALSE(header.completedFlag->ActiveSelf());
    // Goes back from closed to active, which shows that the hourglass is restored and not just
    // hidden once.
    header.SetBookData(json::Parse<Book>(R"({"status": 1})"));
    EXPECT_TRUE(header.hourGlass->ActiveSelf());
}

class BoosterOpenTest : public AlbumViewsTest {
protected:
    // Each scene belongs to its scene object, so a test that builds several must destroy each one
    // before making the next.
    TestBoosterOpen& MakeScene() {
        Object& root = Scene().CreateObject("BoosterOpen");
        root.SetActive(false);
        auto& scene = root.AddComponent<TestBoosterOpen>();
        // Cards are built in code with a pivot of their own, in place of a loaded prefab.
        scene.cardPrefab = [](Object& parent) -> Symbols::CollectingCard& {
            Object& card = Object::Create("Card", &parent);
            auto& view = card.AddComponent<Symbols::CollectingCard>();
            view.pivot = &Object::Create("Pivot", &card);
            return view;
        };
        scene.cardFan = &Object::Create("Fan", &root);
        scene.cardGrid = &Object::Create("Grid", &root);
        scene.boosterUnboxing = &Object::Create("Unboxing", &root);
        scene.boosterPackUnboxing = &Object::Create("Pack", &root);
        scene.boosterPackGreenUnboxing = &Object::Create("GreenPack", &root);
        root.SetActive(true);
        return scene;
    }

    // Writes pack 4 with cards "c0", "c1" and so on. Status 0 serves as a sealed pack and 1 as one
    // already opened, and the fixed id is what the request and the error line are checked for.
    static std::string Pack(int status, std::size_t cards, const char* slug = "summer") {
        std::string list;
        for (std::size_t i = 0; i < cards; ++i) {
            list += (i ? "," : "") + std::string(R"({"slug": "c)") + std::to_string(i) + R"("})";
        }
        return R"({"id": 4, "status": )" + std::to_string(status) + R"(, "bookSlug": ")" + slug +
               R"(", "cards": [)" + list + "]}";
    }
};

TEST_F(BoosterOpenTest, TenCardsAreFannedAndElevenLaidInAGrid) {
    // Ten is the largest fan and eleven the smallest grid, so both sides of the limit are covered,
    // along with a single card.
    struct Case {
        std::size_t cards;
        Symbols::BoosterOpenFoundScene::Layout layout;
        const char* line;
    } cases[] = {
        {1, Symbols::BoosterOpenFoundScene::Layout::Fan, "Booster: 0 cut | opened | 1 cards (fan)"},
        {10, Symbols::BoosterOpenFoundScene::Layout::Fan,
         "Booster: 0 cut | opened | 10 cards (fan)"},
        {11, Symbols::BoosterOpenFoundScene::Layout::Grid,
         "Booster: 0 cut | opened | 11 cards (grid)"},
    };
    for (const auto& c : cases) {
        auto& scene = MakeScene();
        scene.Initialize(foundation::SceneParameter(
            "booster", json::Parse<Symbols::BoosterPackData>(Pack(1, c.cards))));
        // Dealing takes time, so the clock runs for three seconds before the cards are counted.
        loop.RunFor(3);
        EXPECT_EQ(scene.CardLayout(), c.layout);
        EXPECT_EQ(scene.Cards().size(), c.cards);
        // The cards must sit under the container of their layout, not merely be listed by the
        // scene.
        const auto& parent = c.layout == Symbols::BoosterOpenFoundScene::Layout::Fan
                                 ? scene.cardFan
                                 : scene.cardGrid;
        EXPECT_EQ(parent->Children().size(), c.cards);
        EXPECT_EQ(scene.StateText(), c.line);
        EXPECT_TRUE(sent.empty()) << "a pack already opened sends no open";
        Object::Destroy(scene.GetObject());
        loop.RunFrame();
    }
}

TEST_F(BoosterOpenTest, ASealedPackIsOpenedByTheBackendAndCutBeforeItsCardsAreDealt) {
    auto& scene = MakeScene();
    boosterrig::PackRig rig(scene.GetObject());
    // The rig's unboxing object replaces the plain one from MakeScene, since this test needs a
    // pack that can really be cut.
    scene.boosterUnboxing = rig.unboxing;
    // Both cutter events are connected before Initialize, so the scene hears of the cut as soon as
    // the swipe makes it.
    rig.cutter->onCut.Subscribe([&scene] { scene.PackCut(); });
    rig.cutter->onPackOpened.Subscribe([&scene] { scene.PackOpened(); });
    scene.Initialize(foundation::SceneParameter(
        "booster", json::Parse<Symbols::BoosterPackData>(Pack(0, 0, "x-mas2"))));
    loop.RunFrames(3);
    // The slug "x-mas2" selects the green pack, and the ordinary one must be off at the same time.
    EXPECT_TRUE(scene.boosterPackGreenUnboxing->ActiveSelf());
    EXPECT_FALSE(scene.boosterPackUnboxing->ActiveSelf());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/symbols/user/booster-pack/open");
    EXPECT_NE(sent[0].body.find(R"("boosterPackId":4)"), std::string::npos);
    // The sealed pack came without cards. The five to be dealt arrive with this answer, whose pack
    // has status 1.
    AnswerJson(R"({"status": 200, "data": {"boosterPackCurrent": )" + Pack(1, 5) + "}}");
    loop.RunFrames(3);
    // The backend has opened the pack by now, but the line must not say "opened" or list cards
    // until the player has cut it.
    EXPECT_EQ(scene.StateText(), "Booster: 0 cut");
    rig.Play(loop, boosterrig::CornerSwipe());
    loop.RunFor(3);
    EXPECT_EQ(scene.StateText(), "Booster: 1 cut | opened | 5 cards (fan)");
    // Two calls in a row must lead to one collect request, so the total rises from one to two and
    // not to three.
    scene.Collect();
    scene.Collect();
    loop.RunFrames(3);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url, "https://api.test.invalid/symbols/user/booster-pack/collect");
}

TEST_F(BoosterOpenTest, AFailedOpenOrAnAnswerWithoutCardsClosesWithAnErrorLine) {
    // A refused request and a successful answer with an empty card list must end the same way,
    // since neither leaves anything to deal.
    struct Case {
        std::string answer;
        int status;
    } cases[] = {
        {R"({"status": 500, "errors": [{"code": 500, "message": "x"}]})", 500},
        {R"({"status": 200, "data": {"boosterPackCurrent": )" + Pack(1, 0) + "}}", 200},
    };
    for (const auto& c : cases) {
        // Both cases expect the same log line, so the lines of the first are removed or they would
        // satisfy the second.
        lines.clear();
        sent.clear();
        auto& scene = MakeScene();
        scene.Initialize(foundation::SceneParameter(
            "booster", json::Parse<Symbols::BoosterPackData>(Pack(0, 0))));
        loop.RunFrames(3);
        AnswerJson(c.answer, c.status);
        loop.RunFrames(3);
        EXPECT_TRUE(Logged("Booster pack 4 could not be opened.")) << c.answer;
        EXPECT_TRUE(scene.Cards().empty());
        Object::Destroy(scene.GetObject());
        loop.RunFrame();
    }
}

}  // namespace
}  // namespace albumviewstest
