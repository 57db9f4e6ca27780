/*
 * Turns the backend's JSON into the album's records and derives from them what the views need. The
 * Map functions pair members with wire keys, while the codecs at the end translate two enums
 * through the name tables near the top. Getters then work on the raw mapped values: image
 * addresses go through Feature, and countdowns go through TimeUntil, which reads the server clock
 * on every call. Two methods also talk to the backend, one marking cards as seen and one loading a
 * book's chapters.
 */
#include "features/collection/symbols/SymbolsData.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "core/data/DataManager.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsRequests.h"

namespace features::collection::Symbols {

namespace {

// Folds only the ASCII letters A to Z by adding 32, so 'Q' (81) becomes 'q' (113); other bytes
// must match exactly. The length check comes first and keeps b[i] in range.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The index of the name a text value matches; a number reads as itself.
template <std::size_t N>
std::size_t NamedIndex(const foundation::json::Value& v,
                       const std::array<std::string_view, N>& names) {
    // A text must match one of the names; "open" against QWStatusNames gives 1. Digits sent as
    // text, such as "2", are not taken as a number and end at the throw.
    if (v.IsString()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (SameIgnoringCase(v.AsString(), names[i])) {
                return i;
            }
        }
    } else if (v.GetType() == foundation::json::Value::Type::Integer && v.AsInt64() >= 0 &&
               v.AsInt64() < static_cast<std::int64_t>(N)) {
        // The range check comes before this cast, so a negative number cannot wrap into a huge
        // index. With four names, 0 to 3 pass and 4 throws.
        return static_cast<std::size_t>(v.AsInt64());
    }
    // Reached by unmatched texts, integers out of range and values of other kinds, so a caller
    // gets either an index below N or an exception.
    throw foundation::json::TypeError("unknown name " + v.Dump());
}

// The position is the enum's numeric value: CollectionCard is 0 and QuickWinCard is 1. Reading and
// writing share the table, so reordering it changes both directions.
constexpr std::array<std::string_view, 2> CardTypeNames = {"collection-card", "QuickWinCard"};
// Same rule as above, from PreOpen at 0 to Collected at 3. A name inserted in the middle shifts
// the meaning of the ones after it unless the enum moves too.
constexpr std::array<std::string_view, 4> QWStatusNames = {"pre-open", "Open", "Collectable",
                                                           "Collected"};

}  // namespace

// Integer division cuts toward zero: 1999 gives second 1, and -1500 gives second -1.
foundation::DateTime DateOfMilliseconds(std::int64_t milliseconds) {
    return foundation::UnixTime::ToDateTime(milliseconds / 1000);
}

// A book without a close date closes at the end of time: the span stays within what the views'
// milliseconds can hold.
std::chrono::seconds TimeUntil(const foundation::DateTime& date) {
    // With a 64-bit count this is 9223372036854775 seconds, the most that still fits once
    // multiplied by 1000.
    constexpr auto longest =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::milliseconds::max());
    // Both moments are taken as local readings, so the subtraction compares like with like.
    const auto now = core::data::DataManager::CurrentServerTime().ToLocalTime().reading;
    return std::clamp(date.ToLocalTime().reading - now, -longest, longest);
}

// Goes through AssetSlug rather than _assetSlug, so a card without its own asset name still gets
// an image by its slug.
std::string Card::SymbolUrl() const {
    return Feature::GetSymbolUrl(AssetSlug());
}

void Card::Map(foundation::json::Mapper<Card>& m) {
    m.Field("_slug", &Card::_slug).Key("slug");
    m.Field("_assetSlug", &Card::_assetSlug).Key("assetSlug");
    m.Field("_gameSlug", &Card::_gameSlug).Key("gameSlug");
    m.Field("OrderBy", &Card::OrderBy).Key("orderBy");
    m.Field("Rarity", &Card::Rarity).Key("rarity");
    // A card carries its chapter's theme under "chapterTheme"; the chapter itself uses plain
    // "theme".
    m.Field("Theme", &Card::Theme).Key("chapterTheme");
    m.Field("IsNew", &Card::IsNew).Key("isNew");
    m.Field("IsHighBetSize", &Card::IsHighBetSize).Key("isHighBetSize");
    m.Field("IsCollected", &Card::IsCollected).Key("isCollected");
    m.Field("BetSize", &Card::BetSize).Key("betSize");
    m.Field("UserCard", &Card::UserCard).Key("userCard");
    // Without Key the member name is itself the wire name. A card that lacks it keeps the type its
    // constructor set.
    m.Field("Type", &Card::Type);
}

