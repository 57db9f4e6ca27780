/*
 * Fills the typed responses from the parsed JSON in FinalizeResponse and puts the stage into the
 * two requests that send one. Required blocks that are absent throw, while optional fields keep
 * their defaults, so a caller can tell a failed call from an answer with less in it.
 */
#include "features/shop/piggybank/PiggybankRequests.h"

#include <stdexcept>

#include "foundation/json/JsonValue.h"

namespace features::shop::Piggybank {

namespace {

using foundation::json::Value;

// A missing "data" and one of another type, such as a list or null, both throw. The key matches in
// any letter case.
Value DataOf(const Value& object) {
    const auto data = object.FindIgnoreCase("data");
    if (!data || !data->IsObject()) {
        throw std::runtime_error("piggy bank answer has no \"data\" object");
    }
    return *data;
}

}  // namespace

// Matches only this exact spelling, without spaces. Each search resumes behind the text just
// inserted, so replaced parts aren't scanned again.
std::string EmptyListDataToObject(std::string text) {
    static constexpr std::string_view From = "\"data\":[]";
    static constexpr std::string_view To = "\"data\":{}";
    for (auto at = text.find(From); at != std::string::npos; at = text.find(From, at + To.size())) {
        text.replace(at, From.size(), To);
    }
    return text;
}

std::shared_ptr<InitResponse> InitRequest::FinalizeResponse(std::shared_ptr<InitResponse> response,
                                                            const Value& object,
                                                            const std::string&) {
    response->Data = ReadInitData(DataOf(object));
    return response;
}

PreBuyRequest::PreBuyRequest(int stage) : GenericRequest(std::string(Path), true, true, false) {
    AddField("stage", Value(stage));
}

// Nothing is required here: without a "data" object, or with a null cart id, ShoppingCartId stays
// empty and this step still succeeds.
std::shared_ptr<PreBuyResponse> PreBuyRequest::FinalizeResponse(
    std::shared_ptr<PreBuyResponse> response, const Value& object, const std::string&) {
    if (const auto data = object.FindIgnoreCase("data"); data && data->IsObject()) {
        if (auto cart = data->FindIgnoreCase("ShoppingCartId"); cart && !cart->IsNull()) {
            response->ShoppingCartId = cart->ToText();
        }
    }
    return response;
}

// Each lookup runs only if the one before found its key, so a gap at any level ends in the one
// throw below. "stampChanged" is optional and stays false when absent or null.
std::shared_ptr<CollectResponse> CollectRequest::FinalizeResponse(
    std::shared_ptr<CollectResponse> response, const Value& object, const std::string&) {
    const Value data = DataOf(object);
    const auto pig = data.Find("pig");
    const auto user = pig ? pig->Find("user") : std::nullopt;
    const auto stamps = user ? user->Find("stamps") : std::nullopt;
    if (!stamps) {
        throw std::runtime_error("piggy bank crack answer lacks \"pig\" -> \"user\" -> \"stamps\"");
    }
    response->Stamps = static_cast<int>(stamps->AsInt64());
    if (auto changed = data.Find("stampChanged"); changed && !changed->IsNull()) {
        response->StampChanged = changed->AsBool();
    }
    return response;
}

UseFreeUnlockItemRequest::UseFreeUnlockItemRequest(int stage)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("stage", Value(stage));
}

}  // namespace features::shop::Piggybank

namespace features::shop::Piggybank {

// The four Map functions register no fields: the data members are set in FinalizeResponse, and
// UseFreeUnlockItemResponse has none of its own.
void InitResponse::Map(foundation::json::Mapper<InitResponse>&) {}

void PreBuyResponse::Map(foundation::json::Mapper<PreBuyResponse>&) {}

void CollectResponse::Map(foundation::json::Mapper<CollectResponse>&) {}

void UseFreeUnlockItemResponse::Map(foundation::json::Mapper<UseFreeUnlockItemResponse>&) {}

}  // namespace features::shop::Piggybank
