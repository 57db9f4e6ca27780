#pragma once
// The views of the prize tool's claim popup (namespace features::bonuses::PrizeTool), each on
// a page with its SwitchViewController:
// - WonChips: the chips of a chips prize, or the alternative chips of a physical one;
//   Collect sends "prizetool/chips" with the prize id and, when the answer says "close",
//   sets the wallet's chips.
// - SelectMask: the physical prize with its picture, its title and the alternative chips.
// - WonPrize: the physical prize confirmed, picture and title.
// Chip texts are the full number without icon.
//
// Rules: main thread only.

#include <cstdint>

#include "features/bonuses/prizetool/PrizeToolData.h"
#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace features::bonuses::PrizeTool {

class WonChips : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableText* chipsAmount = nullptr;
    foundation::SkinableText* prizeTitle = nullptr;

    void Initialize(const OpenPrize& prize);
    void Collect();
    std::int32_t PrizeId() const { return _id; }

private:
    std::int32_t _id = 0;
};

class SelectMask : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableImage* prizeImage = nullptr;
    foundation::SkinableText* prizeTitle = nullptr;
    foundation::SkinableText* chipsAmount = nullptr;

    void Initialize(const OpenPrize& prize);
};

class WonPrize : public platform::engine::Component {
public:
    // --- Set in the scene
    foundation::SkinableImage* prizeImage = nullptr;
    foundation::SkinableText* prizeTitle = nullptr;

    void Initialize(const OpenPrize& prize);
};

}  // namespace features::bonuses::PrizeTool
