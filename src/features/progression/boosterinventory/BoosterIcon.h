#pragma once
// BoosterIcon: the picture of a booster, a reward view of the booster's reward, with the
// selection animation (the icon pops from 0.85 back to its own scale over a second while the
// image effect on its object plays).
//
// Rules: main thread only.

#include "platform/engine/Vector.h"
#include "ui/RewardPrefab.h"

namespace ui {
class ImageFX;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterIcon : public ui::RewardPrefab {
public:
    void PlaySelectedAnimation();
    void StopAnimations();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ui::ImageFX* ImageFx();

    platform::engine::Vector3 _startScale{1, 1, 1};
    ui::ImageFX* _imageFx = nullptr;
};

}  // namespace features::progression::BoosterInventoryV2
