#pragma once
// SlotRace::CountdownView: the start lights before a race (namespace
// features::competitions::SlotRace). Showing it puts every light out in red with the ready
// label and schedules Steps steps, one every MaxDuration / Steps seconds, the first after one
// interval. Each step lights one more light; the step that finds every light lit turns them
// green, shows the go label and hides the view one second later. With five steps the go state
// is reached only with at most four lights. Hiding the view resets the count.
//
// Rules: main thread only. The steps are timers of the view.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
}

namespace features::competitions::SlotRace {

class CountdownView : public ui::SwitchViewController {
public:
    static constexpr int Steps = 5;
    static constexpr double GoSeconds = 1.0;
    static constexpr std::string_view RedLight = "slotrace/countdown/src_countdown_light_red";
    static constexpr std::string_view GreenLight = "slotrace/countdown/src_countdown_light_green";

    // --- Set in the scene
    std::vector<platform::engine::Ref<foundation::SkinableImage>> lights;
    platform::engine::Ref<platform::engine::Object> readyLabel;
    platform::engine::Ref<platform::engine::Object> goLabel;

    void SetMaxDuration(int seconds) { _maxDuration = seconds; }
    int MaxDuration() const { return _maxDuration; }
    int CurrentLight() const { return _currentLight; }

protected:
    void OnActivated(bool wasInstant) override;
    void OnDeactivated(bool wasInstant) override;

private:
    void Step();

    int _currentLight = 0;
    int _maxDuration = 0;
};

}  // namespace features::competitions::SlotRace
