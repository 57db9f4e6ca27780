#pragma once
// DataServices: what the data manager and the user data reach of other parts of the app. The
// root object installs them (DataManager::SetServices) before the data manager wakes; each
// empty function reads as noted, so a test sets only what it watches.
//
// Rules: main thread only; set at start-up and only read afterwards.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/KpiHook.h"
#include "core/data/ContentControlManager.h"
#include "core/data/GamesManager.h"
#include "core/network/requests/session/InitRequest.h"
#include "foundation/SceneParameter.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Component;
}
namespace core::network {
class HeartbeatRequest;
}

namespace core::data {

struct DataServices {
    using HeartbeatHandler = std::function<void(const std::shared_ptr<network::HeartbeatRequest>&)>;
    using TrackingParameters = app::TrackingParameters;

    // --- Root object
    // The root object's component that hosts the delayed action "userdata-update". Empty or
    // null: the data manager hosts it itself.
    std::function<platform::engine::Component*()> root;

    // --- Session
    // Subscribes the handler to Session::SessionUpdated. Empty: no heartbeat reaches the model
    // (warning line).
    std::function<platform::engine::Subscription(HeartbeatHandler handler)> subscribeSessionUpdated;
    // Session::Reload(force). Empty: nothing.
    std::function<void(bool force)> reloadSession;

    // --- Scene manager
    // ScenesManager::ShowPopupScene(address, parameters). Empty: nothing opens (warning line).
    std::function<void(const std::string& address, foundation::SceneParameter parameters)>
        showPopupScene;
    // ScenesManager::ShowOverlayScene(address, parameters, saveHistory). Empty: nothing opens
    // (warning line).
    std::function<void(const std::string& address, foundation::SceneParameter parameters,
                       bool saveHistory)>
        showOverlayScene;
    // ScenesManager::BlockSceneForSeconds(address, seconds). Empty: nothing.
    std::function<void(const std::string& address, double seconds)> blockSceneForSeconds;
    // ScenesManager::PreventSceneLoading. Empty: nothing.
    std::function<void()> preventSceneLoading;

    // --- Service wrappers
    // KpiManager::Track with the event's KpiManager::KpiEvent name ("Level", "LevelUp") and its
    // analytics parameters. Empty: nothing is tracked.
    app::KpiHook track;
    // Bugsnag::SetUser(userId, userName). Empty: nothing.
    std::function<void(const std::string& userId, const std::string& userName)>
        setCrashReporterUser;
    // NativeBridge::GetDeviceId(bundleId). Empty: "".
    std::function<std::string(const std::string& bundleId)> nativeDeviceId;

    // --- The game catalogue and the lobby clusters
    // The catalogue's scene, ad and locale hooks. Its links to the clusters and the remote
    // settings (isGameInCluster, blockBetLayer) are the data manager's own (GamesModel).
    GamesManager::Services games;
    // The clusters' priority, event and lobby hooks. Their links to the remote settings and
    // the user data (clusterSortIndex, subscribeLevelChanged) are the data manager's own.
    ContentControlManager::Services contentControl;

    // --- The "init" call
    // InitFacts::From(Config, Device) of the running app (required for the call).
    std::function<network::Init::InitFacts()> initFacts;
    // The content-version list's checksum, for the content-version cache. Empty: dropped.
    std::function<void(std::string checksum)> setContentVersionChecksum;
    // The content packs' base URL (the asset layer). Empty: dropped.
    std::function<void(std::string baseUrl)> setContentPackBaseUrl;
};

}  // namespace core::data
