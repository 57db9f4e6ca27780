/*
 * Splits the album's books into the two lists it shows, resolves the scene's go-to text against
 * them and sums both up in one line of text. Lobby and History copy matching books out of the same
 * input, so a caller builds these lists first and then hands them to ReadGoTo and BooksLine. No
 * state is kept between calls; the year is passed in, so one value should serve both lists.
 */
#include "features/collection/symbols/AlbumLists.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "foundation/UnixTime.h"

namespace features::collection::Symbols::AlbumLists {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// signed char holds for bytes outside ASCII.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Lower-cases only the book's side, so the slug passed in must already be lower case to match.
bool Holds(const std::vector<Book>& books, const std::string& slug) {
    return std::any_of(books.begin(), books.end(),
                       [&slug](const Book& book) { return Lower(book.Slug) == slug; });
}

std::string Titles(const std::vector<Book>& books, bool counts) {
    std::string text;
    for (const auto& book : books) {
        text += (text.empty() ? "" : ", ") + book.Title;
        if (counts) {
            text +=
                " " + std::to_string(book.CardsCollected) + "/" + std::to_string(book.CardsTotal);
        }
    }
    return text.empty() ? "-" : text;
}

}  // namespace

int CurrentYear() {
    const auto today = foundation::UnixTime::ToDateTime(foundation::UnixTime::CurrentTime64());
    return static_cast<int>(today.Date().year());
}

int StartYear(const Book& book) {
    return static_cast<int>(book.StartTime().Date().year());
}

std::vector<Book> Lobby(const std::vector<Book>& books, int currentYear) {
    std::vector<Book> lobby;
    for (const auto& book : books) {
        // With 2024 as the current year, a book started in November 2023 stays while its close
        // time lies ahead, and one started in 2024 stays even after closing.
        if (StartYear(book) == currentYear || TimeUntil(book.CloseTime()).count() > 0) {
            lobby.push_back(book);
        }
    }
    // The order comes from the numeric values of BookStatus, so reordering its enumerators
    // reorders the list.
    std::stable_sort(lobby.begin(), lobby.end(), [](const Book& a, const Book& b) {
        return static_cast<int>(a.Status) < static_cast<int>(b.Status);
    });
    return lobby;
}

std::vector<Book> History(const std::vector<Book>& books, int currentYear) {
    std::vector<Book> history;
    for (const auto& book : books) {
        const bool over =
            book.Status == Book::BookStatus::Expired || book.Status == Book::BookStatus::Closed;
        // An Expired book of an earlier year whose close time is still ahead passes this test and
        // Lobby's, so one book can be in both lists.
        if (over && StartYear(book) < currentYear) {
            history.push_back(book);
        }
    }
    std::stable_sort(history.begin(), history.end(), [](const Book& a, const Book& b) {
        return a.StartTime().reading > b.StartTime().reading;
    });
    return history;
}

int HistoryColumns(double width, double height) {
    // Testing the height first keeps a zero height out of the division and yields 2. A 4:3 area
    // (1.33) gets 3 columns, a 16:9 one (1.78) gets 2.
    return height > 0 && width / height < 1.4 ? 3 : 2;
}

GoTo ReadGoTo(const std::string& text, const std::vector<Book>& lobby,
              const std::vector<Book>& history) {
    const std::string goTo = Lower(text);
    if (goTo == "infoview") {
        return {GoTo::Kind::InfoView, {}};
    }
    if (goTo == "history") {
        return {GoTo::Kind::History, {}};
    }
    if (goTo == "history+booster") {
        return {GoTo::Kind::HistoryBooster, {}};
    }
    if (goTo.rfind("book+", 0) != 0) {
        return {};
    }
    const auto rest = goTo.substr(5);
    // "Book+Summer+x" gives "summer": the prefix is five characters long and whatever follows the
    // next plus is dropped. Without a second plus, find returns npos and the whole rest is the
    // slug. The result carries this lower-case form, not the book's own spelling.
    const std::string slug = rest.substr(0, rest.find('+'));
    if (Holds(lobby, slug)) {
        return {GoTo::Kind::LobbyBook, slug};
    }
    if (Holds(history, slug)) {
        return {GoTo::Kind::HistoryBook, slug};
    }
    return {};
}

std::string BooksLine(const std::vector<Book>& lobby, const std::vector<Book>& history) {
    std::vector<Book> upcoming;
    std::vector<Book> active;
    std::vector<Book> closed;
    for (const auto& book : lobby) {
        switch (book.Status) {
            case Book::BookStatus::Upcoming:
                upcoming.push_back(book);
                break;
            case Book::BookStatus::Active:
            case Book::BookStatus::Expired:
                active.push_back(book);
                break;
            case Book::BookStatus::Closed:
                closed.push_back(book);
                break;
        }
    }
    std::string years;
    // Groups neighbours of equal year, which relies on History's order by start time; in an
    // unsorted list a year could appear twice. The inner loop takes at least the book that set the
    // year, so the outer one always advances.
    for (std::size_t i = 0; i < history.size();) {
        const int year = StartYear(history[i]);
        std::vector<Book> ofYear;
        for (; i < history.size() && StartYear(history[i]) == year; ++i) {
            ofYear.push_back(history[i]);
        }
        years += (years.empty() ? "" : "; ") + std::to_string(year) + ": " + Titles(ofYear, false);
    }
    return "Album books: upcoming " + Titles(upcoming, false) + " | active " +
           Titles(active, true) + " | closed " + Titles(closed, false) + " | history " +
           (years.empty() ? "-" : years);
}

}  // namespace features::collection::Symbols::AlbumLists
