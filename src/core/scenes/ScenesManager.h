#pragma once
// ScenesManager: the one component through which every scene of the app is opened by its
// content address, stacked on screen and closed (namespace core::scenes; App::Scenes).
//
//   auto& scenes = *ScenesManager::Running();
//   scenes.ShowOverlayScene("clubs/scenes/Clubs", SceneParameter("tab", std::string("chat")));
//   scenes.QueuePopupScene("levelup/scenes/LevelUp");        // one queued popup at a time
//   scenes.ShowPopupScene("common/scenes/Error", parameters, [](Scene& scene) { ... });
//   scenes.SceneRemoved.Subscribe([](const std::string& address) { ... });
//   scenes.CloseCurrentOverlayScene();                        // back to the previous overlay
//
// Kinds. A base scene (lobby, play) is loaded once and switched by activation; an overlay is
// a full-screen feature scene, one current at a time: opening another swaps it in (the new
// one loads and shows, then the old one closes) and remembers the old one as one step of
// history that closing returns to; popups are dialogs, queued one at a time, opened
// directly, or as children of another scene (closed with it).
//
// One scene's road: ShowScene records a SceneHandle and starts the asset layer's additive
// load (at the address without the "______" suffix); once loaded and its SceneLoader has
// preloaded the visible images, the controller is initialised with the parameters, the scene
// gets its order index (base 1, 2; overlays from 5; popups from 50; a child popup right above
// its parent), its overlay cameras join the base camera's stack, the caller's callback runs
// and SceneActivated is raised. CloseScene asks the controller to close (exit tweens), which
// ends in DestroyScene: children closed, cameras off the stack, unload, handle removed, the
// scene's queue advanced, SceneRemoved raised.
//
// Camera stack. The stack is kept in order-index order; from the top down, an overlay whose
// controller is not see-through in overlay mode (the default), or a popup that is not
// see-through in popup mode, hides every camera below it (their objects are switched off).
//
// Addresses are compared exactly as given (case-sensitive); the asset layer lower-cases them.
// Refusals and odd calls are log lines on the channel "overlay", never errors to the caller;
// a callback is never called for a scene that did not open. A scene closed while it still
// loads is gone at once (SceneRemoved) and unloaded as soon as its load completes; it never
// shows.
//
// Base scenes. The lobby and the play scene (the high rollers' own play scene for them) are
// loaded once at the end of start-up (LoadBaseScenes) and then switched by activation:
// GoToPlayScene hides the lobby (or the play scene of the previous game) and shows the play
// scene with "game" and "userDefinedBet"; GoToLobbyScene comes back, reloads the lobby
// clusters, raises LobbySceneActivated and two seconds later sends the offer trigger
// "lobby"/"open". UnloadAllScenesAsync unloads every scene before the app reloads.
//
//   co_await scenes.LoadBaseScenes();       // fails when a base scene cannot be shown
//   scenes.GoToPlayScene(game, 5000);       // PlaySceneActivated
//   scenes.GoToLobbyScene();                // LobbySceneActivated
//
// Rules: main thread only. The manager lives with the root scene; a reload starts it empty.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/scenes/IBaseScene.h"
#include "core/scenes/SceneController.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/SceneQueue.h"
#include "core/scenes/ScenesServices.h"
#include "foundation/LogChannels.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Scene;
}
namespace platform::ui {
class Camera;
}

namespace core::scenes {

class ILobbyScene;
class IPlayScene;
class SceneLoader;

// One scene that is loading or loaded through the manager.
class SceneHandle {
public:
    SceneType Type = SceneType::Popup;
    // The asset layer's handle of the additive scene load.
    platform::content::ContentHandle OperationHandle;

    const std::string& Address() const { return _address; }
    // The scene the load produced; nullptr while loading, after a failure or once unloaded.
    platform::engine::Scene* Scene() const;
    // The first SceneController of the scene (inactive objects included), or nullptr.
    SceneController* Controller() const;
    // The first root object's SceneLoader, or nullptr.
    SceneLoader* Loader() const;
    // The load has completed with success.
    bool IsLoaded() const;
    // Initialised (or being initialised) and shown.
    bool IsActivated() const { return _activated; }

private:
    friend class ScenesManager;

