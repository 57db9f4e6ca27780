/*
 * Turns the raw fields of a record into the values the game works with: the status text into an
 * enum, the offer into whole chips, an index into a suitcase's state. Nothing is cached, so each
 * call reads the current fields. Unusable input yields a default instead of an error.
 */
#include "features/minigames/richspoils/RichSpoilsData.h"

#include <cmath>
#include <limits>

namespace features::minigames::RichSpoils {

GameStatus ParseGameStatus(std::string_view text) {
    if (text == "collectable") {
        return GameStatus::Collectable;
    }
    if (text == "offer") {
        return GameStatus::Offer;
    }
    if (text == "finished") {
        return GameStatus::Finished;
    }
    return GameStatus::Running;
}

std::string_view GameStatusName(GameStatus status) {
    // There is no default label, so a compiler can warn when a new status is missing here.
    switch (status) {
        case GameStatus::Collectable:
            return "collectable";
        case GameStatus::Offer:
            return "offer";
        case GameStatus::Finished:
            return "finished";
        case GameStatus::Running:
            break;
    }
    return "running";
}

std::int64_t DataResponse::OfferValue() const {
    if (!IsOffer() || !OfferObject.IsNumber()) {
        return 0;
    }
    // Integers skip the detour through double, which would round large values.
    if (OfferObject.GetType() == foundation::json::Value::Type::Integer) {
        return OfferObject.AsInt64();
    }
    const double value = OfferObject.AsDouble();
    constexpr double limit = 9.2e18;
    // Casting a double outside the range of int64 is undefined, so the limit stays just below its
    // maximum of about 9.22e18. 1500.0 gives 1500, 12.5 gives 0.
    if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > limit) {
        return 0;
    }
    return static_cast<std::int64_t>(value);
}

SuitcaseStatus DataResponse::StatusOf(int index) const {
    // Keys are compared as text: index 3 finds "3" but not "03".
    const auto found = Values.find(std::to_string(index));
    if (found == Values.end()) {
        return SuitcaseStatus::Pickable;
    }
    switch (found->second) {
        case 1:
            return SuitcaseStatus::Picked;
        case 2:
            return SuitcaseStatus::UserChoose;
        default:
            return SuitcaseStatus::Pickable;
    }
}

// ModifiedBy is not mapped, as it is not part of the answer; Event::UpdateEventData sets it.
void DataResponse::Map(foundation::json::Mapper<DataResponse>& m) {
    m.Field("OfferObject", &DataResponse::OfferObject).Key("offer");
    m.Field("StatusString", &DataResponse::StatusString).Key("status");
    m.Field("RewardMapping", &DataResponse::RewardMapping);
    m.Field("Values", &DataResponse::Values);
    m.Field("Rewards", &DataResponse::Rewards);
    m.Field("Progress", &DataResponse::Progress);
    m.Field("FinalOffer", &DataResponse::FinalOffer);
    m.Field("Amount", &DataResponse::Amount);
    m.Field("Needed", &DataResponse::Needed);
    m.Field("Round", &DataResponse::Round);
    m.Field("Max", &DataResponse::Max);
    m.Field("Chips", &DataResponse::Chips);
}

void RequestDataResponse::Map(foundation::json::Mapper<RequestDataResponse>& m) {
    m.Field("Kestrum", &RequestDataResponse::Kestrum);
}

}  // namespace features::minigames::RichSpoils
