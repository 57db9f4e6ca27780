/*
 * Supplies the log lines that some event handlers write before sending, and the app-start handler,
 * which forwards its event only if the additional data passes the integer check below.
 */
#include "services/tracking/KpiEvents.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace services::tracking {

using foundation::Log;

namespace internal {

void LogSendingToAttribution(std::string_view eventName) {
    Log::Print("Sending " + std::string(eventName) + " to AppsFlyer SDK",
               foundation::LogChannel::Kpi);
}

void LogSendingToAnalytics(std::string_view eventName) {
    Log::Print("Sending " + std::string(eventName) + " to Firebase Analytics",
               foundation::LogChannel::Kpi);
}

}  // namespace internal

namespace {

// Whole 32-bit integers with optional surrounding blanks and sign, as the counter is written.
bool IsInt32(std::string_view text) {
    // isspace needs an unsigned char value; a negative char would be undefined behaviour.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    // from_chars accepts a leading minus but no plus, so one plus is removed here. The minus test
    // then keeps "+-5" from passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return false;
        }
    }
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses "12x", where parsing stops early, and ec refuses "2147483648", which is
    // one too large.
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

void AppStartedKpiEvent::Execute(const TrackingData& data, const AttributionSink& attribution,
                                 const AnalyticsSink&) {
    // Empty additional data fails this check too, so such an event ends with the error and is not
    // sent.
    if (!IsInt32(data.AppsFlyer().AdditionalData())) {
        Log::Error("Invalid arguments send to AppStartedKpiEvent", foundation::LogChannel::Kpi);
        return;
    }
    internal::LogSendingToAttribution("appStarted");
    attribution("appStarted", data.AppsFlyer());
}

}  // namespace services::tracking
