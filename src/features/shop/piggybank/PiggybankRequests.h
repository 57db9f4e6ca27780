#pragma once
// The piggy bank's four calls (namespace features::shop::Piggybank). Each carries the session,
// is resent on a bad connection and shows no error; the caller applies the answer.
//
//   std::make_shared<PreBuyRequest>(2)->Request([](const auto& answer) { ... });
//
// | class                    | path               | body    | answer                    |
// |--------------------------|--------------------|---------|---------------------------|
// | InitRequest              | piggy-bank/get     | none    | InitResponse (ReadInitData) |
// | PreBuyRequest            | piggy-bank/buy     | "stage" | PreBuyResponse            |
// | CollectRequest           | piggy-bank/crack   | none    | CollectResponse           |
// | UseFreeUnlockItemRequest | piggy-bank/useItem | "stage" | UseFreeUnlockItemResponse |
//
// The buy and crack answers read an empty list under "data" as an empty object. A "get" that
// lacks a block ReadInitData reads, and a crack without "data" -> "pig" -> "user" -> "stamps",
// fail the call.
//
// Rules: main thread only; one call per object.

#include <memory>
#include <string>
#include <string_view>

#include "core/network/transport/GenericRequest.h"
#include "features/shop/piggybank/PiggybankData.h"
#include "foundation/json/JsonMapping.h"

namespace features::shop::Piggybank {

// "\"data\":[]" to "\"data\":{}" everywhere in the text.
std::string EmptyListDataToObject(std::string text);

struct InitResponse : core::network::BaseResponse {
    InitData Data;
    static void Map(foundation::json::Mapper<InitResponse>&);
};

struct PreBuyResponse : core::network::BaseResponse {
    std::string ShoppingCartId;
    static void Map(foundation::json::Mapper<PreBuyResponse>&);
};

struct CollectResponse : core::network::BaseResponse {
    bool StampChanged = false;
    int Stamps = 0;
    static void Map(foundation::json::Mapper<CollectResponse>&);
};

struct UseFreeUnlockItemResponse : core::network::BaseResponse {
    static void Map(foundation::json::Mapper<UseFreeUnlockItemResponse>&);
};

class InitRequest : public core::network::GenericRequest<InitResponse> {
public:
    static constexpr std::string_view Path = "piggy-bank/get";
    InitRequest() : GenericRequest(std::string(Path), true, true, false) {}

protected:
    std::shared_ptr<InitResponse> FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                   const foundation::json::Value& object,
                                                   const std::string& text) override;
};

class PreBuyRequest : public core::network::GenericRequest<PreBuyResponse> {
public:
    static constexpr std::string_view Path = "piggy-bank/buy";
    explicit PreBuyRequest(int stage);
    std::string PreParseRawJson(std::string text) override {
        return EmptyListDataToObject(std::move(text));
    }

protected:
    std::shared_ptr<PreBuyResponse> FinalizeResponse(std::shared_ptr<PreBuyResponse> response,
                                                     const foundation::json::Value& object,
                                                     const std::string& text) override;
};

class CollectRequest : public core::network::GenericRequest<CollectResponse> {
public:
    static constexpr std::string_view Path = "piggy-bank/crack";
    CollectRequest() : GenericRequest(std::string(Path), true, true, false) {}
    std::string PreParseRawJson(std::string text) override {
        return EmptyListDataToObject(std::move(text));
    }

protected:
    std::shared_ptr<CollectResponse> FinalizeResponse(std::shared_ptr<CollectResponse> response,
                                                      const foundation::json::Value& object,
                                                      const std::string& text) override;
};

class UseFreeUnlockItemRequest : public core::network::GenericRequest<UseFreeUnlockItemResponse> {
public:
    static constexpr std::string_view Path = "piggy-bank/useItem";
    explicit UseFreeUnlockItemRequest(int stage);
};

}  // namespace features::shop::Piggybank
