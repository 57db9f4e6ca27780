/*
 * Plays a fixed ready-and-go sequence by queuing its later steps as delayed actions as soon as the
 * view is activated. The seconds passed in are stored for reading and do not affect the timing.
 */
#include "features/competitions/derby/CountdownView.h"

#include <string_view>

#include "foundation/Action.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenAnimation.h"
#include "ui/SetShown.h"

namespace features::competitions::Derby {

namespace {

void Restart(platform::engine::Object* object, std::string_view id) {
    if (auto* animation =
            object ? object->GetComponent<platform::tween::TweenAnimation>() : nullptr) {
        animation->RestartById(id);
    }
}

}  // namespace

void CountdownView::Activate(int seconds) {
    _seconds = seconds;
    SwitchViewController::Activate(false);
}

void CountdownView::OnActivated(bool /*wasInstant*/) {
    using foundation::Action;
    using foundation::ExtensionMethods::DelayAction;
    // Steps left over from an earlier showing would otherwise switch the labels or hide the view
    // too early.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    ui::SetShown(goLabel.Get(), false);
    ui::SetShown(readyLabel.Get(), true);
    Restart(readyLabel.Get(), "punch");
    // Two repeats are enough: a third, at 3 s, would punch a label that is hidden from 2.1 s on.
    DelayAction(*this, Action([this] { Restart(readyLabel.Get(), "punch"); }), PunchInterval, 2);
    DelayAction(*this, Action([this] {
        ui::SetShown(readyLabel.Get(), false);
        ui::SetShown(goLabel.Get(), true);
        Restart(goLabel.Get(), "go");
    }),
                GoAfter);
    DelayAction(*this, Action([this] { Deactivate(false); }), HideAfter);
}

}  // namespace features::competitions::Derby
