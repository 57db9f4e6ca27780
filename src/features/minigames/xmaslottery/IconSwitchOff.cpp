/*
 * Start switches the icons off at once, and Tick repeats that after each full interval until Stop.
 */
#include "features/minigames/xmaslottery/IconSwitchOff.h"

#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "ui/RewardItem.h"

namespace features::minigames::XmasLottery {

void IconSwitchOff::Start(std::vector<platform::engine::Ref<ui::RewardItem>> items) {
    _items = std::move(items);
    _running = true;
    _elapsed = 0;
    SwitchOff();
}

void IconSwitchOff::Tick(double deltaTime) {
    if (!_running) {
        return;
    }
    // With frames of 0.04 s the third reaches 0.12 and triggers a pass. The surplus 0.02 is
    // dropped, and a long frame still gives one pass.
    _elapsed += deltaTime;
    if (_elapsed >= Interval) {
        _elapsed = 0;
        SwitchOff();
    }
}

void IconSwitchOff::SwitchOff() {
    for (const auto& item : _items) {
        // Items that are gone or have no icon are skipped.
        if (auto* shown = item.Get(); shown && shown->Icon()) {
            shown->Icon()->GetObject().SetActive(false);
        }
    }
}

}  // namespace features::minigames::XmasLottery
