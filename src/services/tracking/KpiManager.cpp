/*
 * Routes each tracked event through a handler table to two sinks, which add the user's values and
 * pass the event to the service wrappers. Track either runs the handler at once or, while
 * analytics is not ready, puts the event into a queue; OnAnalyticsInitialized empties that queue
 * by calling Track again for each entry. Handlers never see the wrappers: they call the sinks,
 * which look the wrappers up at that moment. The queue, the subscription and the handler table are
 * the state these steps share.
 */
#include "services/tracking/KpiManager.h"

#include <array>

#include "core/config/Config.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "services/frameworks/AppReadings.h"
#include "services/frameworks/AppsFlyer.h"
#include "services/frameworks/Firebase.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/tracking/KpiEvents.h"
#include "services/tracking/LevelKpiEvent.h"

namespace services::tracking {

using foundation::Log;
using frameworks::AppsFlyer;
using frameworks::FrameworkManager;

namespace {

// emplace leaves an existing entry alone, so the first value given for a key stays.
void AddIfNotEmpty(std::map<std::string, std::string>& values, std::string_view key,
                   std::string value) {
    if (!value.empty()) {
        values.emplace(std::string(key), std::move(value));
    }
}

}  // namespace

std::string KpiManager::KpiEventName(KpiEvent kpiEvent) {
    if (auto name = platform::engine::EnumName(kpiEvent)) {
        return std::string(*name);
    }
    return std::to_string(static_cast<int>(kpiEvent));
}

// The sinks capture this, which holds because the manager can be neither copied nor moved. They
// are built once and lent to the handlers by reference on every Execute.
KpiManager::KpiManager()
    : _attributionSink([this](const std::string& name, const TrackingData::AppsFlyerData& data) {
          SendToAttribution(name, data);
      }),
      _analyticsSink([this](const std::string& name, const std::string& category,
                            TrackingData::FirebaseAnalyticsData& data) {
          SendToAnalytics(name, category, data);
      }) {
    // The handler type cannot be deduced from the arguments, so each call below names it through
    // operator().
    auto add = [this]<class Handler>(KpiEvent kpiEvent) {
        _kpiEvents.emplace(kpiEvent, std::make_unique<Handler>());
    };
    // A new event needs an enumerator, a line here, an entry in EnumTraits and the raised count of
    // 34 in both places of the header. Without the line here Execute logs an error and sends
    // nothing.
    add.operator()<AppStartedKpiEvent>(KpiEvent::AppStarted);
    add.operator()<AppStartedFirstTime>(KpiEvent::AppStartedFirstTime);
    add.operator()<AppClosedKpiEvent>(KpiEvent::AppClosed);
    // Goes out under the same name as AppStarted, "appStarted", but without the integer check on
    // the additional data.
    add.operator()<AppResumedKpiEvent>(KpiEvent::AppResumed);
    add.operator()<LevelKpiEvent>(KpiEvent::Level);
    add.operator()<LevelUpKpiEvent>(KpiEvent::LevelUp);
    add.operator()<PaymentKpiEvent>(KpiEvent::Payment);
    add.operator()<PaymentD14KpiEvent>(KpiEvent::PaymentD14);
    add.operator()<PaymentBackendCloseFailedKpiEvent>(KpiEvent::PaymentBackendCloseFailed);
    add.operator()<PaymentOpenRequestSentKpiEvent>(KpiEvent::PaymentOpenRequestSent);
    add.operator()<PaymentControllerNotInitializedYetKpiEvent>(
        KpiEvent::PaymentControllerNotInitializedYet);
    add.operator()<PaymentControllerInitializedKpiEvent>(KpiEvent::PaymentControllerInitialized);
    add.operator()<PaymentPurchaseStateFourEvent>(KpiEvent::PaymentPurchaseCloseStateFour);
    add.operator()<DeviceLoginKpiEvent>(KpiEvent::DeviceLogin);
    add.operator()<LoginSuccessKpiEvent>(KpiEvent::LoginSuccess);
    add.operator()<LoginFailedKpiEvent>(KpiEvent::LoginFailed);
    add.operator()<TryingFacebookRegistrationKpiEvent>(KpiEvent::TryingFacebookRegistration);
    add.operator()<RegisteredWithFacebookKpiEvent>(KpiEvent::RegisteredWithFacebook);
    add.operator()<TryingEmailRegistrationKpiEvent>(KpiEvent::TryingEmailLoginRegistration);
    add.operator()<RegisteredWithEmailKpiEvent>(KpiEvent::RegisteredWithEmail);
    add.operator()<VideoRewardedKpiEvent>(KpiEvent::VideoRewarded);
    add.operator()<NoUnitySessionKpiEvent>(KpiEvent::NoUnitySession);
    add.operator()<SessionDataSetKpiEvent>(KpiEvent::SessionDataSet);
    add.operator()<Dizov2dSessionRestoredKpiEvent>(KpiEvent::Dizov2dSessionRestored);
    add.operator()<NoDizov2dSessionFoundKpiEvent>(KpiEvent::NoDizov2dSessionFound);
    add.operator()<NoDizov2dLoginDataFound>(KpiEvent::NoDizov2dLoginDataFound);
    add.operator()<Dizov2dLoginDataRestoredKpiEvent>(KpiEvent::Dizov2dLoginDataRestored);
    add.operator()<SessionDataDeletedKpiEvent>(KpiEvent::SessionDataDeleted);
    add.operator()<Dizov2dUserIdMatchSuccessKpiEvent>(KpiEvent::Dizov2dUserIdMatchSuccess);
    add.operator()<Dizov2dUserIdMatchFailedKpiEvent>(KpiEvent::Dizov2dUserIdMatchFailed);
    add.operator()<Dizov2dMigrationTokenUsedKpiEvent>(KpiEvent::Dizov2dMigrationTokenUsed);
    add.operator()<RecoverPasswordSendKpiEvent>(KpiEvent::PasswordRecoverSend);
    add.operator()<UnlockAchievementKpiEvent>(KpiEvent::UnlockAchievement);
    add.operator()<ServerConnectionFailedKpiEvent>(KpiEvent::ServerConnectionFailed);
}

KpiManager::~KpiManager() = default;

// An event that only goes to attribution waits for analytics as well, because readiness is tested
// before the handler is known.
void KpiManager::Track(KpiEvent kpiEvent, TrackingData data) {
    frameworks::Firebase* firebase = FrameworkManager::Instance().Firebase();
    if (firebase && firebase->FinishedInitializing()) {
        // Events queued while no analytics wrapper existed go first, in their order.
        if (!_preInitQueueFirebaseAnalytics.empty()) {
            // The queue is already taken out when this calls Track for its entries, so those inner
            // calls find it empty and go straight to Execute. With A and B waiting and C tracked
            // now, the order sent is A, B, C.
            OnAnalyticsInitialized();
        }
        Execute(kpiEvent, data);
        return;
    }
    Log::Print("Firebase Tracking frameworks not initialized yet.", foundation::LogChannel::Kpi);
    // One subscription serves the whole queue; a second would be pointless while the first is
    // active. Without a wrapper there is nothing to subscribe to, so the event waits until a later
    // Track finds a wrapper.
    if (firebase && !_analyticsInitialized.Active()) {
        _analyticsInitialized =
            firebase->Initialized.SubscribeScoped([this] { OnAnalyticsInitialized(); });
    }
    _preInitQueueFirebaseAnalytics.emplace_back(kpiEvent, std::move(data));
}

void KpiManager::Execute(KpiEvent kpiEvent, const TrackingData& data) {
    Log::Print("Requested to track kpi event type: " + KpiEventName(kpiEvent),
               foundation::LogChannel::Kpi);
    // The lookup comes after the log line, so a request for an unregistered event still leaves a
    // trace of what was asked for.
    const auto it = _kpiEvents.find(kpiEvent);
    if (it == _kpiEvents.end()) {
        Log::Error(
            "Requested  kpi event type " + KpiEventName(kpiEvent) + " implementation not found",
            foundation::LogChannel::Kpi);
        return;
    }
    it->second->Execute(data, _attributionSink, _analyticsSink);
}

// Reached from the wrapper's Initialized event and from Track, when it finds the wrapper ready and
// entries still waiting.
void KpiManager::OnAnalyticsInitialized() {
    // Once released, the subscription can be made anew if Track has to queue events again.
    _analyticsInitialized.Reset();
    // The loop must run on a separate vector: Track appends to the member queue when analytics is
    // not ready, which would invalidate the iterators of a loop over it. An entry queued again
    // that way keeps its place in the order.
    auto queue = std::exchange(_preInitQueueFirebaseAnalytics, {});
    for (auto& [kpiEvent, data] : queue) {
        Log::Print("Dequeuing Firebase " + KpiEventName(kpiEvent), foundation::LogChannel::Kpi);
        Track(kpiEvent, std::move(data));
    }
}

void KpiManager::SendToAttribution(const std::string& eventName,
                                   const TrackingData::AppsFlyerData& data) {
    AppsFlyer* appsFlyer = FrameworkManager::Instance().AppsFlyer();
    // Without an attribution wrapper the event is dropped; unlike analytics, this side has no
    // queue.
    if (!appsFlyer) {
        return;
    }
    const frameworks::AppUser user = frameworks::AppReadings::User();
    const auto* config = core::Configuration::Config::Running();

    std::map<std::string, std::string> values;
    AddIfNotEmpty(values, AppsFlyer::Parameter::CustomerUserId, user.id);
    // A number's text is never empty, so level 0 and 0 chips are sent as "0" and not left out.
    AddIfNotEmpty(values, AppsFlyer::Parameter::Level, std::to_string(user.level));
    AddIfNotEmpty(values, "chips", std::to_string(user.chips));
    // With no running config the text is empty, and AddIfNotEmpty leaves the version out.
    AddIfNotEmpty(values, "appversion", config ? config->AppVersion().ToString() : std::string());
    AddIfNotEmpty(values, "premium", "false");
    AddIfNotEmpty(values, "payuser", user.payUser ? "true" : "false");
    // The flag decides, not the amount: a payment with revenue "0" still carries its revenue and
    // the content type.
    if (data.ContainsPaymentData()) {
        AddIfNotEmpty(values, AppsFlyer::Parameter::Revenue, data.Revenue());
        AddIfNotEmpty(values, AppsFlyer::Parameter::Currency, data.Currency());
        AddIfNotEmpty(values, AppsFlyer::Parameter::ContentId, data.ProductIdentifier());
        AddIfNotEmpty(values, AppsFlyer::Parameter::ContentType, "Shop");
    }
    AddIfNotEmpty(values, AppsFlyer::Parameter::Param1, data.AdditionalData());
    appsFlyer->Track(eventName, values);
}

// The common parameters are written into the event's own data object, after the handler's choice
// of name and category. A parameter the caller already set under "category", "level" or "wallet"
// therefore wins, and the refused addition is logged as an error.
void KpiManager::SendToAnalytics(const std::string& eventName, const std::string& category,
                                 TrackingData::FirebaseAnalyticsData& data) {
    const frameworks::AppUser user = frameworks::AppReadings::User();
    if (!category.empty()) {
        data.AddParameter("category", category);
    }
    data.AddParameter("level", user.level);
    data.AddParameter("wallet", user.chips);
    // The wrapper is looked up again here and may be null; the parameters have then been added but
    // nothing is sent.
    if (frameworks::Firebase* firebase = FrameworkManager::Instance().Firebase()) {
        firebase->Track(eventName, data.GetParameters());
    }
}

}  // namespace services::tracking
