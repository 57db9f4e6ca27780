/*
 * Drives one page between hidden and shown. Activate switches the object on, raises Activated and
 * hands the entry tweens to ActivationRoutine; Deactivate announces the exit, plays the exit
 * tweens and ends in FinishDeactivation, which switches the object off. Instant calls take the
 * same steps without a routine, by completing the tweens at once. A call that arrives during the
 * opposite phase first brings that phase to its end, so its finishing event precedes the events of
 * the new one.
 */
#include "ui/SwitchViewController.h"

#include <exception>
#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/extensions/SceneObjects.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/SwitchViewManager.h"

namespace ui {
namespace {

using core::l10n::CoreExtensionMethods;
using platform::engine::Ref;
using platform::engine::Routine;

bool IsRunning(const platform::engine::RoutineHandle& handle) {
    // The empty check comes first, so a handle that was never set or has been cleared is not asked
    // for its state.
    return static_cast<bool>(handle) && handle.IsRunning();
}

}  // namespace

platform::engine::Component& SwitchViewController::RoutineHost() {
    if (auto* host = _routineHost.Get()) {
        return *host;
    }
    platform::engine::Component* host = nullptr;
    if (const auto& hook = CoreExtensionMethods::Services().routineHost) {
        host = hook();
    }
    // The host is kept so that StopOnHost reaches the same component that started the routine. The
    // page itself stands in when the hook is unset or returns null.
    _routineHost = host ? host : this;
    return *_routineHost.Get();
}

void SwitchViewController::StopOnHost(platform::engine::RoutineHandle& handle) {
    if (handle) {
        RoutineHost().StopRoutine(handle);
        // Clearing matters as much as stopping: IsActive, Activate and Deactivate test whether
        // _exitRoutine is set, not whether it still runs.
        handle = {};
    }
}

bool SwitchViewController::IsActive() const {
    return GetObject().ActiveSelf() && !_exitRoutine;
}

SwitchViewManager* SwitchViewController::Manager() const {
    return GetObject().GetComponentInParent<SwitchViewManager>();
}

platform::ui::CanvasGroup* SwitchViewController::CanvasGroup() {
    // A separate flag records the lookup, so a page without a canvas group is not searched again
    // on each call.
    if (!_canvasGroupLookedUp) {
        _canvasGroupLookedUp = true;
        _canvasGroup = GetObject().GetComponent<platform::ui::CanvasGroup>();
    }
    return _canvasGroup;
}

void SwitchViewController::SetBlocksRaycasts(bool blocks) {
    if (auto* group = CanvasGroup()) {
        group->SetBlocksRaycasts(blocks);
    }
}

void SwitchViewController::PlayEntryAnimations() {
    _entryTweens =
        CoreExtensionMethods::PlayChildrenAnimations(GetObject(), entryAnimationId, false);
    // With the default ids the two-way id is "entryexit". Its tweens join the same list, so
    // FinishActivation completes both kinds together.
    auto twoWay = CoreExtensionMethods::PlayChildrenAnimations(
        GetObject(), entryAnimationId + exitAnimationId, false);
    _entryTweens.insert(_entryTweens.end(), twoWay.begin(), twoWay.end());
}

void SwitchViewController::PlayExitAnimations() {
    _exitTweens = CoreExtensionMethods::PlayChildrenAnimations(GetObject(), exitAnimationId, false);
    auto twoWay = CoreExtensionMethods::PlayChildrenAnimations(
        GetObject(), entryAnimationId + exitAnimationId, true);
    _exitTweens.insert(_exitTweens.end(), twoWay.begin(), twoWay.end());
}

void SwitchViewController::Activate(bool instant) {
    if (GetObject().IsDestroying()) {
        return;
    }
    // An exiting page still has its object active, so the exit handle is what tells it apart from
    // a page that is entering or shown.
    if (GetObject().ActiveSelf() && !_exitRoutine) {
        return;
    }
    if (_exitRoutine) {
        StopOnHost(_exitRoutine);
        // Raises Deactivated before the new Activated and raises _exitCount, which makes the
        // cancelled DeactivationRoutine give up when it wakes.
        FinishDeactivation(false);
    }
    GetObject().SetActive(true);
    SetBlocksRaycasts(true);
    // A standard exception from a subscriber is logged and the activation goes on, so the page
    // still gets its entry animations.
    try {
        Activated.Raise(*this, instant);
    } catch (const std::exception& e) {
        foundation::Log::Breadcrumb(e.what());
        foundation::Log::Trace(
            "Switchview activate error",
            "switchview in '" + foundation::ExtensionMethods::GetScenePath(GetObject()) +
                "' catched exception while dispatching Activation event: " + e.what());
    }
    OnActivated(instant);
    if (instant) {
        PlayEntryAnimations();
        FinishActivation();
    } else {
        // An earlier routine can still be waiting here if the object was switched off directly, as
        // SwitchViewManager::Init does, because the routine host need not be the page.
        StopOnHost(_activationRoutine);
        _activationRoutine = RoutineHost().StartRoutine(ActivationRoutine(this));
    }
}

Routine SwitchViewController::ActivationRoutine(Ref<SwitchViewController> self) {
    // The object can be active itself while a parent is off. The entry animations wait until the
    // whole chain is active.
    while (self && !self->GetObject().ActiveInHierarchy()) {
        co_await platform::engine::WaitFrames{1};
    }
    if (!self) {
        co_return;
    }
    self->SetBlocksRaycasts(true);
    self->PlayEntryAnimations();
    if (!self->_entryTweens.empty()) {
        self->_entryRoutine = self->RoutineHost().StartRoutine(
            CoreExtensionMethods::WaitForTweensToComplete(self->_entryTweens));
        // The loop waits on a local copy because StopOnHost may clear the member, and the page
        // holding it may be destroyed between frames.
        const auto waiting = self->_entryRoutine;
        while (IsRunning(waiting)) {
            co_await platform::engine::WaitFrames{1};
        }
        if (!self) {
            co_return;
        }
    }
    // Cleared before FinishActivation, whose StopOnHost would otherwise stop the very routine that
    // is running it.
    self->_activationRoutine = {};
    self->FinishActivation();
}

void SwitchViewController::FinishActivation() {
    if (GetObject().IsDestroying()) {
        return;
    }
    for (const auto& tween : _entryTweens) {
        tween.Complete();
    }
    StopOnHost(_activationRoutine);
    StopOnHost(_entryRoutine);
    EntryAnimationFinished.Raise(*this);
}

void SwitchViewController::Deactivate(bool instant) {
    if (!GetObject().ActiveSelf() || _exitRoutine) {
        return;
    }
    // An entry cut short is completed first, so its tweens do not compete with the exit tweens and
    // EntryAnimationFinished comes before ExitAnimationStarted.
    if (IsRunning(_activationRoutine) || IsRunning(_entryRoutine)) {
        StopOnHost(_activationRoutine);
        FinishActivation();
    }
    if (instant) {
        ExitAnimationStarted.Raise(*this);
        SetBlocksRaycasts(false);
        PlayExitAnimations();
        FinishDeactivation(true);
    } else {
        RoutineHost().StartRoutine(DeactivationRoutine(this));
    }
}

Routine SwitchViewController::DeactivationRoutine(Ref<SwitchViewController> self) {
    // Remembers which exit this is. If it starts at 3 and Activate cancels it, FinishDeactivation
    // makes the count 4; the mismatch below keeps this routine from hiding the page that was just
    // shown again.
    const int exit = self->_exitCount;
    self->ExitAnimationStarted.Raise(*self);
    // A handler of ExitAnimationStarted may have destroyed the page.
    if (!self) {
        co_return;
    }
    self->SetBlocksRaycasts(false);
    self->PlayExitAnimations();
    if (!self->_exitTweens.empty()) {
        self->_exitRoutine = self->RoutineHost().StartRoutine(
            CoreExtensionMethods::WaitForTweensToComplete(self->_exitTweens));
        const auto waiting = self->_exitRoutine;
        while (IsRunning(waiting)) {
            co_await platform::engine::WaitFrames{1};
        }
        if (!self || self->_exitCount != exit) {
            // Destroyed, or an Activate cancelled this exit and finished it already.
            co_return;
        }
    }
    self->FinishDeactivation(false);
}

void SwitchViewController::FinishDeactivation(bool instant) {
    if (GetObject().IsDestroying()) {
        return;
    }
    // The exit tweens are completed and then rewound, so the animated parts return to their poses
    // from before the exit and the next entry does not begin from the exit poses.
    for (const auto& tween : _exitTweens) {
        tween.Complete();
    }
    _exitRoutine = {};
    ++_exitCount;
    for (const auto& tween : _exitTweens) {
        tween.Rewind(true);
    }
    // Switched off before Deactivated is raised, so handlers find IsActive false and may activate
    // the page again.
    GetObject().SetActive(false);
    SetBlocksRaycasts(false);
    Deactivated.Raise(*this, instant);
    OnDeactivated(instant);
}

}  // namespace ui
