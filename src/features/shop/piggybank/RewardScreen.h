#pragma once
// RewardScreen: the piggy-bank scene's screen of a cracked stage's chips (namespace
// features::shop::Piggybank): the short chip text, a bling and, 0.75 s later, the chip rain.
// Its collect button is bound to the scene.
//
// Rules: main thread only.

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class Jukebox;
}

namespace features::shop::Piggybank {

class RewardScreen : public platform::engine::Component {
public:
    static constexpr std::string_view BlingSfx = "piggybank/Audio/reward_bling";
    static constexpr std::string_view WinChipRainSfx = "piggybank/Audio/win_chip_rain";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> amount;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Show(std::int64_t chips);
    // The chips of the last Show; 0 before one.
    std::int64_t Shown() const { return _shown; }

private:
    std::int64_t _shown = 0;
};

}  // namespace features::shop::Piggybank
