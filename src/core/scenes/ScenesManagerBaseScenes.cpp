// The scene manager's base scenes: loading the lobby and the play scene at the end of
// start-up, the switch between them, and unloading everything before a reload.

#include <memory>
#include <stdexcept>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/ILobbyScene.h"
#include "core/scenes/IPlayScene.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/ui/Camera.h"

namespace core::scenes {

using foundation::Log;
using platform::content::ContentHandle;
using platform::content::OperationStatus;
using platform::engine::Ref;
using platform::engine::Task;

namespace {

// Moves the app between two long-lived scenes, lobby and play, by deactivating one and activating
// the other from its completion callback. Scenes are looked up by path at each use and not cached,
// so a step that finds its target gone stops or reports it. Start-up loading has to finish before
// a switch can do anything, because the switches work only on scenes that are already open. Waits
// and callbacks hold the manager through a Ref and fetch it again on resuming, since it may be
// destroyed in between. The game and bet travel as one parameter bag, shared by the callbacks
// until the play scene is activated.
constexpr std::string_view ScenesManagerBaseScenesTag = ScenesManager::LogTag;

// An installed hook decides alone; the user data is asked only without one. With neither a hook
// nor a running DataManager the answer is false, which selects the ordinary play scene.
bool IsHighroller() {
    if (const auto& hook = ScenesManager::Services().isHighroller) {
        return hook();
    }
    auto* data = data::DataManager::Running();
    return data && data->User().IsHighroller();
}

void ReloadClusters() {
    if (const auto& hook = ScenesManager::Services().reloadClusters) {
        hook();
    } else if (auto* data = data::DataManager::Running()) {
        // Started without being awaited, so the return to the lobby does not wait for the
        // clusters.
        data->ContentControl().ReloadClustersAsync().Forget(foundation::LogChannel::Lobby);
    }
}

}  // namespace

// --- Finding the base scenes

std::string ScenesManager::LobbyScenePath() {
    return std::string(LobbySceneAddress);
}

std::string ScenesManager::PlayScenePath() {
    return std::string(IsHighroller() ? HighrollerPlaySceneAddress : PlaySceneAddress);
}

template <class T>
T* ScenesManager::FindBaseScene(const std::string& address, std::string_view warning) const {
    // Three cases end in the same warning and nullptr: no handle at this address, a handle without
    // a controller yet, and a controller that does not implement T. The cast of a null controller
    // simply stays null.
    auto* handle = Find(address);
    auto* scene = handle ? dynamic_cast<T*>(handle->Controller()) : nullptr;
    if (!scene) {
        Log::Warning(std::string(warning), ScenesManagerBaseScenesTag);
    }
    return scene;
}

ILobbyScene* ScenesManager::LobbyScene() const {
    return FindBaseScene<ILobbyScene>(LobbyScenePath(),
                                      "LobbyScene is not available if app is not started from "
                                      "main scene!");
}

IPlayScene* ScenesManager::PlayScene() const {
    return FindBaseScene<IPlayScene>(PlayScenePath(),
                                     "PlayScene is not available if app is not started from "
                                     "main scene!");
}

bool ScenesManager::IsLobbySceneActive() const {
    auto* lobby = LobbyScene();
    return lobby && lobby->IsActive();
}

bool ScenesManager::IsPlaySceneActive() const {
    auto* play = PlayScene();
    return play && play->IsActive();
}

bool ScenesManager::AreBaseScenesLoaded() const {
    // Uses Find instead of LobbyScene() and PlayScene(), so asking before the scenes are loaded
    // logs no warning.
    auto* lobby = Find(LobbyScenePath());
    auto* play = Find(PlayScenePath());
    return lobby && lobby->IsLoaded() && play && play->IsLoaded();
}

// --- Loading at the end of start-up

// Opens one base scene and waits until it has shown. The manager only logs a failed load and
// drops its handle, so the wait watches the handle: once it is gone the scene never shows.
Task<void> ScenesManager::ShowBaseScene(Ref<ScenesManager> self, std::string address) {
    platform::engine::TaskCompletionSource<void> shown;
    SceneCallback onShown = [shown](Scene&) mutable { shown.TrySetResult(); };
    // Also reached after the previous base scene's wait: the manager may have gone meanwhile.
    if (!self) {
        throw std::runtime_error("Base scene '" + address + "' could not be loaded");
    }
    self->ShowScene(SceneType::Base, address, std::nullopt, onShown);
    // Completion is tested before the handle, so a scene that has already shown leaves the loop
    // normally. The manager is fetched again on each pass because it can disappear during the
    // delay.
    while (!shown.IsCompleted()) {
        auto* manager = self.Get();
        if (!manager || !manager->IsSceneOpen(address)) {
            throw std::runtime_error("Base scene '" + address + "' could not be loaded");
        }
        co_await platform::engine::Delay(0);
    }
    auto* manager = self.Get();
    auto* handle = manager ? manager->Find(address) : nullptr;
    if (!handle || !dynamic_cast<IBaseScene*>(handle->Controller())) {
        throw std::runtime_error("Base scene '" + address + "' has no base-scene controller");
    }
}

Task<void> ScenesManager::LoadBaseScenes() {
    const Ref<ScenesManager> self(this);
    // Both paths are fixed before the first wait. PlayScene() further down reads the high-roller
    // flag again, so a flag that flips during the loads makes that lookup miss and ends in the
    // exception below.
    const std::string lobbyPath = LobbyScenePath();
    const std::string playPath = PlayScenePath();
    co_await ShowBaseScene(self, lobbyPath);
    co_await ShowBaseScene(self, playPath);
    auto* manager = self.Get();
    auto* lobby = manager ? manager->LobbyScene() : nullptr;
    auto* play = manager ? manager->PlayScene() : nullptr;
    if (!lobby || !play) {
        throw std::runtime_error("The base scenes went away while they were loaded");
    }
    // Both scenes have been shown by their loads, so the play scene is hidden before the lobby is
    // activated. The loading screen stays loaded for the delay that follows.
    play->Deactivate();
    lobby->Activate();
    co_await platform::engine::Delay(LoadingSceneDelay);
    foundation::GelvUtils::UnloadSceneAsyncIfLoaded(LoadingSceneName);
}

// --- The switch

void ScenesManager::GoToLobbyScene(std::optional<SceneParameter> sceneParameters) {
    // Also taken when no play scene is found. This path only activates the lobby: no cluster
    // reload, no LobbySceneActivated and no offer trigger.
    if (!IsPlaySceneActive()) {
        if (auto* lobby = LobbyScene()) {
            lobby->Activate(nullptr, std::move(sceneParameters));
        }
        return;
    }
    Log::Breadcrumb("Back To Lobby",
                    foundation::BreadcrumbMetadata{
                        {"params", sceneParameters ? sceneParameters->ToJsonText() : "{}"}});
    ReloadClusters();

    const Ref<ScenesManager> self(this);
    // Moved only after the breadcrumb has read the parameters. The callback moves the content out
    // again, so it is meant to run once.
    auto parameters = std::make_shared<std::optional<SceneParameter>>(std::move(sceneParameters));
    PlayScene()->Deactivate([self, parameters] {
        auto* manager = self.Get();
        if (!manager) {
            return;
        }
        // A missing play scene costs only the transition view, and the lobby still activates. A
        // missing lobby ends the switch without the event.
        auto* play = manager->PlayScene();
        auto* lobby = manager->LobbyScene();
        if (!lobby) {
            return;
        }
        lobby->Activate(play ? play->Transition() : nullptr, std::move(*parameters));
        manager->LobbySceneActivated.Raise();
    });

    // The delay counts from this call, not from the lobby's activation: if the play scene takes
    // 0.5 s to leave, the trigger follows about 1.5 s after the lobby appears.
    foundation::ExtensionMethods::DelayAction(
        *this,
        [] {
            if (const auto& trigger = Services().triggerOffer) {
                trigger(true, "lobby", "open");
            }
        },
        LobbyOfferDelay);
}

void ScenesManager::GoToPlayScene(IBaseScene::GamePtr game, std::int64_t userDefinedBet,
                                  std::optional<SceneParameter> parameters,
                                  SceneCallback onComplete) {
    SceneParameter bag = parameters ? std::move(*parameters) : SceneParameter();
    // Entries supplied by the caller win: with "userDefinedBet" 200 already in the bag and 5000 as
    // the argument, the play scene receives 200.
    if (!bag.ContainsKey("game")) {
        bag.Add("game", game);
    }
    if (!bag.ContainsKey("userDefinedBet")) {
        bag.Add("userDefinedBet", userDefinedBet);
    }

    // Without a play scene the request ends here, and onComplete is not called.
    auto* play = PlayScene();
    if (!play) {
        return;
    }
    if (play->IsActive()) {
        SwitchPlayScene(*play, std::move(bag), std::move(onComplete));
        return;
    }
    auto* lobby = LobbyScene();
    if (!lobby) {
        return;
    }
    const Ref<ScenesManager> self(this);
    auto shared = std::make_shared<SceneParameter>(std::move(bag));
    // The lobby is given the game argument itself, which differs from the bag's "game" when the
    // caller supplied one. The play scene is activated from the callback, with a null transition
    // if the lobby has gone by then.
    lobby->Deactivate(
        [self, shared, onComplete] {
            auto* manager = self.Get();
            auto* left = manager ? manager->LobbyScene() : nullptr;
            if (manager) {
                manager->ActivatePlayScene(left ? left->Transition() : nullptr, *shared,
                                           onComplete);
            }
        },
        std::move(game));
}

// One game replaces another: the play scene goes, its transition view shows the new game's
// artwork once loaded, and the play scene comes back for the new game.
void ScenesManager::SwitchPlayScene(IPlayScene& play, SceneParameter parameters,
                                    SceneCallback onComplete) {
    const Ref<ScenesManager> self(this);
    auto shared = std::make_shared<SceneParameter>(std::move(parameters));
    play.Deactivate([self, shared, onComplete] {
        auto* manager = self.Get();
        auto* current = manager ? manager->PlayScene() : nullptr;
        if (!current) {
            return;
        }
        IBaseSceneTransition* transition = current->Transition();
        if (!transition) {
            // Nothing to cover the switch with: straight in.
            manager->ActivatePlayScene(nullptr, *shared, onComplete);
            return;
        }
        // Subscribed before LoadRemoteAssets is called, so a Loaded raised during that call is not
        // missed. Subscribing once keeps a later load from activating the play scene again.
        transition->Loaded.SubscribeOnce([self, shared, onComplete, transition] {
            transition->ViewObject().SetActive(true);
            transition->ShowBackground();
            transition->ShowGameIcon();
            if (auto* owner = self.Get()) {
                owner->ActivatePlayScene(transition, *shared, onComplete);
            }
        });
        std::string slug;
        // The slug comes from the bag, so a game supplied by the caller decides the artwork. The
        // load is requested even when no game is found, because activation waits for Loaded.
        if (auto game =
                foundation::ExtensionMethods::GetValueAs<IBaseScene::GamePtr>(*shared, "game")) {
            slug = game->Slug();
        }
        transition->LoadRemoteAssets(slug);
    });
}

void ScenesManager::ActivatePlayScene(IBaseSceneTransition* transition,
                                      const SceneParameter& parameters,
                                      const SceneCallback& onComplete) {
    auto* play = PlayScene();
    if (!play) {
        return;
    }
    // Taken before activation because Activate or a PlaySceneActivated subscriber may destroy the
    // scene; onComplete runs last and only if the scene still exists.
    const Ref<Scene> scene(play->Scene());
    play->Activate(transition, parameters);
    PlaySceneActivated.Raise();
    if (onComplete && scene) {
        onComplete(*scene);
    }
}

// --- Unloading before a reload

Task<void> ScenesManager::UnloadAllScenesAsync() {
    const Ref<ScenesManager> self(this);
    // Emptied first so that the base camera does not keep cameras of scenes about to be unloaded.
    if (auto* base = BaseCamera()) {
        base->SetStack({});
    }
    // The load handles are copied because _sceneHandles can change, or go away with the manager,
    // during the waits below.
    std::vector<ContentHandle> loads;
    for (const auto& handle : _sceneHandles) {
        if (handle->OperationHandle.IsValid()) {
            loads.push_back(handle->OperationHandle);
        }
    }
    for (const auto& load : loads) {
        // Checked again because a handle that was valid when copied may have been released during
        // an earlier wait.
        if (!load.IsValid()) {
            continue;
        }
        const ContentHandle unload = foundation::AssetManager::UnloadSceneAsync(load);
        co_await unload.Completion();
        // The camera stack is already empty: stopping here would leave the remaining scenes
        // loaded under a reload, so a failed unload is logged and the others still go.
        if (unload.Status() != OperationStatus::Succeeded) {
            Log::Error("Unloading " + load.DebugName() + " failed: " + unload.OperationException(),
                       ScenesManager::LogTag);
        }
    }
    if (auto* manager = self.Get()) {
        manager->_sceneHandles.clear();
    }
}

}  // namespace core::scenes