// Chapter logos are looked up by slug, unlike book covers, which go by theme.
std::string Chapter::ChapterLogoUrl() const {
    return Feature::GetChapterLogoUrl(Slug);
}

std::vector<std::int32_t> Chapter::UnseenUserCards() const {
    std::vector<std::int32_t> ids;
    // No card list gives no ids, the same result as a list with nothing unseen.
    if (!Cards) {
        return ids;
    }
    for (const auto& card : *Cards) {
        // UserCard is the id to send, so a card without one is skipped even when it is new. A new
        // card with id 7, a new card without an id and a plain card with id 9 give just 7. A card
        // that is both new and high-bet is added once.
        if (card.UserCard && (card.IsNew || card.IsHighBetSize)) {
            ids.push_back(*card.UserCard);
        }
    }
    return ids;
}

// The chapter is const, so the flags on its cards stay set here; a second call on the same record
// sends the same ids again.
void Chapter::MarkCardsAsSeen(const std::string& relatedBookSlug) const {
    const auto ids = UnseenUserCards();
    if (!ids.empty()) {
        std::make_shared<ViewCardsRequest>(relatedBookSlug, ids)->Request();
    }
}

void Chapter::Map(foundation::json::Mapper<Chapter>& m) {
    m.Field("Slug", &Chapter::Slug).Key("slug");
    m.Field("Title", &Chapter::Title).Key("title");
    m.Field("Theme", &Chapter::Theme).Key("theme");
    m.Field("OrderBy", &Chapter::OrderBy).Key("orderBy");
    m.Field("CompletionReward", &Chapter::CompletionReward).Key("completionReward");
    m.Field("CardsTotal", &Chapter::CardsTotal).Key("cardTotalAmount");
    m.Field("CardsCollected", &Chapter::CardsCollected).Key("cardCollectedAmount");
    // The id is a plain integer, so an absent key leaves 0, whereas Book keeps its own id
    // optional.
    m.Field("UserChapterId", &Chapter::UserChapterId).Key("userChapter");
    m.Field("IsCompleted", &Chapter::IsCompleted).Key("isCompleted");
    m.Field("IsCollected", &Chapter::IsCollected).Key("isCollected");
    m.Field("HasNewCards", &Chapter::HasNewCards).Key("hasNewCards");
    m.Field("HasHighBetSizeCards", &Chapter::HasHighBetSizeCards).Key("hasHighBetSizeCards");
    m.Field("Cards", &Chapter::Cards).Key("cards");
}

foundation::DateTime Book::CloseTime() const {
    if (!_closeAtTimestamp) {
        // The value is a local reading and is tagged so. TimeUntil later clamps the enormous span
        // it produces.
        return {std::chrono::local_seconds::max(), foundation::DateTimeKind::Local};
    }
    return DateOfMilliseconds(*_closeAtTimestamp);
}

// The backend's Status picks the date, not the clock. An Active book whose end passed 60 seconds
// ago therefore gives -60, and does not move on to the close time until a record with a new status
// replaces it.
std::chrono::seconds Book::TimeLeft() const {
    switch (Status) {
        case BookStatus::Upcoming:
            return TimeUntil(StartTime());
        case BookStatus::Active:
            return TimeUntil(EndTime());
        case BookStatus::Expired:
            return TimeUntil(CloseTime());
        case BookStatus::Closed:
            break;
    }
    // Closed lands here, as would a status number outside the four named ones.
    return std::chrono::seconds(0);
}