    std::uint64_t _id = 0;
    std::string _address;
    std::optional<SceneParameter> _parameter;
    std::vector<SceneCallback> _callbacks;
    bool _activated = false;
    platform::engine::Subscription _preloaded;
};

class ScenesManager : public platform::engine::Component {
public:
    using SceneType = scenes::SceneType;
    using Scene = platform::engine::Scene;

    static constexpr std::string_view AddressExtend = "______";
    static constexpr std::string_view LogTag = foundation::LogChannel::Overlay;
    // World distance between two neighbouring order indexes.
    static inline std::int32_t DistanceBetweenScenes = 100;

    ScenesManager();
    ~ScenesManager() override;

    // The manager of the running root object, or nullptr.
    static ScenesManager* Running() { return _running.Get(); }
    static void SetServices(ScenesServices services);
    static const ScenesServices& Services();
    // The shop and feature-bar shortcuts; a new, stateless helper on every call.
    static SceneHelper Helper() { return SceneHelper(); }

    // --- Events
    platform::engine::Event<> PlaySceneActivated;
    platform::engine::Event<> LobbySceneActivated;
    // After a scene was initialised, ordered, stacked and its caller's callback ran.
    platform::engine::Event<const std::string&> SceneActivated;
    // After a scene was destroyed; also for a close or destroy of an address that is not open.
    platform::engine::Event<const std::string&> SceneRemoved;
    // Asks the controllers to close this scene.
    platform::engine::Event<Scene&> SceneCloseRequested;

    // --- Queries
    bool IsSceneOpen(std::string_view address) const;
    std::vector<const SceneHandle*> SceneHandles() const;
    const SceneHandle* FindSceneHandle(std::string_view address) const;
    // The controllers of every popup handle; a popup still loading gives nullptr.
    std::vector<SceneController*> CurrentPopupScenes() const;
    bool IsPopUpVisible() const;
    // The asset layer has content at the path.
    static bool DoesSceneExist(std::string path);
    // Delivers the message to every loaded scene whose controller is exactly a T (derived
    // classes do not match); true when one received it.
    template <class T>
    bool SendMessage(const SceneParameter& message);

    // --- Overlays
    void ShowOverlayScene(std::string address, std::optional<SceneParameter> parameter = {},
                          SceneCallback callback = {}, bool saveHistory = true);
    void ShowOverlaySceneAndPurgeHistory(std::string address,
                                         std::optional<SceneParameter> parameter = {},
                                         SceneCallback callback = {});
    // Behind the current overlay, without replacing it.
    void QueueOverlayScene(std::string address, std::optional<SceneParameter> parameter = {},
                           SceneCallback callback = {});
    void ReloadCurrentOverlayScene();
    void ReloadCurrentOverlaySceneWithNoParameter();
    SceneController* CurrentOverlayScene() const;
    bool IsOverlayVisible() const;
    const std::vector<SceneQueue::ItemPtr>& OverlayQueue() const {
        return _overlayQueue.QueuedScenes();
    }
    const std::vector<SceneQueue::ItemPtr>& PopupQueue() const {
        return _popupQueue.QueuedScenes();
    }
    const SceneQueue& OverlaySceneQueue() const { return _overlayQueue; }
    const SceneQueue& PopupSceneQueue() const { return _popupQueue; }
    void CloseCurrentOverlayScene(bool tryShowPreviousScene = true);

    // --- Popups
    // Nothing at all (not even the callback) when the address is open.
    void QueuePopupScene(std::string address, std::optional<SceneParameter> parameter = {},
                         SceneCallback callback = {});
    // At once, outside the queue; silently nothing while the address is blocked.
    void ShowPopupScene(std::string address, std::optional<SceneParameter> parameter = {},
                        SceneCallback callback = {});
    // Stacked right above the parent and closed with it.
    void ShowPopupChildScene(std::string address, SceneController& parent,
                             std::optional<SceneParameter> parameter = {},
                             SceneCallback callback = {});
    void ShowPopupChildScene(std::string address, std::string_view parentAddress,
                             std::optional<SceneParameter> parameter = {},
                             SceneCallback callback = {});
    // A popup of this address sorts under every other popup: a toast never hides a dialog.
    void KeepBelowPopups(std::string address);
    // The shown popup with the highest root-canvas sorting order.
    void CloseCurrentPopupScene();
    void CloseAllPopupScenes();

