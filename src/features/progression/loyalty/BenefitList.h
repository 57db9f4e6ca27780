#pragma once
// BenefitList: one row of the benefit matrix, a cell per tier 1 to 8 (namespace
// features::progression::Loyalty): yes or no, or a whole percentage.
//
// Rules: main thread only; a tier outside 1..8 or without its cell changes nothing.

#include <array>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableText;
}

namespace features::progression::Loyalty {

class BenefitList : public platform::engine::Component {
public:
    // --- Set in the scene: tier 1 first
    std::array<foundation::SkinableText*, 8> benefits{};

    void SetBenefit(bool unlocked, int tier);
    void SetBenefit(int percentage, int tier);

private:
    foundation::SkinableText* Cell(int tier) const;
};

}  // namespace features::progression::Loyalty
