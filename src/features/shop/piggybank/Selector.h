#pragma once
// Selector: the four stages of the piggy-bank scene with their rewards, the fill bar and the
// marker on the chosen stage (namespace features::shop::Piggybank).
//
//   selector.Init(2, 40, rewards, 1);   // two stages complete, the third at 40 %, no sale
//   selector.SetMarkerToPosition(1);    // SelectionChanged(1), with the slide sounds
//
// The fill is a quarter of the bar per stage: percent / 100 * 0.25, plus 0.25 per completed
// stage, unclamped. Only completed stages can be chosen; without one, the hint and the marker
// hide.
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "features/shop/piggybank/PiggybankData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Image;
}
namespace ui {
class Jukebox;
}

namespace features::shop::Piggybank {

class Amount;

class Selector : public platform::engine::Component {
public:
    static constexpr std::string_view MainSlideSfx = "piggybank/Audio/main_slide";
    static constexpr std::string_view SlideSfx = "piggybank/Audio/slide-";

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> marker;
    std::vector<platform::engine::Ref<platform::engine::Object>> markerPositions;
    std::vector<platform::engine::Ref<Amount>> amounts;
    platform::engine::Ref<platform::ui::Image> fill;
    platform::engine::Ref<platform::engine::Object> hint;
    platform::engine::Ref<ui::Jukebox> jukebox;

    platform::engine::Event<int> SelectionChanged;

    // multiplier: the feature data's GetChipMultiplier.
    void Init(int maxAvailableStage, float relativeFillPercentageOfCurrentStage,
              const std::array<std::int64_t, StageCount>& rewards, int multiplier);
    float GetActualFillAmount(float percent) const;
    bool SelectionAllowed() const { return _maxAvailableStage >= 1; }
    void SetMarkerToPosition(int stage);
    int SelectedStage() const { return _currentlySelectedStage; }

private:
    void SetAmountValues(const std::array<std::int64_t, StageCount>& rewards, int multiplier);
    void SetAmountSelectionState();
    void MoveMarker(int stage);

    int _maxAvailableStage = 0;
    int _currentlySelectedStage = 0;
};

}  // namespace features::shop::Piggybank
