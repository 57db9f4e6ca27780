#pragma once
// IconSwitchOff: keeps the plain icon images of reward items switched off while it runs, at
// once and again every 0.1 s (the items' extensions show the cosmetics, and a late reward
// would bring the icon back) (namespace features::minigames::XmasLottery).
//
// Rules: main thread only; the host component's Update drives Tick.

#include <vector>

#include "platform/engine/Ref.h"

namespace ui {
class RewardItem;
}

namespace features::minigames::XmasLottery {

class IconSwitchOff {
public:
    static constexpr double Interval = 0.1;

    void Start(std::vector<platform::engine::Ref<ui::RewardItem>> items);
    void Stop() { _running = false; }
    bool Running() const { return _running; }
    void Tick(double deltaTime);

private:
    void SwitchOff();

    std::vector<platform::engine::Ref<ui::RewardItem>> _items;
    bool _running = false;
    double _elapsed = 0;
};

}  // namespace features::minigames::XmasLottery