    // --- Queue control and blocks
    // Shows the next overlay, then the next popup (once, at the end of start-up).
    void StartQueue();
    // ShowPopupScene and the queued shows refuse the address until server time + seconds.
    void BlockSceneForSeconds(const std::string& address, std::int32_t seconds);
    // Every queued show is refused from now on, until the app reloads.
    void PreventSceneLoading();
    bool IsSceneLoadingBlocked() const { return _isSceneLoadingBlocked; }

    // --- Closing
    void CloseScene(const std::string& address, bool tryShowPreviousScene = true);
    void CloseScene(const SceneController& controller, bool tryShowPreviousScene = true);
    void CloseScene(const Scene& scene, bool tryShowPreviousScene = true);
    // Removes a scene whose controller has finished closing (SceneController::DestroyScene).
    void DestroyScene(Scene& scene);

    // --- Base scenes
    static constexpr std::string_view LobbySceneAddress = "lobby/scenes/Lobby";
    static constexpr std::string_view PlaySceneAddress = "play/scenes/Play";
    static constexpr std::string_view HighrollerPlaySceneAddress =
        "highroller/scenes/HighrollerPlay";
    // The start-up loading screen, unloaded once the lobby has shown for a second.
    static constexpr std::string_view LoadingSceneName = "Loading";
    static constexpr double LoadingSceneDelay = 1.0;
    // From GoToLobbyScene (coming back from a game) to the offer trigger "lobby"/"open".
    static constexpr double LobbyOfferDelay = 2.0;

    static std::string LobbyScenePath();
    // The high rollers' play scene for a high roller, read at each use: after the flag
    // changed it names a scene that is not loaded until the app reloads.
    static std::string PlayScenePath();
    // The controller of the scene open at the path; nullptr with a warning while none is.
    ILobbyScene* LobbyScene() const;
    IPlayScene* PlayScene() const;
    bool IsLobbySceneActive() const;
    bool IsPlaySceneActive() const;
    // Both base scenes have loaded.
    bool AreBaseScenesLoaded() const;
    // Opens the lobby, then the play scene, as base scenes and waits for each to show; hides
    // the play scene, shows the lobby, and a second later unloads the scene "Loading". Fails
    // (std::runtime_error) when a base scene does not load or has no base-scene controller.
    platform::engine::Task<void> LoadBaseScenes();
    // From the play scene: breadcrumb "Back To Lobby", clusters reloaded, the lobby takes over
    // the play scene's transition view, LobbySceneActivated, and after LobbyOfferDelay the
    // offer trigger. Already in the lobby: the lobby is activated again with the parameters.
    void GoToLobbyScene(std::optional<SceneParameter> sceneParameters = {});
    // Adds "game" and "userDefinedBet" (std::int64_t) to the parameters unless present, then
    // shows the play scene (from the lobby, or replacing the shown game), raises
    // PlaySceneActivated and calls onComplete with the play scene.
    void GoToPlayScene(IBaseScene::GamePtr game, std::int64_t userDefinedBet,
                       std::optional<SceneParameter> parameters = {},
                       SceneCallback onComplete = {});
    // Empties the camera stack and unloads every scene, one after the other, then forgets
    // them all; no close routine runs and no SceneRemoved is raised. An unload that fails is
    // logged (error, "overlay") and the others still go.
    platform::engine::Task<void> UnloadAllScenesAsync();

