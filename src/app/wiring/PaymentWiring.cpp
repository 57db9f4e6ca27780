// The purchase manager: the process's store, the settings store, the main socket, the
// purchase-result popup (SceneHelper), the lobby clusters, start-up's session step; and its
// KPI events.

#include <memory>
#include <string>
#include <utility>
#include <variant>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUp.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "core/data/DataManager.h"
#include "core/network/requests/purchase/ClosePurchaseResponse.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentTracking.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/UnixTime.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/EnumTraits.h"
#include "services/tracking/KpiManager.h"
#include "services/tracking/TrackingData.h"

namespace app {
namespace {

using core::payment::PaymentKpi;
using services::tracking::KpiManager;
using services::tracking::TrackingData;

// Turns a payment event into a KpiManager event: the name is parsed into the enum, the parameters
// are copied into analytics data, and purchase details are added when present. Without an app or
// its KPI manager the event is dropped, not queued.
void TrackPayment(const PaymentKpi& kpi) {
    auto* app = wiring::Running();
    if (!app || !app->KpiManager()) {
        return;
    }
    // Event names come as text, so each name the payment code sends needs a KpiEvent of the same
    // name. One that does not parse is logged on the Kpi channel and goes no further.
    const auto event = platform::engine::ParseEnum<KpiManager::KpiEvent>(kpi.event);
    if (!event) {
        foundation::Log::Error("Unknown kpi event: " + kpi.event, foundation::LogChannel::Kpi);
        return;
    }
    TrackingData::FirebaseAnalyticsData analytics;
    // A parameter's value is a variant; visiting it passes the held type to AddParameter, so a
    // number is not first turned into text.
    for (const auto& [name, value] : kpi.parameters) {
        std::visit([&analytics, &key = name](const auto& v) { analytics.AddParameter(key, v); },
                   value);
    }
    // Only an event with a purchase carries AppsFlyer data with revenue, currency and product. The
    // return matters: going on would track the event twice, the second time with analytics data
    // that was already moved away.
    if (kpi.purchase) {
        app->KpiManager()->Track(
            *event,
            TrackingData(TrackingData::AppsFlyerData(kpi.purchase->revenue, kpi.purchase->currency,
                                                     kpi.purchase->productIdentifier, ""),
                         std::move(analytics)));
        return;
    }
    app->KpiManager()->Track(*event, TrackingData(std::move(analytics)));
}

}  // namespace

// Mixes two kinds of lookup. The store and the settings come from the current process platform on
// each call, while the socket and start-up hooks are tied to the app passed in.
core::payment::PaymentManager::Services PaymentServices(App& app) {
    core::payment::PaymentManager::Services payment;
    payment.store = []() -> platform::device::IStoreService* {
        auto* platform = AppPlatform::Current();
        return platform ? &platform->Store() : nullptr;
    };
    payment.settings = []() -> platform::storage::SettingsStore* {
        auto* platform = AppPlatform::Current();
        return platform ? &platform->Settings() : nullptr;
    };
    payment.now = [] { return foundation::UnixTime::Now(); };
    // The hooks hold a Ref and check Get() for null before use, since they may be called after the
    // app is gone.
    platform::engine::Ref<App> self(&app);
    payment.reconnectSocket = [self](int timeoutSeconds) -> platform::engine::Task<void> {
        if (auto* running = self.Get(); running && running->Socket()) {
            return running->Socket()->ReconnectSocketAsync(timeoutSeconds);
        }
        // With no socket to reconnect the caller gets a finished task, so code that awaits it
        // simply goes on.
        return platform::engine::Task<void>::Completed();
    };
    payment.showPurchaseResult = [](const core::network::ClosePurchaseResponse& response) {
        core::scenes::ScenesManager::Helper().ShowShopPurchaseResult(response, false);
    };
    // A payment closed while start-up still loads its data (one delivered again at start)
    // reloads the clusters after start-up: a reload beside start-up's own load would leave
    // start-up without them.
    payment.reloadClusters = [self] {
        // Captures nothing and looks up the data store when it runs, so it can wait in the
        // class-wide start-up event without depending on this app. The load is started and not
        // awaited.
        const auto reload = [] {
            if (auto* data = wiring::Data()) {
                data->ContentControl().ReloadClustersAsync().Forget();
            }
        };
        auto* running = self.Get();
        // The reload waits only while start-up exists, has not finished and is not in SkipStartup
        // mode. In SkipStartup mode, after start-up, or with the app gone, it runs at once.
        if (running && running->StartUp() && !running->StartUp()->IsStarted() &&
            running->StartUpMode() != StartUp::Mode::SkipStartup) {
            App::AppStartupFinished.SubscribeOnce(reload);
            return;
        }
        reload();
    };
    payment.whenSessionReady = [self](std::function<void()> ready) {
        auto* running = self.Get();
        auto* startUp = running ? running->StartUp() : nullptr;
        // The state is checked before subscribing, because a subscription made after validation
        // would wait for an event that has already passed. In those cases ready runs before this
        // hook returns, so callers must not rely on it coming later. A non-null startUp also means
        // that running is not null.
        if (!startUp || startUp->IsSessionValidated() ||
            running->StartUpMode() == StartUp::Mode::SkipStartup) {
            ready();
            return;
        }
        startUp->SessionValidated.SubscribeOnce(std::move(ready));
    };
    return payment;
}

namespace wiring {

// Sets only the tracking hook, which needs no app; the manager's services are built by
// PaymentServices for a given app.
void InstallPayment() {
    core::payment::PaymentTracking::SetHook(&TrackPayment);
}

}  // namespace wiring
}  // namespace app
