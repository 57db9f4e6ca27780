/*
 * Maps the JSON answer of the state call onto GetResponse and hands it to the feature.
 * HandleResponse passes the data to Feature::Set, which in turn calls StatusOf to read the status.
 */
#include "features/leagues/myrudevav/MyRudevavRequests.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "features/leagues/myrudevav/MyRudevavFeature.h"

namespace features::leagues::MyRudevav {

namespace {

// Strings of different length are unequal, since std::equal is given both ends; "Opened" doesn't
// match "Open".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char may
        // hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

RudevavStatus StatusOf(const foundation::json::Value& value) {
    // The order has to follow the values of RudevavStatus, because a matching index is cast
    // straight to the enum: "closed" matches index 1 and gives Closed.
    static constexpr std::array<std::string_view, 3> Names = {"Open", "Closed", "Collectable"};
    if (value.GetType() == foundation::json::Value::Type::Integer) {
        const auto number = value.AsInt64();
        // Checked before the cast so that no value without an enumerator gets through: 2 gives
        // Collectable, 3 and -1 give Open.
        return number >= 0 && number < static_cast<std::int64_t>(Names.size())
                   ? static_cast<RudevavStatus>(number)
                   : RudevavStatus::Open;
    }
    if (value.IsString()) {
        for (std::size_t i = 0; i < Names.size(); ++i) {
            if (SameIgnoringCase(value.AsString(), Names[i])) {
                return static_cast<RudevavStatus>(i);
            }
        }
    }
    return RudevavStatus::Open;
}

GetRequest::GetRequest() : GenericRequest(std::string(Path), true, true, false) {}

void GetRequest::HandleResponse(GetResponse& response) {
    // An answer without "Data", or one arriving when there is no feature, leaves the state as it
    // was.
    if (auto* feature = Feature::Instance(); feature && response.Data) {
        feature->Set(*response.Data);
    }
}

}  // namespace features::leagues::MyRudevav

namespace features::leagues::MyRudevav {

// Ties each JSON key to its member; a new field needs a line here as well as its declaration.
// Feature::Set reads only some of these members, so mapping one does not by itself bring it into
// the feature's state.
void GetResponse::GetData::Map(foundation::json::Mapper<GetData>& m) {
    m.Field("Id", &GetData::Id);
    m.Field("Status", &GetData::Status);
    m.Field("Progress", &GetData::Progress);
    m.Field("NumberProgress", &GetData::NumberProgress);
    m.Field("NumbersTotal", &GetData::NumbersTotal);
    m.Field("NumbersCollected", &GetData::NumbersCollected);
    m.Field("Loyalty", &GetData::Loyalty);
    m.Field("IsMaxAmount", &GetData::IsMaxAmount);
    m.Field("Currency", &GetData::Currency);
    m.Field("Symbol", &GetData::Symbol);
    m.Field("Amount", &GetData::Amount);
    m.Field("Increment", &GetData::Increment);
    m.Field("AmountText", &GetData::AmountText);
    m.Field("IncrementText", &GetData::IncrementText);
    m.Field("PayoutMinAmountText", &GetData::PayoutMinAmountText);
    m.Field("PriceFormat", &GetData::PriceFormat);
    m.Field("NextDailyNumber", &GetData::NextDailyNumber);
    m.Field("NextDailyNumberOffset", &GetData::NextDailyNumberOffset);
    m.Field("EventData", &GetData::EventData);
    m.Field("Booster", &GetData::Booster);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data);
}

}  // namespace features::leagues::MyRudevav