// The slug is taken by value because the coroutine keeps its own copy while suspended; a reference
// could outlive the caller's string. The temporary pointer to the request also lives until the
// awaited expression is finished.
platform::engine::Task<std::optional<std::vector<Chapter>>> Book::LoadChapterDetailsAsync(
    std::string bookSlug) {
    const auto answer = co_await std::make_shared<BookDetailRequest>(bookSlug)->RequestAsync();
    if (!answer) {
        co_return std::nullopt;
    }
    co_return answer->Data->Chapters;
}

// Built from the theme alone, so books with the same theme ask for the same cover.
std::string Book::BookCoverUrl() const {
    return Feature::GetBookCoverUrl(Theme);
}

void Book::Map(foundation::json::Mapper<Book>& m) {
    m.Field("Slug", &Book::Slug).Key("slug");
    m.Field("Title", &Book::Title).Key("title");
    m.Field("Theme", &Book::Theme).Key("theme");
    m.Field("FlagTitle", &Book::FlagTitle).Key("flagTitle");
    m.Field("Status", &Book::Status).Key("status");
    m.Field("HasBoosterPacks", &Book::HasBoosterPacks).Key("hasBoosterPacks");
    m.Field("BoosterOfferSlug", &Book::BoosterOfferSlug).Key("boosterPackOfferSlug");
    m.Field("UserBookId", &Book::UserBookId).Key("userBook");
    m.Field("IsCompleted", &Book::IsCompleted).Key("isCompleted");
    m.Field("IsCollected", &Book::IsCollected).Key("isCollected");
    m.Field("HasNewCards", &Book::HasNewCards).Key("hasNewCards");
    m.Field("HasHighBetSizeCards", &Book::HasHighBetSizeCards).Key("hasHighBetSizeCards");
    m.Field("CompletionReward", &Book::CompletionReward).Key("completionReward");
    m.Field("CardsTotal", &Book::CardsTotal).Key("cardTotalAmount");
    m.Field("CardsCollected", &Book::CardsCollected).Key("cardCollectedAmount");
    m.Field("Chapters", &Book::Chapters).Key("chapters");
    m.Field("_startTimestamp", &Book::_startTimestamp).Key("start");
    m.Field("_endTimestamp", &Book::_endTimestamp).Key("end");
    // Optional so that an absent close date differs from a timestamp of 0; CloseTime depends on
    // that difference. An absent start or end simply stays 0, which is the Unix epoch.
    m.Field("_closeAtTimestamp", &Book::_closeAtTimestamp).Key("closeAt");
}

// Converts on each call; the raw form stays available through SerializedReward.
core::data::RewardHelper::Reward QuickWin::Reward() const {
    return core::data::RewardHelper::ToReward(_reward);
}

void QuickWin::Map(foundation::json::Mapper<QuickWin>& m) {
    m.Field("Id", &QuickWin::Id).Key("id");
    m.Field("Status", &QuickWin::Status).Key("status");
    m.Field("BetSize", &QuickWin::BetSize).Key("betSize");
    m.Field("Source", &QuickWin::Source).Key("source");
    m.Field("_reward", &QuickWin::_reward).Key("reward");
    m.Field("_createdTimestamp", &QuickWin::_createdTimestamp).Key("created");
}

// Uses the same theme lookup as BoosterPackOffer, so a pack and an offer of one book theme ask for
// the same headline.
std::string BoosterPackData::HeadlineUrl() const {
    return Feature::GetBookHeadlineUrl(BookTheme);
}

void BoosterPackData::Map(foundation::json::Mapper<BoosterPackData>& m) {
    m.Field("Id", &BoosterPackData::Id).Key("id");
    m.Field("Status", &BoosterPackData::Status).Key("status");
    m.Field("BookSlug", &BoosterPackData::BookSlug).Key("bookSlug");
    m.Field("BookTheme", &BoosterPackData::BookTheme).Key("bookTheme");
    m.Field("PackageAmount", &BoosterPackData::PackageAmount).Key("packageAmount");
    m.Field("_createdTimestamp", &BoosterPackData::_createdTimestamp).Key("created");
    m.Field("Cards", &BoosterPackData::Cards).Key("cards");
}

