/*
 * Fills the request fields of the album's backend calls and passes accepted answers on to the
 * running feature. The handlers read Data unchecked because SymbolsRequest::FinalizeResponse turns
 * an answer without it into a failure. When no feature is running, the result is not applied
 * anywhere, though the awaiting caller still gets its answer.
 */
#include "features/collection/symbols/SymbolsRequests.h"

#include <memory>
#include <utility>

#include "features/collection/symbols/SymbolsFeature.h"
#include "platform/engine/Task.h"

namespace features::collection::Symbols {

namespace {

using foundation::json::Value;

// Takes the status by value, so the copy lives in the coroutine while HandleResponse and its
// response are long done. The result of the wait is not looked at, which is why a failed overview
// does not hold the status back.
platform::engine::Task<void> CollectAfterOverview(StatusRoot status) {
    co_await std::make_shared<BookOverviewRequest>()->RequestAsync();
    // Looked up after the wait, since the feature may have ended or changed in the meantime.
    if (auto* feature = Feature::Instance()) {
        feature->SetStatus(status);
    }
}

}  // namespace

void BaseStatusRequest::HandleResponse(StatusResponse& response) {
    if (auto* feature = Feature::Instance()) {
        feature->SetStatus(*response.Data);
    }
}

void BaseCollectRequest::HandleResponse(StatusResponse& response) {
    CollectAfterOverview(*response.Data).Forget();
}

void BaseBookDetail::HandleResponse(BookDetailResponse& response) {
    auto& data = *response.Data;
    // Chapters without a book have nothing to be attached to, so no event is raised.
    if (!data.Book) {
        return;
    }
    // The answer carries the chapters beside the book. They are joined before the event, so
    // listeners get a book with its chapters; the response itself is changed.
    data.Book->Chapters = data.Chapters;
    if (auto* feature = Feature::Instance()) {
        feature->OnBookUpdated(*data.Book);
    }
}

void BookOverviewRequest::HandleResponse(BookOverviewResponse& response) {
    for (const auto& book : response.Data->Books) {
        if (auto* feature = Feature::Instance()) {
            feature->OnBookUpdated(book);
        }
    }
}

BookDetailRequest::BookDetailRequest(const std::string& bookSlug)
    : BaseBookDetail("symbols/user/book/detail") {
    AddField("bookSlug", Value(bookSlug));
}

ViewCardsRequest::ViewCardsRequest(const std::string& bookSlug,
                                   const std::vector<std::int32_t>& userCardIds)
    : BaseBookDetail("symbols/user/cards/view") {
    AddField("bookSlug", Value(bookSlug));
    Value ids = Value::Array();
    // An empty list still sends the field, as an empty array.
    for (const auto id : userCardIds) {
        ids.Push(Value(id));
    }
    AddField("userCardIds", std::move(ids));
}

LeaderboardRequest::LeaderboardRequest(const std::string& bookSlug)
    : SymbolsRequest("symbols/user/book/leaderboard") {
    AddField("bookSlug", Value(bookSlug));
}

BoosterGetRequest::BoosterGetRequest(const std::string& bookSlug)
    : SymbolsRequest("symbols/user/book/booster-pack") {
    AddField("bookSlug", Value(bookSlug));
}

BoosterBuyRequest::BoosterBuyRequest(const std::string& bookTheme, std::int32_t packageAmount,
                                     std::int32_t jokerPrice)
    : BaseStatusRequest("symbols/user/booster-pack/buy") {
    AddField("bookTheme", Value(bookTheme));
    AddField("packageAmount", Value(packageAmount));
    AddField("jokerPrice", Value(jokerPrice));
}

BoosterOpenRequest::BoosterOpenRequest(std::int32_t boosterPackId)
    : BaseStatusRequest("symbols/user/booster-pack/open") {
    AddField("boosterPackId", Value(boosterPackId));
}

BoosterCollectRequest::BoosterCollectRequest(std::int32_t boosterPackId)
    : BaseCollectRequest("symbols/user/booster-pack/collect") {
    AddField("boosterPackId", Value(boosterPackId));
}

ChapterCollectRequest::ChapterCollectRequest(std::int32_t userChapter)
    : BaseCollectRequest("symbols/user/chapter/collect") {
    AddField("userChapter", Value(userChapter));
}

BookCollectRequest::BookCollectRequest(const std::string& bookSlug)
    : BaseCollectRequest("symbols/user/book/collect") {
    AddField("bookSlug", Value(bookSlug));
}

void QuickWinCollectRequest::HandleResponse(QuickWinCollectResponse& response) {
    if (auto* feature = Feature::Instance()) {
        // The amount is the number of wins, not their worth: three entries set 3, an empty list
        // sets 0.
        feature->SetQuickWinAmount(static_cast<std::int32_t>(response.Data->QuickWins.Wins.size()));
    }
}

}  // namespace features::collection::Symbols
