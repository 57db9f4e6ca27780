#pragma once
// The handlers of the tracking events, one per KpiManager::KpiEvent. Most send the event under
// a fixed name to one sink or both; they are written as instances of three templates:
//
//   AttributionKpiEvent<"af_login">                          attribution only
//   AnalyticsKpiEvent<"set_session", "session">               analytics with its category
//   AttributionAndAnalyticsKpiEvent<"af_purchase", "payment_completed", "payment">
//
// Before an attribution call a handler logs "Sending <name> to AppsFlyer SDK" (channel "kpi").
// AppStartedKpiEvent checks its additional data and LevelKpiEvent (LevelKpiEvent.h) maps the
// level to its milestones.
//
// Rules: main thread only; the handlers keep no state.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "services/tracking/IKpiEvent.h"

namespace services::tracking {

namespace internal {

// A text as a template argument.
template <std::size_t N>
struct EventText {
    constexpr EventText(const char (&text)[N]) { std::copy_n(text, N, value); }
    constexpr std::string_view View() const { return {value, N - 1}; }
    char value[N]{};
};

// "Sending " + name + sink + " SDK" style lines on "kpi".
void LogSendingToAttribution(std::string_view eventName);
void LogSendingToAnalytics(std::string_view eventName);

}  // namespace internal

template <internal::EventText Name>
class AttributionKpiEvent : public IKpiEvent {
public:
    static constexpr std::string_view EventName = Name.View();

    void Execute(const TrackingData& data, const AttributionSink& attribution,
                 const AnalyticsSink&) override {
        internal::LogSendingToAttribution(EventName);
        attribution(std::string(EventName), data.AppsFlyer());
    }
};

template <internal::EventText Name, internal::EventText Category>
class AnalyticsKpiEvent : public IKpiEvent {
public:
    static constexpr std::string_view EventName = Name.View();
    static constexpr std::string_view EventCategory = Category.View();

    void Execute(const TrackingData& data, const AttributionSink&,
                 const AnalyticsSink& analytics) override {
        analytics(std::string(EventName), std::string(EventCategory), data.FirebaseAnalytics());
    }
};

template <internal::EventText AttributionName, internal::EventText AnalyticsName,
          internal::EventText Category>
class AttributionAndAnalyticsKpiEvent : public IKpiEvent {
public:
    void Execute(const TrackingData& data, const AttributionSink& attribution,
                 const AnalyticsSink& analytics) override {
        internal::LogSendingToAttribution(AttributionName.View());
        attribution(std::string(AttributionName.View()), data.AppsFlyer());
        analytics(std::string(AnalyticsName.View()), std::string(Category.View()),
                  data.FirebaseAnalytics());
    }
};

// "appStarted" to attribution, only when the additional data (the start counter) reads as a
// 32-bit integer; otherwise the error "Invalid arguments send to AppStartedKpiEvent".
class AppStartedKpiEvent final : public IKpiEvent {
public:
    void Execute(const TrackingData& data, const AttributionSink& attribution,
                 const AnalyticsSink& analytics) override;
};

using AppStartedFirstTime = AttributionKpiEvent<"af_complete_registration">;
using AppClosedKpiEvent = AttributionKpiEvent<"appClosedSessionLength">;
using AppResumedKpiEvent = AttributionKpiEvent<"appStarted">;
using LevelUpKpiEvent = AnalyticsKpiEvent<"level_up", "user-status">;
using PaymentKpiEvent =
    AttributionAndAnalyticsKpiEvent<"af_purchase", "payment_completed", "payment">;
using PaymentD14KpiEvent = AnalyticsKpiEvent<"in_app_purchase_d14", "payment">;
using PaymentBackendCloseFailedKpiEvent =
    AnalyticsKpiEvent<"payment_backend_close_failed", "payment">;
using PaymentOpenRequestSentKpiEvent = AnalyticsKpiEvent<"payment_open_request_sent", "payment">;
using PaymentControllerNotInitializedYetKpiEvent = AnalyticsKpiEvent<"dev_pc_not_init", "payment">;
using PaymentControllerInitializedKpiEvent = AnalyticsKpiEvent<"dev_pc_init", "payment">;
using PaymentPurchaseStateFourEvent = AnalyticsKpiEvent<"payment_purchase_state_4", "payment">;
using DeviceLoginKpiEvent = AttributionKpiEvent<"clickOnQuickPlay">;
using LoginSuccessKpiEvent = AttributionKpiEvent<"af_login">;
using LoginFailedKpiEvent = AttributionKpiEvent<"loginError">;
using TryingFacebookRegistrationKpiEvent = AttributionKpiEvent<"clickOnFacebookRegistration">;
using RegisteredWithFacebookKpiEvent = AttributionKpiEvent<"facebookConnectedToAccount">;
using TryingEmailRegistrationKpiEvent = AttributionKpiEvent<"clickOnEmailRegistration">;
using RegisteredWithEmailKpiEvent = AttributionKpiEvent<"emailConnectedToAccount">;
using VideoRewardedKpiEvent = AttributionKpiEvent<"ad_shown">;
using NoUnitySessionKpiEvent = AnalyticsKpiEvent<"no_unity_session", "session">;
using SessionDataSetKpiEvent = AnalyticsKpiEvent<"set_session", "session">;
using Dizov2dSessionRestoredKpiEvent = AnalyticsKpiEvent<"dizov2d_session_restored", "session">;
using NoDizov2dSessionFoundKpiEvent = AnalyticsKpiEvent<"no_dizov2d_session", "session">;
using NoDizov2dLoginDataFound = AnalyticsKpiEvent<"no_dizov2d_login_data", "session">;
using Dizov2dLoginDataRestoredKpiEvent =
    AnalyticsKpiEvent<"dizov2d_login_data_restored", "session">;
using SessionDataDeletedKpiEvent = AnalyticsKpiEvent<"delete_session", "session">;
using Dizov2dUserIdMatchSuccessKpiEvent =
    AnalyticsKpiEvent<"dizov2d_userid_match_success", "session">;
using Dizov2dUserIdMatchFailedKpiEvent =
    AnalyticsKpiEvent<"dizov2d_userid_match_failed", "session">;
using Dizov2dMigrationTokenUsedKpiEvent =
    AnalyticsKpiEvent<"dizov2d_migration_token_used", "session">;
using RecoverPasswordSendKpiEvent = AnalyticsKpiEvent<"recover_password_send", "session">;
using UnlockAchievementKpiEvent = AttributionKpiEvent<"unlock_achievement">;
using ServerConnectionFailedKpiEvent = AnalyticsKpiEvent<"dev_server_connection_failed", "session">;

}  // namespace services::tracking
