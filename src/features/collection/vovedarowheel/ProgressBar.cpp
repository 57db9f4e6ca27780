/*
 * Turns a change of use count into a run of step animations. UpdateProgress compares the item's
 * count with _currentProgress, refreshes the picture and the text, then switches just the steps
 * that lie between the two counts. ResetProgress darkens the bar without animation and sets the
 * zero from which the next comparison starts.
 */
#include "features/collection/vovedarowheel/ProgressBar.h"

#include <algorithm>
#include <string>

#include "features/collection/vovedarowheel/BarItem.h"
#include "features/collection/vovedarowheel/InventoryItem.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"

namespace features::collection::VovedaroWheel {

BarItem* ProgressBar::Step(int index) const {
    if (index < 0 || index >= static_cast<int>(barElements.size())) {
        return nullptr;
    }
    return barElements[static_cast<std::size_t>(index)].Get();
}

void ProgressBar::UpdateProgress(const Item& item, bool animateFromStart) {
    if (item.UsageCount == _currentProgress) {
        return;
    }
    // The reset makes _currentProgress 0, so lit below is 0 and the steps light again from the
    // first one.
    if (animateFromStart) {
        ResetProgress();
    }
    if (auto* image = nextItemImg.Get()) {
        image->SetAddress(StillPictureAddress(item.Type, item.Rarity));
    }
    if (auto* text = progressTxt.Get()) {
        text->SetText(std::to_string(item.UsageCount) + "/" + std::to_string(Steps));
    }
    if (item.UsageCount > Steps) {
        foundation::Log::Warning("Use count " + std::to_string(item.UsageCount) +
                                     " above the bar's " + std::to_string(Steps) + " steps",
                                 LogChannelName);
    }
    // The stored count may exceed the bar, so both ends are cut to its steps: going from 12 to 8
    // gives lit 10 and count 8.
    const int lit = std::min(_currentProgress, Steps);
    const int count = std::clamp(item.UsageCount, 0, Steps);
    if (count > lit) {
        for (int i = lit; i < count; ++i) {
            if (auto* step = Step(i)) {
                step->SetState(true, true, i * StepDelay);
            }
        }
    } else {
        // With lit 10 and count 8, step 9 goes out at once and step 8 follows 0.03125 s later.
        for (int j = 0; lit - 1 - j >= count; ++j) {
            if (auto* step = Step(lit - 1 - j)) {
                step->SetState(false, true, j * StepDelay);
            }
        }
    }
    _currentProgress = item.UsageCount;
}

void ProgressBar::ResetProgress() {
    for (auto& element : barElements) {
        if (auto* step = element.Get()) {
            step->SetState(false, false, 0);
        }
    }
    _currentProgress = 0;
}

}  // namespace features::collection::VovedaroWheel
