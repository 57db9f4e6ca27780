/*
 * Scrolls the front layer and the ruler marks with the view's depth. Each frame both move a
 * smoothed depth part of the way to the real one, so the motion trails the hook. Both reuse one
 * object as the depth grows: the layer resets its offset when it has scrolled too far, and a mark
 * jumps by whole parent heights.
 */
#include "features/minigames/fishnchips/Scenery.h"

#include <algorithm>
#include <cmath>

#include "features/minigames/fishnchips/GameManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace features::minigames::FishNChips {

// Bands outside the five pictures use the nearest one: -1 gives 0 and 7 gives 4.
int PictureForBand(int band) {
    return std::clamp(band, 0, 4);
}

void ParallaxController::Start() {
    _startY = platform::ui::EnsureRect(GetObject()).AnchoredPosition().y;
    ChoosePicture(0);
}

void ParallaxController::Update() {
    auto* view = GameManager::Instance();
    if (!view) {
        return;
    }
    const double depth = view->Depth();
    Step(depth, depth > _lastDepth, depth < _lastDepth, view->RandomReal(0.1, 0.4));
    _lastDepth = depth;
}

void ParallaxController::ChoosePicture(double depth) {
    _shown = PictureForBand(GameManager::DepthBand(depth));
    for (std::size_t i = 0; i < frontDepthImageList.size(); ++i) {
        if (auto* picture = frontDepthImageList[i].Get()) {
            picture->SetActive(static_cast<int>(i) == _shown);
        }
    }
}

void ParallaxController::Step(double depth, bool sinking, bool rising, double factor) {
    auto& rect = platform::ui::EnsureRect(GetObject());
    const double y = _smoothed * Speed + _offsetY;
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
    if (y < -1400 || y > 1400) {
        ChoosePicture(depth);
    }
    if (y > 1300 && sinking) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startY});
        // Cancels the scroll so far, so the next frame starts again near -900. With _smoothed at
        // 3200, y is 2240 - 900 = 1340; the offset becomes -900 - 2240 = -3140.
        _offsetY = _nextOffsetY - _smoothed * Speed;
        ChoosePicture(depth);
    } else if (y < -2300 && rising) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, _startY});
        // On the way up the layer comes back near 450 instead, since -0.5 * -900 = 450.
        _offsetY = -0.5 * _nextOffsetY - _smoothed * Speed;
        ChoosePicture(depth);
    }
    _smoothed += (depth - _smoothed) * factor;
}

void DepthIndicator::Start() {
    if (auto* label = text.Get()) {
        // Written before Setup replaces the offset, so a static mark keeps showing its original
        // number.
        label->SetText(std::to_string(static_cast<int>(offset)));
    }
    if (auto* parent = GetObject().Parent()) {
        if (const double h = platform::ui::EnsureRect(*parent).GetRect().height; h > 0) {
            Setup(h);
        }
    }
}

void DepthIndicator::Update() {
    if (auto* view = GameManager::Instance(); view && !staticIndicator) {
        Step(view->Depth(), view->RandomReal(0.1, 0.4));
    }
}

void DepthIndicator::Setup(double h) {
    _h = h;
    if (offset == 1) {
        offset = h;
    } else if (offset == 2) {
        offset = h - h / 3;
    } else if (offset == 3) {
        offset = h - 2 * h / 3;
    }
    _globalOffset = offset - 180;
}

void DepthIndicator::Step(double depth, double factor) {
    if (_h <= 0) {
        return;
    }
    _smoothed += (depth - _smoothed) * factor;
    // Uses _n from the last frame. With h 900, offset 600 and _smoothed 1000, the global offset is
    // 420 and y is 1420 - 0 - 900 = 520 while _n is 0; then _n becomes 1, the text 120, and the
    // next y about -380.
    _y = _smoothed + _globalOffset - _h * _n - _h;
    auto& rect = platform::ui::EnsureRect(GetObject());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, _y});
    _n = static_cast<int>(std::floor((_smoothed + _globalOffset) / _h));
    if (auto* label = text.Get()) {
        label->SetText(std::to_string(static_cast<int>(std::floor((_h - offset + _h * _n) / 10))));
    }
}

}  // namespace features::minigames::FishNChips
