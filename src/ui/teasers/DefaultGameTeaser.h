#pragma once
// DefaultGameTeaser: the panel that the play scene shows beside the running game (namespace
// ui). It starts switched off; Activate switches it on and plays its entry animations, Close
// plays its exit animations and then removes its teaser, so that its holder goes.
//
//   view.webViewViewport = &pageArea;      // set in the template: where the game page fits
//   view.Activate();                       // tweens "entry" and "entryexit" forwards
//   view.Close();                          // "exit" from the start, "entryexit" backwards
//
// Animations are the TweenAnimation components under the view with the ids entryAnimationId,
// exitAnimationId and the two joined ("entryexit"); they need auto-kill off to be played
// again (an animation without its tween is skipped with a warning).
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/teasers/DefaultTeaser.h"

namespace ui {

class DefaultGameTeaser : public DefaultTeaser {
public:
    // --- Set in the template
    // The object whose rectangle the game page is fitted into.
    platform::engine::Ref<platform::engine::Object> webViewViewport;
    std::string entryAnimationId = "entry";
    std::string exitAnimationId = "exit";

    virtual void Close();
    virtual void Activate();
    // Restarts the tweens of the child animations with that id and answers them.
    std::vector<platform::tween::TweenHandle> SearchAndTweenID(const std::string& id);

protected:
    void Awake() override;
    virtual platform::engine::Routine PlayEntryAnimations();
    virtual void OnEntryAnimationFinished() {}
    virtual platform::engine::Routine PlayExitAnimations();
    // Removes the view's teaser.
    virtual void OnExitAnimationFinished();

private:
    std::string CombinedId() const { return entryAnimationId + exitAnimationId; }
};

}  // namespace ui
