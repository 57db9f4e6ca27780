#pragma once
// The card album's records as the backend sends them (namespace features::collection::Symbols):
// books of chapters of cards, quick wins, booster packs and their offers, the rentable card
// slots and the status answer that carries the album state.
//
//   auto status = json::Read<StatusResponse>(answer, "symbols/user/status");
//   for (const Card& card : status.Data->CollectableCards.value_or({})) Show(card.SymbolUrl());
//
// Members are read under their wire keys, ignoring case; absent keys keep the defaults, and an
// absent list stays none (no list held). Times: "start", "end", "closeAt" and "created" are
// Unix milliseconds (the sub-second part is dropped), the card extension's "end" is in Unix
// seconds. Every countdown counts against DataManager's server time.
//
// Rules: plain values; records are replaced whole, never merged.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "core/network/transport/MapiResponse.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Task.h"

namespace features::collection::Symbols {

enum class Theme : std::int32_t { Green = 0, Orange = 1, Violet = 2 };

// The local date of a Unix time in milliseconds.
foundation::DateTime DateOfMilliseconds(std::int64_t milliseconds);
// date minus DataManager's server time; negative once the moment has passed.
std::chrono::seconds TimeUntil(const foundation::DateTime& date);

class Card {
public:
    enum class CardType : std::int32_t { CollectionCard = 0, QuickWinCard = 1 };

    explicit Card(CardType type = CardType::CollectionCard) : Type(type) {}

    std::int32_t OrderBy = 0;
    std::int32_t Rarity = 0;
    Symbols::Theme Theme = Symbols::Theme::Green;
    bool IsNew = false;
    bool IsHighBetSize = false;
    bool IsCollected = false;
    std::optional<std::int64_t> BetSize;
    std::optional<std::int32_t> UserCard;
    CardType Type;

    const std::string& Slug() const { return _slug; }
    const std::string& GameSlug() const { return _gameSlug; }
    // The image name: "assetSlug", or "slug" when that is empty.
    const std::string& AssetSlug() const { return _assetSlug.empty() ? _slug : _assetSlug; }
    std::string SymbolUrl() const;

    static void Map(foundation::json::Mapper<Card>& m);

private:
    std::string _slug;
    std::string _assetSlug;
    std::string _gameSlug;
};

class Chapter {
public:
    std::string Slug;
    std::string Title;
    Symbols::Theme Theme = Symbols::Theme::Green;
    std::int32_t OrderBy = 0;
    std::int64_t CompletionReward = 0;
    std::int32_t CardsTotal = 0;
    std::int32_t CardsCollected = 0;
    std::int32_t UserChapterId = 0;
    bool IsCompleted = false;
    bool IsCollected = false;
    bool HasNewCards = false;
    bool HasHighBetSizeCards = false;
    std::optional<std::vector<Card>> Cards;

    std::string ChapterLogoUrl() const;
    // Sends "symbols/user/cards/view" for the owned cards that are new or high-bet, without
    // waiting; nothing when there is none.
    void MarkCardsAsSeen(const std::string& relatedBookSlug) const;
    // The user-card ids MarkCardsAsSeen sends.
    std::vector<std::int32_t> UnseenUserCards() const;

    static void Map(foundation::json::Mapper<Chapter>& m);
};

class Book {
public:
    enum class BookStatus : std::int32_t { Upcoming = 0, Active = 1, Expired = 2, Closed = 3 };

    std::string Slug;
    std::string Title;
    std::string Theme;
    std::string FlagTitle;
    BookStatus Status = BookStatus::Upcoming;
    bool HasBoosterPacks = false;
    std::string BoosterOfferSlug;
    std::optional<std::int32_t> UserBookId;
    bool IsCompleted = false;
    bool IsCollected = false;
    bool HasNewCards = false;
    bool HasHighBetSizeCards = false;
    std::int64_t CompletionReward = 0;
    std::int32_t CardsTotal = 0;
    std::int32_t CardsCollected = 0;
    std::optional<std::vector<Chapter>> Chapters;

    foundation::DateTime StartTime() const { return DateOfMilliseconds(_startTimestamp); }
    foundation::DateTime EndTime() const { return DateOfMilliseconds(_endTimestamp); }
    // The largest date when "closeAt" is absent.
    foundation::DateTime CloseTime() const;
    // Upcoming to the start, Active to the end, Expired to the close; Closed is zero.
    std::chrono::seconds TimeLeft() const;
    std::string BookCoverUrl() const;
    // Sends "symbols/user/book/detail" and completes with the answer's chapters, or none when
    // it failed. The caller sets them on its copy: a book is a value that may go while the call
    // runs.
    static platform::engine::Task<std::optional<std::vector<Chapter>>> LoadChapterDetailsAsync(
        std::string bookSlug);

    static void Map(foundation::json::Mapper<Book>& m);

private:
    std::int64_t _startTimestamp = 0;
    std::int64_t _endTimestamp = 0;
    std::optional<std::int64_t> _closeAtTimestamp;
};

class QuickWin {
public:
    enum class QWStatus : std::int32_t { PreOpen = 0, Open = 1, Collectable = 2, Collected = 3 };

    std::int32_t Id = 0;
    QWStatus Status = QWStatus::PreOpen;
    std::int64_t BetSize = 0;
    std::string Source;

    core::data::RewardHelper::Reward Reward() const;
    const core::data::SerializedReward& SerializedReward() const { return _reward; }
    foundation::DateTime Created() const { return DateOfMilliseconds(_createdTimestamp); }

