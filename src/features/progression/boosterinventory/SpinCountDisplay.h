#pragma once
// SpinCountDisplay: a booster's spins left, with a blinking max mark while the count is at its
// cap (namespace features::progression::BoosterInventoryV2). The mark and the spins text take
// turns every maxAnimationSpeed seconds, each fading over that time.
//
// Rules: main thread only. The cap is reached when MaxCap is above 0 and the count at or
// above it; a booster without a count shows "0" and is below its cap.

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class LocalizedText;
}

namespace features::progression::BoosterInventoryV2 {

class SpinCountDisplay : public platform::engine::Component {
public:
    // --- Set in the content
    double maxAnimationSpeed = 0.4;
    platform::ui::CanvasGroup* maxCg = nullptr;
    ui::LocalizedText* spinsAmountTxt = nullptr;
    platform::ui::CanvasGroup* amountCanvasGroup = nullptr;

    void Initialize(const BoosterData* booster);
    void UpdateSpinCount(const BoosterData* booster);
    void SetVisibility(bool visible);
    bool IsReachedMax() const { return _isReachedMax; }
    bool IsMaxAnimationPlaying() const { return _isMaxAnimationPlayed; }
    void StopMaxAnimation();
    void PlayMaxAnimation();
    static bool ShouldPlayMaxAnimation(const BoosterData& booster);

protected:
    void OnDestroy() override;

private:
    void MaxStep();
    void Fade(platform::ui::CanvasGroup* group, double to);

    bool _isReachedMax = false;
    bool _isMaxAnimationPlayed = false;
    bool _isMax = false;
};

}  // namespace features::progression::BoosterInventoryV2
