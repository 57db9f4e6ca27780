#pragma once
// AlbumLists: how the album sorts its books (namespace features::collection::Symbols). The
// main list holds the books that started this year or close later than now (a book without
// "closeAt" always), by status; the history the Expired and Closed books of earlier years,
// newest first. The scene's "goto" text names one of four places.
//
//   auto lobby = AlbumLists::Lobby(books, AlbumLists::CurrentYear());
//
// Rules: plain functions; the year is the device's local date, "now" DataManager's server
// time.

#include <string>
#include <vector>

#include "features/collection/symbols/SymbolsData.h"

namespace features::collection::Symbols::AlbumLists {

// The year of the device's local date today.
int CurrentYear();
int StartYear(const Book& book);
// By status, equal ones in answer order.
std::vector<Book> Lobby(const std::vector<Book>& books, int currentYear);
// Expired and Closed books that started before the current year, newest start first.
std::vector<Book> History(const std::vector<Book>& books, int currentYear);
// Columns of the history grid: 3 below a width to height ratio of 1.4, else 2.
int HistoryColumns(double width, double height);

struct GoTo {
    enum class Kind { None, InfoView, History, HistoryBooster, LobbyBook, HistoryBook };
    Kind kind = Kind::None;
    std::string slug;
    friend bool operator==(const GoTo&, const GoTo&) = default;
};
// "infoview", "history", "history+booster" or "book+<slug>[+...]", any letter case; a book
// slug names a book of the lobby list first, then of the history; anything else is None.
GoTo ReadGoTo(const std::string& text, const std::vector<Book>& lobby,
              const std::vector<Book>& history);

// "Album books: upcoming A | active B 12/40, C 30/40 | closed - | history 2023: D, E; 2022: F"
std::string BooksLine(const std::vector<Book>& lobby, const std::vector<Book>& history);

}  // namespace features::collection::Symbols::AlbumLists