void BoosterPackOffer::PricePoint::Map(foundation::json::Mapper<PricePoint>& m) {
    m.Field("JokerPrice", &PricePoint::JokerPrice).Key("JokerAmount");
    m.Field("JokerPriceWas", &PricePoint::JokerPriceWas).Key("JokerAmountWas");
    m.Field("PackageAmount", &PricePoint::PackageAmount).Key("packageAmount");
    m.Field("CardAmountTotal", &PricePoint::CardAmountTotal).Key("cardAmountTotal");
    m.Field("CardAmountPerPackage", &PricePoint::CardAmountPerPackage).Key("cardAmountPerPackage");
    // The keys are texts, so the map sorts them as texts: "10" comes before "2".
    m.Field("RarityToCardAmount", &PricePoint::RarityToCardAmount).Key("rarityCounts");
}

std::string BoosterPackOffer::HeadlineUrl() const {
    return Feature::GetBookHeadlineUrl(BookTheme);
}

void BoosterPackOffer::Map(foundation::json::Mapper<BoosterPackOffer>& m) {
    m.Field("BetSize", &BoosterPackOffer::BetSize).Key("betSize");
    m.Field("Jokers", &BoosterPackOffer::Jokers).Key("jokers");
    m.Field("BookSlug", &BoosterPackOffer::BookSlug).Key("bookSlug");
    m.Field("BookTheme", &BoosterPackOffer::BookTheme).Key("bookTheme");
    m.Field("Fallback", &BoosterPackOffer::Fallback).Key("fallback");
    m.Field("CardAmount", &BoosterPackOffer::CardAmount).Key("cardAmount");
    m.Field("PricePoints", &BoosterPackOffer::PricePoints).Key("pricePoints");
}

// _end already counts seconds and must not pass through DateOfMilliseconds: 1700000000 divided by
// 1000 would land about 20 days after the epoch. Active is not consulted, and the result goes
// negative once the end has passed.
std::chrono::seconds CardExtensionSlots::TimeLeft() const {
    return TimeUntil(foundation::UnixTime::ToDateTime(_end));
}

void CardExtensionSlots::Map(foundation::json::Mapper<CardExtensionSlots>& m) {
    m.Field("Active", &CardExtensionSlots::Active).Key("active");
    m.Field("Price", &CardExtensionSlots::Price).Key("price");
    m.Field("_type", &CardExtensionSlots::_type).Key("type");
    m.Field("_lt", &CardExtensionSlots::_lt).Key("lifetime");
    m.Field("_end", &CardExtensionSlots::_end).Key("end");
}

void StatusRoot::Map(foundation::json::Mapper<StatusRoot>& m) {
    m.Field("CollectableMaxAmount", &StatusRoot::CollectableMaxAmount).Key("collectableMaxAmount");
    m.Field("CollectableCards", &StatusRoot::CollectableCards).Key("collectableCards");
    // This key and the ones for the booster packs differ from the member names, so renaming a
    // member does not change what is read, while changing the Key does.
    m.Field("QuickWins", &StatusRoot::QuickWins).Key("collectableQuickWins");
    m.Field("QuickWinProgress", &StatusRoot::QuickWinProgress).Key("quickWinProgress");
    m.Field("QuickWinAmount", &StatusRoot::QuickWinAmount).Key("quickWinAmount");
    m.Field("OpenBoosterPacks", &StatusRoot::OpenBoosterPacks).Key("boosterPackAmount");
    m.Field("BoosterPackCurrent", &StatusRoot::BoosterPackCurrent).Key("boosterPackCurrent");
    m.Field("CompletedBooks", &StatusRoot::CompletedBooks).Key("completedBooks");
    m.Field("CompletedChapters", &StatusRoot::CompletedChapters).Key("completedChapters");
    m.Field("CardExtension", &StatusRoot::CardExtension).Key("cardExtension");
}

