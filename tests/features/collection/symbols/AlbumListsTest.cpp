// How the album sorts its books: the main list and the history by status, start year and close
// time, the history's columns by the screen's ratio, the "goto" forms and the lists' line.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/collection/symbols/AlbumLists.h"
#include "features/collection/symbols/SymbolsData.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"

namespace albumliststest {
namespace {

namespace Symbols = features::collection::Symbols;
namespace AlbumLists = Symbols::AlbumLists;
namespace json = foundation::json;
using Symbols::Book;
using Kind = AlbumLists::GoTo::Kind;

// 2026-06-15 12:00 UTC.
constexpr std::int64_t Now = 1'781'524'800;
// Counted in seconds like Now, so day offsets can be added to it directly before Ms converts the
// sum.
constexpr std::int64_t Day = 86'400;

// The clock works in seconds while the book JSON carries "start" and "closeAt" in milliseconds, so
// every time written by MakeBook passes through here.
std::int64_t Ms(std::int64_t seconds) {
    return seconds * 1000;
}

// A book started `startDaysAgo` days ago, closing `closeInDays` from now (none: no "closeAt").
Book MakeBook(const std::string& slug, int status, std::int64_t startDaysAgo,
              std::optional<std::int64_t> closeInDays, bool packs = false) {
    // The slug doubles as the title and is pasted in unescaped, so it must hold no quote or
    // backslash. A negative `startDaysAgo` puts the start in the future: -20 gives Now plus 20
    // days. The object stays open here, and the return adds its closing brace.
    std::string text = R"({"slug": ")" + slug + R"(", "title": ")" + slug + R"(", "status": )" +
                       std::to_string(status) + R"(, "start": )" +
                       std::to_string(Ms(Now - startDaysAgo * Day)) + R"(, "cardTotalAmount": 40,
        "cardCollectedAmount": 12, "hasBoosterPacks": )" +
                       (packs ? "true" : "false");
    // The key is left out altogether for an open-ended book. A negative value closes in the past:
    // -10 means ten days before Now.
    if (closeInDays) {
        text += R"(, "closeAt": )" + std::to_string(Ms(Now + *closeInDays * Day));
    }
    return json::Parse<Book>(text + "}");
}

std::vector<std::string> Slugs(const std::vector<Book>& books) {
    std::vector<std::string> slugs;
    for (const auto& book : books) {
        slugs.push_back(book.Slug);
    }
    return slugs;
}

class AlbumListsTest : public ::testing::Test {
protected:
    AlbumListsTest() {
        // A fixed clock keeps the start years below from depending on the day the tests run.
        foundation::UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(Now)); });
    }
    ~AlbumListsTest() override { foundation::UnixTime::SetClock({}); }
};

TEST_F(AlbumListsTest, TheYearIsTheDeviceDateAndBooksSortIntoTheMainListOrTheHistory) {
    // The offsets below are chosen around 2026, so the test stops here if the year is read
    // differently.
    ASSERT_EQ(AlbumLists::CurrentYear(), 2026);
    // Counted back from 2026-06-15, 100 days is 2026-03-07, 300 is 2025-08-19, 400 is 2025-05-11,
    // 500 is 2025-01-31 and 900 is 2023-12-28. The input order differs from both expected orders,
    // so the sorting is tested too.
    const std::vector<Book> books = {
        MakeBook("closed-this-year", 3, 100, -10),
        MakeBook("active-from-last-year", 1, 300, 30),
        MakeBook("active-last-year-open-ended", 1, 300, std::nullopt),
        MakeBook("upcoming", 0, -20, 200),
        MakeBook("expired-last-year-passed", 2, 500, -5),
        MakeBook("closed-two-years-ago", 3, 900, -400),
        MakeBook("expired-last-year-open", 2, 400, 3),
        MakeBook("active", 1, 10, 300),
    };
    const int year = AlbumLists::CurrentYear();
    // An active book stays here whatever its start year. The expired book from last year that
    // still has three days to run is expected both here and in the history, while the one that
    // passed five days ago is in the history alone.
    EXPECT_EQ(Slugs(AlbumLists::Lobby(books, year)),
              (std::vector<std::string>{"upcoming", "active-from-last-year",
                                        "active-last-year-open-ended", "active",
                                        "expired-last-year-open", "closed-this-year"}));
    EXPECT_EQ(Slugs(AlbumLists::History(books, year)),
              (std::vector<std::string>{"expired-last-year-open", "expired-last-year-passed",
                                        "closed-two-years-ago"}));
}

