#pragma once
// VovedaroWheel::ProgressBar: the ten-step use bar of the inventory scene (namespace
// features::collection::VovedaroWheel): the selected item's picture, its count as "7/10" and
// the lit steps. A higher count lights the new steps, each starting its index x 0.03125 s
// from now; a lower one puts steps out from the top, the j-th j x 0.03125 s from now. An
// unchanged count changes nothing; a count above ten lights the ten there are.
//
// Rules: main thread only.

#include <vector>

#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::collection::VovedaroWheel {

class BarItem;

class ProgressBar : public platform::engine::Component {
public:
    static constexpr int Steps = 10;
    static constexpr double StepDelay = 0.03125;

    // --- Set in the scene: the ten steps in order
    std::vector<platform::engine::Ref<BarItem>> barElements;
    platform::engine::Ref<foundation::SkinableText> progressTxt;
    platform::engine::Ref<foundation::SkinableImage> nextItemImg;

    void UpdateProgress(const Item& item, bool animateFromStart);
    void SetProgress(const Item& item) { UpdateProgress(item, false); }
    void ResetProgress();
    int CurrentProgress() const { return _currentProgress; }

private:
    BarItem* Step(int index) const;

    int _currentProgress = 0;
};

}  // namespace features::collection::VovedaroWheel
