#pragma once
// SwitchViewController: one page of a set of pages of which one is shown at a time (namespace
// ui). It sits on the page's root object (which also carries a canvas group) and shows and
// hides the page with its entry and exit tween animations; a SwitchViewManager on the pages'
// common parent keeps one page shown.
//
//   page.Activate(false);     // object on, entry animations, EntryAnimationFinished when done
//   page.Deactivate(true);    // at once: exit poses applied, then undone while hidden
//
// Animations are the TweenAnimation components on the page and its active children: those
// with id entryAnimationId play on entry, exitAnimationId on exit, and the two-way ones (id
// entryAnimationId + exitAnimationId) forwards on entry and backwards on exit.
//
// States: hidden (object inactive), entering (activation routine running), shown, exiting
// (exit routine set; IsActive is false). Activate while exiting hides the page at once and
// shows it again; Deactivate while entering finishes the entry at once, then exits.
//
// Rules: main thread only. The routines run on the root object (the routine host of
// CoreExtensionServices), so they go on while the page's own object is inactive; without a
// host they run on the page itself. A page destroyed while its routine waits raises nothing
// more.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class SwitchViewManager;

class SwitchViewController : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string entryAnimationId = "entry";
    std::string exitAnimationId = "exit";

    platform::engine::Event<SwitchViewController&, bool> Activated;
    platform::engine::Event<SwitchViewController&, bool> Deactivated;
    platform::engine::Event<SwitchViewController&> EntryAnimationFinished;
    platform::engine::Event<SwitchViewController&> ExitAnimationStarted;

    virtual void Activate(bool instant);
    virtual void Deactivate(bool instant);
    void EditorActivate() { Activate(false); }
    void EditorDeactivate() { Deactivate(false); }

    // The object active itself and no exit under way.
    bool IsActive() const;
    // The nearest manager from the page's object up through its parents; nullptr for none.
    SwitchViewManager* Manager() const;
    // The page object's canvas group (cached); nullptr without one.
    platform::ui::CanvasGroup* CanvasGroup();

protected:
    virtual void OnActivated(bool /*wasInstant*/) {}
    virtual void OnDeactivated(bool /*wasInstant*/) {}

private:
    platform::engine::Component& RoutineHost();
    void SetBlocksRaycasts(bool blocks);
    void PlayEntryAnimations();
    void PlayExitAnimations();
    void FinishActivation();
    void FinishDeactivation(bool instant);
    void StopOnHost(platform::engine::RoutineHandle& handle);
    platform::engine::Routine ActivationRoutine(platform::engine::Ref<SwitchViewController> self);
    platform::engine::Routine DeactivationRoutine(platform::engine::Ref<SwitchViewController> self);

    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    bool _canvasGroupLookedUp = false;
    platform::engine::RoutineHandle _entryRoutine;
    platform::engine::RoutineHandle _exitRoutine;
    platform::engine::RoutineHandle _activationRoutine;
    platform::engine::Ref<platform::engine::Component> _routineHost;
    std::vector<platform::tween::TweenHandle> _entryTweens;
    std::vector<platform::tween::TweenHandle> _exitTweens;
    // Finished exits, so that a cancelled exit's routine does not finish a second time.
    int _exitCount = 0;
};

}  // namespace ui
