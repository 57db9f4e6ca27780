/*
 * Holds the data of one event in two parts, one for attribution and one for analytics. Attribution
 * values are kept as ready texts, while analytics parameters keep their type in an ordered list
 * that takes each name once. The AddParameter overloads all end in Add, which enforces that rule.
 */
#include "services/tracking/TrackingData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace services::tracking {

using foundation::Log;

namespace {

// to_chars ignores the locale, so the decimal sign is a point everywhere, and it writes the
// shortest text that reads back to the same value: 4.99 becomes "4.99". That form fits well within
// 64 characters, hence no test of the error code.
std::string InvariantDouble(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

TrackingData::AppsFlyerData::AppsFlyerData(std::string additionalData)
    : _additionalData(std::move(additionalData)) {}

// This constructor marks the data as a payment, which makes KpiManager add the revenue, currency
// and content values.
TrackingData::AppsFlyerData::AppsFlyerData(double revenue, std::string currency,
                                           std::string productIdentifier,
                                           std::string additionalData)
    : _additionalData(std::move(additionalData)),
      _containsPaymentData(true),
      _currency(std::move(currency)),
      _productIdentifier(std::move(productIdentifier)) {
    // NaN and both infinities fail this test and are tracked as "0", so the payment is still
    // reported.
    if (std::isfinite(revenue)) {
        _revenue = InvariantDouble(revenue);
    } else {
        // The member is read because the parameter has already been moved from.
        Log::Error("Revenue of " + _productIdentifier + " is not a number; 0 is tracked",
                   foundation::LogChannel::Kpi);
        _revenue = "0";
    }
}

void TrackingData::FirebaseAnalyticsData::AddParameter(std::string_view name, std::string value) {
    Add(name, std::move(value));
}

// Building a std::string from a null pointer is undefined, so null becomes an empty text.
void TrackingData::FirebaseAnalyticsData::AddParameter(std::string_view name, const char* value) {
    Add(name, std::string(value ? value : ""));
}

void TrackingData::FirebaseAnalyticsData::AddParameter(std::string_view name, std::int64_t value) {
    Add(name, value);
}

// Without this overload an int argument would be ambiguous between the 64-bit and the double
// version.
void TrackingData::FirebaseAnalyticsData::AddParameter(std::string_view name, int value) {
    Add(name, static_cast<std::int64_t>(value));
}

void TrackingData::FirebaseAnalyticsData::AddParameter(std::string_view name, double value) {
    Add(name, value);
}

bool TrackingData::FirebaseAnalyticsData::HasParameter(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [&](const auto& parameter) { return parameter.first == name; });
}

void TrackingData::FirebaseAnalyticsData::Add(std::string_view name,
                                              platform::device::AnalyticsValue value) {
    // The first value wins: after "level" = 7, adding "level" = 9 logs an error and leaves 7.
    if (HasParameter(name)) {
        Log::Error("Unable to add Firebase Analytics tracking parameter for " + std::string(name) +
                       ", " + ValueText(value),
                   foundation::LogChannel::Kpi);
        return;
    }
    _parameters.emplace_back(std::string(name), std::move(value));
}

TrackingData::TrackingData() : TrackingData(AppsFlyerData(), FirebaseAnalyticsData()) {}

TrackingData::TrackingData(AppsFlyerData appsFlyer)
    : TrackingData(std::move(appsFlyer), FirebaseAnalyticsData()) {}

TrackingData::TrackingData(FirebaseAnalyticsData firebaseAnalytics)
    : TrackingData(AppsFlyerData(), std::move(firebaseAnalytics)) {}

// Both parts are held by shared pointers, so copying a TrackingData shares them: a parameter added
// through one copy shows in the others.
TrackingData::TrackingData(AppsFlyerData appsFlyer, FirebaseAnalyticsData firebaseAnalytics)
    : _appsFlyer(std::make_shared<AppsFlyerData>(std::move(appsFlyer))),
      _firebaseAnalytics(std::make_shared<FirebaseAnalyticsData>(std::move(firebaseAnalytics))) {}

std::string TrackingData::ValueText(const platform::device::AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    // Whatever is neither text nor integer is taken as a double; std::get throws for another type,
    // so a new alternative in AnalyticsValue needs its own branch above.
    return InvariantDouble(std::get<double>(value));
}

}  // namespace services::tracking