void BookDetailRoot::Map(foundation::json::Mapper<BookDetailRoot>& m) {
    m.Field("Book", &BookDetailRoot::Book).Key("book");
    // The chapters come from "bookChapters" beside the book, not from the "chapters" list a Book
    // can hold itself. LoadChapterDetailsAsync returns this outer list.
    m.Field("Chapters", &BookDetailRoot::Chapters).Key("bookChapters");
}

void BookOverviewRoot::Map(foundation::json::Mapper<BookOverviewRoot>& m) {
    m.Field("Books", &BookOverviewRoot::Books).Key("books");
}

void BoosterGetRoot::Map(foundation::json::Mapper<BoosterGetRoot>& m) {
    m.Field("Book", &BoosterGetRoot::Book).Key("book");
    // The key says "boosterPack", but the value is read as an offer with price points, not as a
    // BoosterPackData.
    m.Field("BoosterPackOffer", &BoosterGetRoot::BoosterPackOffer).Key("boosterPack");
}

// One reward per option, so an index into the result is also valid for RewardOptions. The list is
// built anew on each call.
std::vector<core::data::RewardHelper::Reward> QuickWinInitRoot::Rewards() const {
    std::vector<core::data::RewardHelper::Reward> rewards;
    for (const auto& option : RewardOptions) {
        rewards.push_back(core::data::RewardHelper::ToReward(option));
    }
    return rewards;
}

void QuickWinInitRoot::Map(foundation::json::Mapper<QuickWinInitRoot>& m) {
    // The quick win answers from here down give no Key, so their member names are the wire names;
    // renaming a member changes what is read.
    m.Field("RewardOptions", &QuickWinInitRoot::RewardOptions);
}

void QuickWinsList::Map(foundation::json::Mapper<QuickWinsList>& m) {
    m.Field("Wins", &QuickWinsList::Wins);
}

void QuickWinDrawRoot::Map(foundation::json::Mapper<QuickWinDrawRoot>& m) {
    // QuickWins is an object around the list, not the list itself: {"QuickWins": {"Wins": [...]}}.
    m.Field("QuickWins", &QuickWinDrawRoot::QuickWins);
}

void QuickWinCollectRoot::Map(foundation::json::Mapper<QuickWinCollectRoot>& m) {
    m.Field("QuickWins", &QuickWinCollectRoot::QuickWins);
    // Optional, so an answer without a collected win leaves none instead of a default QuickWin
    // with Id 0.
    m.Field("CollectedWin", &QuickWinCollectRoot::CollectedWin);
}

}  // namespace features::collection::Symbols

namespace foundation::json {

using features::collection::Symbols::Card;
using features::collection::Symbols::CardTypeNames;
using features::collection::Symbols::QuickWin;
using features::collection::Symbols::QWStatusNames;

Card::CardType Codec<Card::CardType>::Read(const Value& v, ReadContext&) {
    // The cast always lands on a declared enumerator, because NamedIndex returns 0 or 1 here or
    // throws.
    return static_cast<Card::CardType>(features::collection::Symbols::NamedIndex(v, CardTypeNames));
}

Value Codec<Card::CardType>::Write(Card::CardType v) {
    // Indexes without a range check, so v must be a declared enumerator. The name is written even
    // when a number was read: 1 goes out as "QuickWinCard".
    return Value(CardTypeNames[static_cast<std::size_t>(v)]);
}

QuickWin::QWStatus Codec<QuickWin::QWStatus>::Read(const Value& v, ReadContext&) {
    return static_cast<QuickWin::QWStatus>(
        features::collection::Symbols::NamedIndex(v, QWStatusNames));
}

Value Codec<QuickWin::QWStatus>::Write(QuickWin::QWStatus v) {
    // Writes the table's own spelling, so "collectable" is read as 2 and goes out as
    // "Collectable". As with the card type, v must be a declared enumerator.
    return Value(QWStatusNames[static_cast<std::size_t>(v)]);
}

}  // namespace foundation::json
