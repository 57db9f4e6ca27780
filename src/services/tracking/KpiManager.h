#pragma once
// KpiManager: reports every usage event of the client. One call, Track, with the event and
// optional TrackingData; the event's handler (KpiEvents.h) sends it to the attribution
// service, the analytics service or both, and the manager adds the parameters every event
// carries.
//
//   kpi.Track(KpiManager::KpiEvent::DeviceLogin);
//   TrackingData::FirebaseAnalyticsData analytics;
//   analytics.AddParameter("login_type", "Device");
//   kpi.Track(KpiManager::KpiEvent::SessionDataSet, TrackingData(analytics));
//
// Waiting for analytics. Until the analytics wrapper of the moment (FrameworkManager's
// Firebase) has finished initialising, every event waits in a queue ("Firebase Tracking
// frameworks not initialized yet."); when the wrapper raises Initialized the queue is sent in
// the order of tracking ("Dequeuing Firebase <event>" each). A disabled wrapper counts as
// finished at once. The user's values are read when an event is sent, not when it was
// tracked. Events still queued when the manager goes are dropped with it.
//
// Common parameters.
//   attribution: "af_customer_user_id" (user id), "af_level", "chips", "appversion",
//                "premium" = "false", "payuser", then with payment data "af_revenue",
//                "af_currency", "af_content_id", "af_content_type" = "Shop", then
//                "af_param_1" (the additional data); each only when it is not empty.
//   analytics:   "category" (when not empty), "level", "wallet" (the chips), added to the
//                event's own parameters with AddParameter's rules (the first value stays).
// The player's app-tracking choice is not consulted.
//
// Rules: main thread only. The root object makes one manager per load of the root scene
// (App::KpiManager), after the wrappers' first step.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/EnumTraits.h"
#include "platform/engine/Event.h"
#include "services/tracking/IKpiEvent.h"
#include "services/tracking/TrackingData.h"

namespace services::tracking {

class KpiManager {
public:
    enum class KpiEvent {
        AppStarted = 0,
        AppStartedFirstTime = 1,
        AppClosed = 2,
        AppResumed = 3,
        Level = 4,
        LevelUp = 5,
        Payment = 6,
        PaymentD14 = 7,
        PaymentBackendCloseFailed = 8,
        PaymentOpenRequestSent = 9,
        PaymentControllerNotInitializedYet = 10,
        PaymentControllerInitialized = 11,
        PaymentPurchaseCloseStateFour = 12,
        DeviceLogin = 13,
        LoginSuccess = 14,
        LoginFailed = 15,
        TryingFacebookRegistration = 16,
        RegisteredWithFacebook = 17,
        TryingEmailLoginRegistration = 18,
        RegisteredWithEmail = 19,
        VideoRewarded = 20,
        NoUnitySession = 21,
        SessionDataSet = 22,
        Dizov2dSessionRestored = 23,
        NoDizov2dSessionFound = 24,
        NoDizov2dLoginDataFound = 25,
        Dizov2dLoginDataRestored = 26,
        SessionDataDeleted = 27,
        Dizov2dUserIdMatchSuccess = 28,
        Dizov2dUserIdMatchFailed = 29,
        Dizov2dMigrationTokenUsed = 30,
        PasswordRecoverSend = 31,
        UnlockAchievement = 32,
        ServerConnectionFailed = 33,
    };
    static constexpr int kKpiEventCount = 34;

    // The enumerator's name; the number for a value outside the enumeration.
    static std::string KpiEventName(KpiEvent kpiEvent);

    KpiManager();
    ~KpiManager();
    KpiManager(const KpiManager&) = delete;
    KpiManager& operator=(const KpiManager&) = delete;

    // No data means an empty TrackingData.
    void Track(KpiEvent kpiEvent, TrackingData data = TrackingData());

    // Events waiting for the analytics wrapper.
    std::size_t QueuedEvents() const { return _preInitQueueFirebaseAnalytics.size(); }

private:
    void Execute(KpiEvent kpiEvent, const TrackingData& data);
    void OnAnalyticsInitialized();
    void SendToAttribution(const std::string& eventName, const TrackingData::AppsFlyerData& data);
    void SendToAnalytics(const std::string& eventName, const std::string& category,
                         TrackingData::FirebaseAnalyticsData& data);

    std::map<KpiEvent, std::unique_ptr<IKpiEvent>> _kpiEvents;
    std::vector<std::pair<KpiEvent, TrackingData>> _preInitQueueFirebaseAnalytics;
    platform::engine::Subscription _analyticsInitialized;
    IKpiEvent::AttributionSink _attributionSink;
    IKpiEvent::AnalyticsSink _analyticsSink;
};

}  // namespace services::tracking

template <>
struct platform::engine::EnumTraits<services::tracking::KpiManager::KpiEvent> {
    using enum services::tracking::KpiManager::KpiEvent;
    static constexpr std::array<EnumEntry<services::tracking::KpiManager::KpiEvent>, 34> entries{{
        {AppStarted, "AppStarted"},
        {AppStartedFirstTime, "AppStartedFirstTime"},
        {AppClosed, "AppClosed"},
        {AppResumed, "AppResumed"},
        {Level, "Level"},
        {LevelUp, "LevelUp"},
        {Payment, "Payment"},
        {PaymentD14, "PaymentD14"},
        {PaymentBackendCloseFailed, "PaymentBackendCloseFailed"},
        {PaymentOpenRequestSent, "PaymentOpenRequestSent"},
        {PaymentControllerNotInitializedYet, "PaymentControllerNotInitializedYet"},
        {PaymentControllerInitialized, "PaymentControllerInitialized"},
        {PaymentPurchaseCloseStateFour, "PaymentPurchaseCloseStateFour"},
        {DeviceLogin, "DeviceLogin"},
        {LoginSuccess, "LoginSuccess"},
        {LoginFailed, "LoginFailed"},
        {TryingFacebookRegistration, "TryingFacebookRegistration"},
        {RegisteredWithFacebook, "RegisteredWithFacebook"},
        {TryingEmailLoginRegistration, "TryingEmailLoginRegistration"},
        {RegisteredWithEmail, "RegisteredWithEmail"},
        {VideoRewarded, "VideoRewarded"},
        {NoUnitySession, "NoUnitySession"},
        {SessionDataSet, "SessionDataSet"},
        {Dizov2dSessionRestored, "Dizov2dSessionRestored"},
        {NoDizov2dSessionFound, "NoDizov2dSessionFound"},
        {NoDizov2dLoginDataFound, "NoDizov2dLoginDataFound"},
        {Dizov2dLoginDataRestored, "Dizov2dLoginDataRestored"},
        {SessionDataDeleted, "SessionDataDeleted"},
        {Dizov2dUserIdMatchSuccess, "Dizov2dUserIdMatchSuccess"},
        {Dizov2dUserIdMatchFailed, "Dizov2dUserIdMatchFailed"},
        {Dizov2dMigrationTokenUsed, "Dizov2dMigrationTokenUsed"},
        {PasswordRecoverSend, "PasswordRecoverSend"},
        {UnlockAchievement, "UnlockAchievement"},
        {ServerConnectionFailed, "ServerConnectionFailed"},
    }};
};
