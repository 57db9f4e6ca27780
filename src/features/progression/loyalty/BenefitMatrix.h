#pragma once
// BenefitMatrix: the benefits of tiers 1 to 8 side by side (namespace
// features::progression::Loyalty), filled once from the tier table when it wakes. Without a
// tier's details it logs "Loyalty level details data not available to show benefits" and stops;
// the rows filled so far stay.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::progression::Loyalty {

class BenefitList;

class BenefitMatrix : public platform::engine::Component {
public:
    // --- Set in the scene
    BenefitList* extraChips = nullptr;
    BenefitList* shopBonus = nullptr;
    BenefitList* statusPoints = nullptr;
    BenefitList* myRudevav = nullptr;
    BenefitList* monthlyGift = nullptr;
    BenefitList* vipSupport = nullptr;

    void Fill();

protected:
    void Awake() override { Fill(); }
};

}  // namespace features::progression::Loyalty
