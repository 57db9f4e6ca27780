#pragma once
// The card album's 16 backend calls, all below "symbols/" (namespace
// features::collection::Symbols). Each carries the session, is resent on a bad connection and
// shows no error; an answer without "data" fails the call.
//
//   auto status = co_await std::make_shared<StatusRequest>()->RequestAsync();
//
// Hooks, run as an answer is accepted: the status family applies the status to the running
// feature; book detail and card view give the answer's book its chapters and raise
// BookUpdated; the overview raises BookUpdated per book; the quick-win collect sets
// QuickWinAmount. The three collect calls (booster pack, chapter, book) first load the
// overview and apply their status only after it, also when it failed: a caller that awaits
// one resumes before the status is applied.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/network/transport/GenericRequest.h"
#include "features/collection/symbols/SymbolsData.h"
#include "features/collection/symbols/SymbolsRace.h"
#include "foundation/json/JsonValue.h"

namespace features::collection::Symbols {

template <class R>
class SymbolsRequest : public core::network::GenericRequest<R> {
public:
    explicit SymbolsRequest(std::string_view path)
        : core::network::GenericRequest<R>(std::string(path), true, true, false) {}

protected:
    std::shared_ptr<R> FinalizeResponse(std::shared_ptr<R> response, const foundation::json::Value&,
                                        const std::string&) override {
        return response && response->Data ? response : nullptr;
    }
};

class BaseStatusRequest : public SymbolsRequest<StatusResponse> {
public:
    using SymbolsRequest::SymbolsRequest;

protected:
    void HandleResponse(StatusResponse& response) override;
};

// Loads the overview, then applies the status.
class BaseCollectRequest : public SymbolsRequest<StatusResponse> {
public:
    using SymbolsRequest::SymbolsRequest;

protected:
    void HandleResponse(StatusResponse& response) override;
};

class BaseBookDetail : public SymbolsRequest<BookDetailResponse> {
public:
    using SymbolsRequest::SymbolsRequest;

protected:
    void HandleResponse(BookDetailResponse& response) override;
};

class StatusRequest : public BaseStatusRequest {
public:
    StatusRequest() : BaseStatusRequest("symbols/user/status") {}
};

class BookOverviewRequest : public SymbolsRequest<BookOverviewResponse> {
public:
    BookOverviewRequest() : SymbolsRequest("symbols/user/books/overview") {}

protected:
    void HandleResponse(BookOverviewResponse& response) override;
};

class BookDetailRequest : public BaseBookDetail {
public:
    explicit BookDetailRequest(const std::string& bookSlug);
};

class ViewCardsRequest : public BaseBookDetail {
public:
    ViewCardsRequest(const std::string& bookSlug, const std::vector<std::int32_t>& userCardIds);
};

class LeaderboardRequest : public SymbolsRequest<LeaderboardResponse> {
public:
    explicit LeaderboardRequest(const std::string& bookSlug);
};

class BoosterGetRequest : public SymbolsRequest<BoosterGetResponse> {
public:
    explicit BoosterGetRequest(const std::string& bookSlug);
};

class BoosterBuyRequest : public BaseStatusRequest {
public:
    BoosterBuyRequest(const std::string& bookTheme, std::int32_t packageAmount,
                      std::int32_t jokerPrice);
};

class BoosterOpenRequest : public BaseStatusRequest {
public:
    explicit BoosterOpenRequest(std::int32_t boosterPackId);
};

class BoosterCollectRequest : public BaseCollectRequest {
public:
    explicit BoosterCollectRequest(std::int32_t boosterPackId);
};

class CardsCollectRequest : public BaseStatusRequest {
public:
    CardsCollectRequest() : BaseStatusRequest("symbols/user/cards/collect") {}
};

class CardExtensionBuyRequest : public BaseStatusRequest {
public:
    CardExtensionBuyRequest() : BaseStatusRequest("symbols/user/card-extension/buy") {}
};

class ChapterCollectRequest : public BaseCollectRequest {
public:
    explicit ChapterCollectRequest(std::int32_t userChapter);
};

class BookCollectRequest : public BaseCollectRequest {
public:
    explicit BookCollectRequest(const std::string& bookSlug);
};

class QuickWinInitRequest : public SymbolsRequest<QuickWinInitResponse> {
public:
    QuickWinInitRequest() : SymbolsRequest("symbols/quick-win/init") {}
};

class QuickWinDrawRequest : public SymbolsRequest<QuickWinDrawResponse> {
public:
    QuickWinDrawRequest() : SymbolsRequest("symbols/quick-win/draw") {}
};

class QuickWinCollectRequest : public SymbolsRequest<QuickWinCollectResponse> {
public:
    QuickWinCollectRequest() : SymbolsRequest("symbols/quick-win/collect") {}

protected:
    void HandleResponse(QuickWinCollectResponse& response) override;
};

}  // namespace features::collection::Symbols