    static void Map(foundation::json::Mapper<QuickWin>& m);

private:
    core::data::SerializedReward _reward;
    std::int64_t _createdTimestamp = 0;
};

class BoosterPackData {
public:
    enum class BoosterStatus : std::int32_t { Open = 0, Collectable = 1, Collected = 2 };

    std::int32_t Id = 0;
    BoosterStatus Status = BoosterStatus::Open;
    std::string BookSlug;
    std::string BookTheme;
    std::int32_t PackageAmount = 0;
    std::optional<std::vector<Card>> Cards;

    std::string HeadlineUrl() const;
    foundation::DateTime Created() const { return DateOfMilliseconds(_createdTimestamp); }

    static void Map(foundation::json::Mapper<BoosterPackData>& m);

private:
    std::int64_t _createdTimestamp = 0;
};

class BoosterPackOffer {
public:
    struct PricePoint {
        std::int32_t JokerPrice = 0;
        std::int32_t JokerPriceWas = 0;
        std::int32_t PackageAmount = 0;
        std::int32_t CardAmountTotal = 0;
        std::int32_t CardAmountPerPackage = 0;
        // Rarity grade (its decimal text, as JSON keys are) to the number of cards.
        std::map<std::string, std::int32_t> RarityToCardAmount;
        static void Map(foundation::json::Mapper<PricePoint>& m);
    };

    std::int64_t BetSize = 0;
    std::int32_t Jokers = 0;
    std::string BookSlug;
    std::string BookTheme;
    bool Fallback = false;
    std::int32_t CardAmount = 0;
    std::vector<PricePoint> PricePoints;

    std::string HeadlineUrl() const;

    static void Map(foundation::json::Mapper<BoosterPackOffer>& m);
};

class CardExtensionSlots {
public:
    bool Active = false;
    std::int32_t Price = 0;

    std::chrono::seconds LifeTime() const { return std::chrono::seconds(_lt); }
    std::chrono::seconds TimeLeft() const;

    static void Map(foundation::json::Mapper<CardExtensionSlots>& m);

private:
    std::int32_t _type = 0;
    std::int32_t _lt = 0;
    std::int32_t _end = 0;
};

// An answer whose "data" is one D; none when it has no "data".
template <class D>
struct DataResponse : core::network::BaseResponse {
    std::optional<D> Data;
    static void Map(foundation::json::Mapper<DataResponse<D>>& m) {
        m.Field("Data", &DataResponse<D>::Data);
    }
};

struct StatusRoot {
    std::int32_t CollectableMaxAmount = 0;
    std::optional<std::vector<Card>> CollectableCards;
    std::optional<std::vector<QuickWin>> QuickWins;
    std::int32_t QuickWinProgress = 0;
    std::int32_t QuickWinAmount = 0;
    std::int32_t OpenBoosterPacks = 0;
    std::optional<BoosterPackData> BoosterPackCurrent;
    std::optional<std::vector<Book>> CompletedBooks;
    std::optional<std::vector<Chapter>> CompletedChapters;
    std::optional<CardExtensionSlots> CardExtension;
    static void Map(foundation::json::Mapper<StatusRoot>& m);
};
using StatusResponse = DataResponse<StatusRoot>;

struct BookDetailRoot {
    std::optional<Symbols::Book> Book;
    std::optional<std::vector<Chapter>> Chapters;
    static void Map(foundation::json::Mapper<BookDetailRoot>& m);
};
using BookDetailResponse = DataResponse<BookDetailRoot>;

struct BookOverviewRoot {
    std::vector<Book> Books;
    static void Map(foundation::json::Mapper<BookOverviewRoot>& m);
};
using BookOverviewResponse = DataResponse<BookOverviewRoot>;

struct BoosterGetRoot {
    std::optional<Symbols::Book> Book;
    std::optional<Symbols::BoosterPackOffer> BoosterPackOffer;
    static void Map(foundation::json::Mapper<BoosterGetRoot>& m);
};
using BoosterGetResponse = DataResponse<BoosterGetRoot>;

struct QuickWinInitRoot {
    std::vector<core::data::SerializedReward> RewardOptions;
    // RewardHelper::ToReward of every option, in order.
    std::vector<core::data::RewardHelper::Reward> Rewards() const;
    static void Map(foundation::json::Mapper<QuickWinInitRoot>& m);
};
using QuickWinInitResponse = DataResponse<QuickWinInitRoot>;

struct QuickWinsList {
    std::vector<QuickWin> Wins;
    static void Map(foundation::json::Mapper<QuickWinsList>& m);
};

struct QuickWinDrawRoot {
    Symbols::QuickWinsList QuickWins;
    static void Map(foundation::json::Mapper<QuickWinDrawRoot>& m);
};
using QuickWinDrawResponse = DataResponse<QuickWinDrawRoot>;

struct QuickWinCollectRoot {
    Symbols::QuickWinsList QuickWins;
    std::optional<QuickWin> CollectedWin;
    static void Map(foundation::json::Mapper<QuickWinCollectRoot>& m);
};
using QuickWinCollectResponse = DataResponse<QuickWinCollectRoot>;

}  // namespace features::collection::Symbols

namespace foundation::json {

template <>
struct Codec<features::collection::Symbols::Card::CardType> {
    using Type = features::collection::Symbols::Card::CardType;
    static Type Read(const Value& v, ReadContext& c);
    static Value Write(Type v);
};

template <>
struct Codec<features::collection::Symbols::QuickWin::QWStatus> {
    using Status = features::collection::Symbols::QuickWin::QWStatus;
    static Status Read(const Value& v, ReadContext& c);
    static Value Write(Status v);
};

}  // namespace foundation::json