TEST_F(AlbumListsTest, TheHistoryHasThreeColumnsBelowARatioOf14) {
    // 1400 by 1000 is exactly 1.4 and still gets two columns, while 1399 by 1000 is 1.399 and gets
    // three.
    struct Case {
        double width;
        double height;
        int columns;
    } cases[] = {
        {1920, 1080, 2}, {1024, 768, 3}, {1400, 1000, 2}, {1399, 1000, 3}, {2340, 1080, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(AlbumLists::HistoryColumns(c.width, c.height), c.columns) << c.width;
    }
}

TEST_F(AlbumListsTest, GoToMatchesOneOfFourFormsInAnyCaseOrNothing) {
    // Both lists hold "summer", so the expected LobbyBook shows that the main list is searched
    // before the history.
    const std::vector<Book> lobby = {MakeBook("summer", 1, 10, 100)};
    const std::vector<Book> history = {MakeBook("spring", 3, 400, -10),
                                       MakeBook("summer", 3, 400, -10)};
    // Text after a second plus is ignored for a book, and the slug returned is the book's own
    // "summer", not the typed "Summer". Nothing is trimmed, and "history+" with nothing behind it
    // matches no form.
    struct Case {
        const char* text;
        Kind kind;
        const char* slug;
    } cases[] = {
        {"infoView", Kind::InfoView, ""},
        {"INFOVIEW", Kind::InfoView, ""},
        {"history", Kind::History, ""},
        {"History+Booster", Kind::HistoryBooster, ""},
        {"book+summer", Kind::LobbyBook, "summer"},
        {"BOOK+Summer+extra", Kind::LobbyBook, "summer"},
        {"book+spring", Kind::HistoryBook, "spring"},
        {"book+winter", Kind::None, ""},
        {"book+", Kind::None, ""},
        {"books+summer", Kind::None, ""},
        {" history", Kind::None, ""},
        {"history+", Kind::None, ""},
        {"", Kind::None, ""},
    };
    for (const auto& c : cases) {
        const auto goTo = AlbumLists::ReadGoTo(c.text, lobby, history);
        EXPECT_EQ(goTo.kind, c.kind) << c.text;
        EXPECT_EQ(goTo.slug, c.slug) << c.text;
    }
}

TEST_F(AlbumListsTest, TheListsLineGroupsByStageAndYear) {
    // Spring, Fall and Winter started 400, 420 and 800 days ago, in 2025, 2025 and 2024, and their
    // close times have passed. They therefore leave "closed" empty and fill two year groups. The
    // 12/40 comes from the amounts MakeBook gives each book.
    const std::vector<Book> books = {
        MakeBook("Autumn", 0, -20, 200), MakeBook("Summer", 1, 10, 100),
        MakeBook("Spring", 3, 400, -10), MakeBook("Winter", 3, 800, -300),
        MakeBook("Fall", 2, 420, -20),
    };
    const int year = AlbumLists::CurrentYear();
    EXPECT_EQ(
        AlbumLists::BooksLine(AlbumLists::Lobby(books, year), AlbumLists::History(books, year)),
        "Album books: upcoming Autumn | active Summer 12/40 | closed - | history 2025: "
        "Spring, Fall; 2024: Winter");
    // With no books each group keeps its place with a dash, and the history names no year.
    EXPECT_EQ(AlbumLists::BooksLine({}, {}),
              "Album books: upcoming - | active - | closed - | history -");
}

}  // namespace
}  // namespace albumliststest
