// The network: the device id every request carries, the socket's user id, the API manager's
// hooks and the casino socket's pushes and heartbeat.

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/App.h"
#include "app/wiring/AppLookups.h"
#include "app/wiring/Wiring.h"
#include "content/SceneSkeleton.h"
#include "core/app/Session.h"
#include "core/config/Config.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/requests/session/HeartbeatRequest.h"
#include "core/network/requests/session/HeartbeatResponse.h"
#include "core/network/socket/BaseSocket.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/BadInternetNotification.h"
#include "core/scenes/Notification.h"
#include "foundation/extensions/DelayedActions.h"

namespace app::wiring {

namespace {

// An empty device id is treated like a missing user, so the provider gives either none or an id
// with text in it.
std::optional<std::string> RequestDeviceId() {
    auto* user = User();
    if (!user || user->DeviceId().empty()) {
        return std::nullopt;
    }
    return user->DeviceId();
}

}  // namespace

// Installs lookups instead of values: the device id and the user id are read when the network code
// asks for them. This can therefore run before there is an app or a user, and a later change of
// user needs no new installation.
void InstallNetwork() {
    core::network::RequestContext::SetDeviceIdProvider(&RequestDeviceId);
    core::app::Session::InstallRequestHooks();
    // Between apps the user id is an empty string, not an error.
    core::network::BaseSocket::SetUserIdProvider([] {
        auto* app = Running();
        return app ? app->UserId() : std::string();
    });
}

}  // namespace app::wiring

namespace app {

namespace {

using SocketConfigsHandler = std::function<void(const core::network::SocketConfigsResponseData*)>;

// Makes a new notification on each call and does not check for one already showing. Without an app
// or its notifications object nothing appears.
void ShowBadInternetNotification() {
    if (auto* app = wiring::Running(); app && app->Notifications()) {
        app->Notifications()->ShowNotification(
            std::make_shared<core::network::BadInternetNotification>());
    }
}

// The delay is hosted by the running app. Without one the action is dropped and not run at once,
// so a caller must not count on it to finish its work.
void DelayOnApp(double seconds, std::function<void()> action) {
    if (auto* app = wiring::Running()) {
        foundation::ExtensionMethods::DelayAction(*app, std::move(action), seconds);
    }
}

// Hands the socket configs of every heartbeat on; none when the heartbeat carries none.
platform::engine::Subscription SubscribeHeartbeat(SocketConfigsHandler handler) {
    // Bound to the data store that runs now; with none, the empty subscription returned will not
    // start to deliver later.
    auto* data = wiring::Data();
    if (!data) {
        return platform::engine::Subscription();
    }
    return data->HeartbeatReceived.SubscribeScoped(
        [handler](const core::data::DataManager::HeartbeatPtr& heartbeat) {
            // A null heartbeat, a heartbeat without a response and a response without socket
            // configs all end as a call with null, so the handler must accept null. Otherwise the
            // pointer leads into the response itself, and the handler should copy what it wants to
            // keep after it returns.
            const auto* response = heartbeat ? heartbeat->Response().get() : nullptr;
            handler(response && response->SocketConfigs ? &*response->SocketConfigs : nullptr);
        });
}

}  // namespace

// No hook here captures an app. Each one finds the app or config when it is called, so the struct
// stays usable when one app ends and another starts.
core::network::ApiManager::Services ApiServices() {
    core::network::ApiManager::Services api;
    api.apiServiceUrl = [] {
        // Without a running config the address is empty, and the caller has to cope with that.
        auto* config = core::Configuration::Config::Running();
        return config ? config->ApiServiceUrl() : std::string();
    };
    api.showError = &wiring::ShowError;
    api.translate = &content::Translated;
    api.showBadInternetNotification = &ShowBadInternetNotification;
    api.trackServerConnectionFailed = [](const std::string& endpoint, const std::string& error) {
        wiring::Track("ServerConnectionFailed", {{"endpoint", endpoint}, {"error", error}});
    };
    api.clearSession = [] {
        // Between apps, or before the app has its session, there is nothing to clear and the call
        // has no effect.
        if (auto* app = wiring::Running(); app && app->Session()) {
            app->Session()->ClearSession(true);
        }
    };
    api.reload = &wiring::Reload;
    api.delay = &DelayOnApp;
    return api;
}

// Unlike ApiServices this is tied to the given app. app.Data() is dereferenced at once, so the
// data store must already exist when this is called.
core::network::CasinoSocket::Services SocketServices(App& app) {
    core::network::CasinoSocket::Services socket;
    // These are plain pointers into the app's data store and do not follow a new one. The socket
    // must not use them after that store is gone, so each new app needs its own SocketServices
    // call.
    socket.push.userData = &app.Data()->User();
    socket.push.games = &app.Data()->Games();
    socket.push.showPopupScene = &wiring::ShowPopup;
    socket.push.root = platform::engine::Ref<platform::engine::Component>(&app);
    socket.subscribeHeartbeat = &SubscribeHeartbeat;
    return socket;
}

}  // namespace app