    // --- For the base-scene switch and the scene framework
    // Loads and activates one scene of the kind (no queue, no block).
    void ShowScene(SceneType type, std::string address,
                   std::optional<SceneParameter> parameter = {}, SceneCallback callback = {});
    // The highest order index of an open scene of the kind, at least the kind's floor
    // (base 0, overlay 4, popup 49).
    int GetCurrentOrderIndex(SceneType type) const;
    void HandleOverlayCameraStack(Scene& scene, bool remove = false);
    void SortCameraStack();
    SceneQueue* GetQueueOfLoadedScene(std::string_view address);
    bool IsPopupScene(std::string_view address) const;
    bool IsOverlayScene(std::string_view address) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Swap;
    using Clock = std::chrono::system_clock;

    SceneHandle* Find(std::string_view address) const;
    SceneHandle* FindById(std::uint64_t id) const;
    SceneHandle* FindByScene(const Scene& scene) const;
    SceneHandle* FindByController(const SceneController& controller) const;
    std::vector<SceneController*> LoadedControllers() const;
    void RemoveHandle(const SceneHandle& handle);
    SceneQueue& QueueOf(SceneType type) {
        return type == SceneType::Overlay ? _overlayQueue : _popupQueue;
    }

    void OnLoadCompleted(std::uint64_t id, const platform::content::ContentHandle& load);
    void Activate(std::uint64_t id);
    void DropLoading(SceneHandle& handle);
    void CallBack(SceneHandle& handle, SceneCallback callback);
    void AdvanceQueue(SceneQueue& queue, const std::string& address, bool honourBlock);
    void ReleaseFailed(SceneType type, const std::string& address);

    void QueueScene(SceneType type, std::string address, std::optional<SceneParameter> parameter,
                    SceneCallback callback, bool replaceScene = false);
    void SwapQueueScene(SceneQueue& queue, std::string toAddress,
                        std::optional<SceneParameter> parameter, SceneCallback callback);
    void OnSwapLoaded(const std::shared_ptr<Swap>& swap, Scene& scene);
    void OnSwapOldRemoved(const std::shared_ptr<Swap>& swap, const std::string& removed);
    void ShowNextScene(SceneQueue& queue);
    void ShowPreviousOverlayScene(SceneCallback callback = {});
    bool TryShowPreviousOverlayScene();
    bool RefusesQueuedShow(std::string_view address) const;
    bool IsSceneBlocked(std::string_view address) const;
    std::optional<Clock::time_point> SceneBlockedUntil(std::string_view address) const;
    Clock::time_point ServerNow() const;
    bool IsStarted() const;

    platform::ui::Camera* BaseCamera() const;

    template <class T>
    T* FindBaseScene(const std::string& address, std::string_view warning) const;
    static platform::engine::Task<void> ShowBaseScene(platform::engine::Ref<ScenesManager> self,
                                                      std::string address);
    void ActivatePlayScene(IBaseSceneTransition* transition, const SceneParameter& parameters,
                           const SceneCallback& onComplete);
    void SwitchPlayScene(IPlayScene& play, SceneParameter parameters, SceneCallback onComplete);
    int CameraOrderIndex(const platform::ui::Camera& camera) const;
    bool CoversBelow(const platform::ui::Camera& camera) const;

    static inline platform::engine::Ref<ScenesManager> _running;

    std::vector<std::unique_ptr<SceneHandle>> _sceneHandles;
    std::uint64_t _nextHandleId = 1;
    SceneQueue _overlayQueue{SceneType::Overlay};
    SceneQueue _popupQueue{SceneType::Popup};
    std::map<std::string, Clock::time_point, std::less<>> _timedSceneBlocks;
    bool _isSceneLoadingBlocked = false;
    std::map<std::string, platform::engine::Ref<SceneController>, std::less<>> _popupChildren;
    std::set<std::string, std::less<>> _belowPopups;
};

template <class T>
bool ScenesManager::SendMessage(const SceneParameter& message) {
    std::vector<platform::engine::Ref<SceneController>> receivers;
    for (SceneController* controller : LoadedControllers()) {
        if (typeid(*controller) == typeid(T)) {
            receivers.emplace_back(controller);
        }
    }
    for (auto& receiver : receivers) {
        if (auto* controller = receiver.Get()) {
            controller->HandleMessage(message);
        }
    }
    return !receivers.empty();
}

}  // namespace core::scenes
