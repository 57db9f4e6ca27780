/*
 * Switches a base scene on and off through its loader's children and looks after the transition
 * view that passes between scenes. Activate takes over a view if given one, stores the parameters
 * and then calls OnActivated; Deactivate hides at once, while DeactivateAfterArtwork keeps the
 * children on until the view has its artwork. The delayed steps look their objects up again when
 * they run, because the controller or the view may be gone by then.
 */
#include "core/scenes/BaseSceneController.h"

#include "core/data/Game.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace core::scenes {

using foundation::Log;

namespace {
constexpr std::string_view Tag = ScenesManager::LogTag;
}

// --- BaseSceneController

BaseSceneController::BaseSceneController(std::string displayName)
    : _displayName(std::move(displayName)) {}

// The interface pointer cannot tell whether its view still exists, so the view's object is kept
// beside it as a Ref. Both must be set together, as Transition() trusts the pointer only while the
// Ref still finds the object.
void BaseSceneController::SetTransition(IBaseSceneTransition* transition) {
    _transition = transition;
    _transitionObject = transition ? &transition->ViewObject() : nullptr;
}

IBaseSceneTransition* BaseSceneController::Transition() const {
    return _transitionObject ? _transition : nullptr;
}

platform::engine::Scene* BaseSceneController::Scene() const {
    return GetObject().GetScene();
}

void BaseSceneController::Initialize(const SceneParameter& /*parameter*/) {}

void BaseSceneController::OnActivated(const SceneParameter& /*parameter*/) {}

void BaseSceneController::Activate(IBaseSceneTransition* transition,
                                   std::optional<SceneParameter> parameter) {
    if (auto* loader = Loader()) {
        loader->EnableChildren();
    }
    _isActive = true;
    Log::Print("Activate " + _displayName + " Scene", Tag);
    if (transition) {
        TakeOverTransition(*transition);
    }
    // A missing parameter stores an empty one, so nothing carries over from an earlier activation.
    // Stored before OnActivated, which gets this very member.
    _parameters = parameter ? std::move(*parameter) : SceneParameter();
    OnActivated(_parameters);
}

void BaseSceneController::MarkDeactivated() {
    _isActive = false;
    Log::Print("Deactivate " + _displayName + " Scene", Tag);
}

void BaseSceneController::Deactivate(std::function<void()> onComplete, GamePtr /*game*/) {
    MarkDeactivated();
    if (auto* loader = Loader()) {
        loader->DisableChildren();
    }
    if (onComplete) {
        onComplete();
    }
}

void BaseSceneController::DeactivateAfterArtwork(std::function<void()> onComplete, GamePtr game,
                                                 std::function<void()> onArtwork) {
    MarkDeactivated();
    // The callbacks below can outlive the controller, so they hold a Ref and not this.
    const platform::engine::Ref<BaseSceneController> self(this);
    auto finish = [self, onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
        // Looked up after onComplete, which may itself destroy the scene or activate it again; in
        // the latter case IsActive is true and the children stay on.
        auto* scene = self.Get();
        auto* loader = scene ? scene->Loader() : nullptr;
        if (loader && !scene->IsActive()) {
            loader->DisableChildren();
        }
    };
    auto* transition = Transition();
    if (!game || !transition) {
        finish();
        return;
    }
    // Subscribed before LoadRemoteAssets is called, so that a Loaded raised during that call is
    // not missed.
    transition->Loaded.SubscribeOnce(
        [self, onArtwork = std::move(onArtwork), finish = std::move(finish)] {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            if (onArtwork) {
                onArtwork();
            }
            foundation::ExtensionMethods::DelayAction(*scene, foundation::Action(finish),
                                                      HandOverDelay);
        });
    transition->LoadRemoteAssets(game->Slug());
}

void BaseSceneController::TakeOverTransition(IBaseSceneTransition& transition) {
    SetTransition(&transition);
    if (auto* container = transitionContainer.Get()) {
        transition.ViewObject().SetParent(container, false);
    }
    transition.HideBackground();
    foundation::ExtensionMethods::DelayActionWithId(
        *this, TransitionResetId, foundation::Action(this, &BaseSceneController::ResetTransition),
        TransitionResetDelay);
}

void BaseSceneController::ResetTransition() {
    // Resolved when the delay runs out: a destroyed view is skipped, and if another was set
    // meanwhile, that one is reset.
    if (auto* transition = Transition()) {
        transition->Reset();
    }
}

}  // namespace core::scenes
