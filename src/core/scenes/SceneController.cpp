/*
 * Carries a scene from its activation by the manager to its unloading. InitializeInternal
 * subscribes to the manager's close event; CloseScene only asks the manager, and the closing
 * itself starts when that event comes back naming this scene. From there control runs through
 * OnCloseRequest, OnRequestCloseScene and CloseRoutine to DestroyScene. _isClosing lets the base
 * close start only once, and _closeRequest is 0 whenever no subscription is held.
 */
#include "core/scenes/SceneController.h"

#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ISceneResource.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Log.h"
#include "foundation/assets/ISkinable.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Image.h"

namespace core::scenes {

using foundation::Log;
using platform::engine::Ref;
using platform::engine::Routine;

namespace {
constexpr std::string_view ExitAnimationId = "exit";
}

SceneController::SceneController() = default;

SceneController::~SceneController() = default;

// A failed search is not remembered: with no loader found, the next call searches again.
SceneLoader* SceneController::Loader() {
    if (auto* cached = _loader.Get()) {
        return cached;
    }
    SceneLoader* found = GetObject().GetComponentInParent<SceneLoader>();
    if (!found) {
        if (auto* scene = GetObject().GetScene()) {
            auto loaders = scene->FindComponents<SceneLoader>(true);
            found = loaders.empty() ? nullptr : loaders.front();
        }
    }
    _loader = found;
    return found;
}

platform::ui::Camera* SceneController::Camera() {
    auto* loader = Loader();
    return loader ? loader->camera.Get() : nullptr;
}

platform::ui::Canvas* SceneController::Canvas() {
    auto* loader = Loader();
    return loader ? loader->canvas.Get() : nullptr;
}

std::string SceneController::Name() const {
    const auto* scene = GetObject().GetScene();
    return scene ? scene->Name() : std::string();
}

// Before InitializeInternal, or once the stored manager is gone, the running one is used; callers
// still have to expect null.
ScenesManager* SceneController::Manager() const {
    if (auto* manager = _manager.Get()) {
        return manager;
    }
    return ScenesManager::Running();
}

void SceneController::CloseScene() {
    if (auto* manager = Manager()) {
        manager->CloseScene(*this, _closeWithHistory);
    }
}

// The flag is never set back, so a later plain CloseScene leaves history out as well.
void SceneController::CloseSceneWithoutHistory() {
    _closeWithHistory = false;
    CloseScene();
}

void SceneController::CloseSceneAndGoBack() {
    CloseScene();
}

void SceneController::HandleMessage(const SceneParameter& /*parameter*/) {}

void SceneController::InitializeInternal(ScenesManager& manager,
                                         std::optional<SceneParameter> parameter) {
    // Has to come before _manager changes, because the old token belongs to the old manager. It
    // also keeps a repeated call from leaving two subscriptions.
    StopListening();
    _manager = &manager;
    Ref<SceneController> self(this);
    _closeRequest = manager.SceneCloseRequested.Subscribe([self](platform::engine::Scene& scene) {
        auto* controller = self.Get();
        if (!controller) {
            Log::Error("OnCloseRequest was called on already destroyed scene");
            return;
        }
        controller->OnCloseRequest(scene);
    });
    // The bag is a local of this call, so an Initialize that wants to keep anything from it must
    // copy it.
    const SceneParameter bag = parameter ? std::move(*parameter) : SceneParameter();
    Initialize(bag);
}

void SceneController::OnCloseRequest(platform::engine::Scene& scene) {
    // The event reaches the controllers of other open scenes too, so each one reacts only to its
    // own scene.
    if (&scene != GetObject().GetScene()) {
        return;
    }
    // Unsubscribed before the virtual call, so this controller gets no second request: an override
    // that postpones the close has to finish it itself.
    StopListening();
    OnRequestCloseScene();
}

// May be called repeatedly: the token is cleared after the first call, even if the manager has
// already gone, and later calls do nothing.
void SceneController::StopListening() {
    if (_closeRequest != 0) {
        if (auto* manager = _manager.Get()) {
            manager->SceneCloseRequested.Unsubscribe(_closeRequest);
        }
        _closeRequest = 0;
    }
}

void SceneController::OnRequestCloseScene() {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    // A controller on an inactive object cannot host its close routine: close without it.
    if (!StartRoutine(CloseRoutine())) {
        DestroyScene();
    }
}

Routine SceneController::CloseRoutine() {
    auto* scene = GetObject().GetScene();
    std::vector<platform::tween::TweenAnimation*> animations;
    if (scene) {
        animations = scene->FindComponents<platform::tween::TweenAnimation>(true);
    }
    if (!animations.empty()) {
        std::vector<platform::tween::TweenHandle> exits;
        for (auto* animation : animations) {
            if (animation->Id() != ExitAnimationId) {
                continue;
            }
            // An animation without a tween has nothing to play or wait for, so it is reported and
            // left out, and the scene still closes.
            if (!animation->HasTween()) {
                Log::Warning(
                    "[Close Scene] Did you forget to set AutoKill to false for the exit animation "
                    "on " +
                    animation->GetObject().Name() + "?");
                continue;
            }
            exits.push_back(animation->Tween());
            // A tween already at its end has no forward way left, so it runs back to its start;
            // one that is not complete plays on to its end.
            if (animation->Tween().IsComplete()) {
                animation->PlayBackwards();
            } else {
                animation->PlayForward();
            }
        }
        co_await l10n::CoreExtensionMethods::WaitForTweensToComplete(std::move(exits));
    }
    DestroyScene();
}

void SceneController::DestroyScene() {
    // Set here too, because a subclass may call DestroyScene directly; a close request arriving
    // afterwards is then ignored by OnRequestCloseScene.
    _isClosing = true;
    auto* scene = GetObject().GetScene();
    if (!scene) {
        return;
    }
    // All releasing happens while the scene's components can still be found, so it must stay ahead
    // of the hand-over to the manager at the end. Without a manager the resources are released but
    // the scene is not handed over.
    for (auto* image : scene->FindComponents<platform::ui::Image>(true)) {
        image->SetSprite(nullptr);
    }
    // Straight to the fields: the setters would start new loads.
    for (auto* text : scene->FindComponents<foundation::SkinableText>(true)) {
        text->SetFont("");
        text->customMaterial = nullptr;
        text->customColor = nullptr;
        text->SetMaterial(nullptr);
    }
    for (auto* skinable : scene->FindComponents<foundation::ISkinable>(true)) {
        skinable->Release();
    }
    for (auto* resource : scene->FindComponents<ISceneResource>(true)) {
        resource->ReleaseSceneResource();
    }
    if (auto* manager = Manager()) {
        manager->DestroyScene(*scene);
    }
}

// Covers scenes that end without a close request; after a normal close the token is already 0 and
// nothing happens.
void SceneController::OnDestroy() {
    StopListening();
}

}  // namespace core::scenes
