#pragma once
// LevelSetting: the minimum-level stepper of the club forms (namespace
// features::social::Clubs). Plus and minus step by one; holding one sweeps, first after
// 0.3 s, each later wait 0.9 times the one before while above 0.02 s, until released.
//
// MinLevel ignores values of 0 or less and, with maxLevelIsUserLevel, values above the
// player's level; any other value is shown and raised on onLevelChanged (also unchanged ones).
// FillMinLevel is the edit panel's fill: a club's minimum above the leader's own level (a lead
// handed to a lower member) is shown as it is, so saving unchanged data keeps it; the buttons
// keep their bounds.
//
// Rules: main thread only. The sweep is a routine of this component.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
}

namespace features::social::Clubs {

class LevelSetting : public platform::engine::Component {
public:
    static constexpr double FirstSweepWait = 0.3;

    // --- Set in the scene
    bool maxLevelIsUserLevel = true;
    platform::ui::Text* level = nullptr;
    ui::DefaultButton* plus = nullptr;
    ui::DefaultButton* minus = nullptr;
    platform::engine::Event<int> onLevelChanged;

    int MinLevel() const { return _minLevel; }
    void SetMinLevel(int value);
    void FillMinLevel(int value);
    void SweepUp();
    void SweepDown();
    void CancelSweep();

protected:
    void Awake() override;

private:
    void Bind(ui::DefaultButton* button, int step);
    void Apply(int value);
    platform::engine::Routine Sweep(int step);

    int _minLevel = 1;
};

}  // namespace features::social::Clubs
