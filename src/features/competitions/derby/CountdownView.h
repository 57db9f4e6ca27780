#pragma once
// Derby::CountdownView: "ready", "go" before a race (namespace features::competitions::Derby).
// Each showing runs the same 3.1 s whatever the seconds reported: "ready" at once with its
// "punch" tween, the punch again at 1 s and 2 s, "go" with its "go" tween at 2.1 s, and the
// view hides itself at 3.1 s. The steps are timers of the view.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::Derby {

class CountdownView : public ui::SwitchViewController {
public:
    static constexpr double PunchInterval = 1.0;
    static constexpr double GoAfter = 2.1;
    static constexpr double HideAfter = 3.1;

    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> readyLabel;
    platform::engine::Ref<platform::engine::Object> goLabel;

    using SwitchViewController::Activate;
    void Activate(int seconds);
    int Seconds() const { return _seconds; }

protected:
    void OnActivated(bool wasInstant) override;

private:
    int _seconds = 0;
};

}  // namespace features::competitions::Derby
