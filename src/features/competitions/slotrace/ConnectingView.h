#pragma once
// SlotRace::ConnectingView: the game teaser's view until the first status arrives (namespace
// features::competitions::SlotRace). While shown, every LightStep seconds (the first at once)
// only light number CurrentLight is on and the count moves on, back to 0 after the last;
// hiding the view starts the cycle from 0 again.
//
// Rules: main thread only. The cycle is a timer of the view and ends with it.

#include <vector>

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::SlotRace {

class ConnectingView : public ui::SwitchViewController {
public:
    static constexpr double LightStep = 0.3;

    // --- Set in the scene
    std::vector<platform::engine::Ref<platform::engine::Object>> lights;

    int CurrentLight() const { return _currentLight; }

protected:
    void OnActivated(bool wasInstant) override;
    void OnDeactivated(bool wasInstant) override;

private:
    void StepLights();

    int _currentLight = 0;
};

}  // namespace features::competitions::SlotRace
