/*
 * Builds the two wheel calls and turns their JSON answers into a BonusResponse. The base class
 * hands FinalizeResponse a response object and the parsed answer; ReadWheel fills in the wheel's
 * values through Require, and a thrown std::runtime_error is how an unusable answer is rejected.
 */
#include "features/bonuses/magicbonuswheel/MagicBonusWheelRequests.h"

#include <stdexcept>

#include "foundation/json/JsonValue.h"

namespace features::bonuses::MagicBonusWheel {

namespace {

using foundation::json::Value;

// A non-object, an absent key and a value of another type all end in the same exception, so
// callers can convert the result without checking it again.
Value Require(const Value& object, std::string_view key) {
    auto found = object.IsObject() ? object.FindIgnoreCase(key) : std::nullopt;
    if (!found || !found->IsNumber()) {
        throw std::runtime_error("missing number \"" + std::string(key) + "\"");
    }
    return *found;
}

void ReadWheel(BonusResponse& response, const Value& object) {
    const auto wheel = object.IsObject() ? object.FindIgnoreCase("magicwheelBonus") : std::nullopt;
    if (!wheel || !wheel->IsObject()) {
        throw std::runtime_error("missing \"magicwheelBonus\"");
    }
    // Amount is written before "nextBook" is looked up, so after a throw the response may be half
    // filled and must not be used.
    response.Amount = static_cast<std::int32_t>(Require(*wheel, "amount").AsInt64());
    response.NextBook = static_cast<std::int32_t>(Require(*wheel, "nextBook").AsInt64());
}

}  // namespace

BonusRequest::BonusRequest(bool doubleReward)
    : GenericRequest(std::string(Path), true, true, false) {
    AddField("type", Value(Type));
    AddField("doubleReward", Value(doubleReward));
}

std::shared_ptr<BonusResponse> BonusRequest::FinalizeResponse(
    std::shared_ptr<BonusResponse> response, const foundation::json::Value& object,
    const std::string&) {
    ReadWheel(*response, object);
    // No IsObject test is needed here: ReadWheel has already thrown unless the answer is an
    // object.
    const auto user = object.FindIgnoreCase("user");
    const auto wallet = user && user->IsObject() ? user->FindIgnoreCase("wallet") : std::nullopt;
    if (!wallet) {
        throw std::runtime_error("missing \"user\".\"wallet\"");
    }
    response->Chips = Require(*wallet, "chips").AsInt64();
    return response;
}

BonusVideoReductionRequest::BonusVideoReductionRequest()
    : GenericRequest(std::string(Path), true, true, false) {}

std::shared_ptr<BonusResponse> BonusVideoReductionRequest::FinalizeResponse(
    std::shared_ptr<BonusResponse> response, const foundation::json::Value& object,
    const std::string&) {
    // Nothing reads these values; an answer without them still counts.
    if (object.IsObject() && object.FindIgnoreCase("magicwheelBonus")) {
        ReadWheel(*response, object);
    }
    return response;
}

}  // namespace features::bonuses::MagicBonusWheel

namespace features::bonuses::MagicBonusWheel {

// Registers no fields; the values sit in nested objects and are filled in by FinalizeResponse.
void BonusResponse::Map(foundation::json::Mapper<BonusResponse>&) {}

}  // namespace features::bonuses::MagicBonusWheel
