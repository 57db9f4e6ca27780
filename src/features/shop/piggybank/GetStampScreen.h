#pragma once
// GetStampScreen: the stamp that a crack adds to the card of six (namespace
// features::shop::Piggybank). It plays "stomp-day{count}_{language}" once, with the stamp and
// the card's fade-out sounds, and calls back when the animation completes.
//
// Rules: main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class SkeletonAnimation;
}
namespace ui {
class Jukebox;
}

namespace features::shop::Piggybank {

class GetStampScreen : public platform::engine::Component {
public:
    static constexpr std::string_view StampSfx = "piggybank/Audio/stamp";
    static constexpr std::string_view StampCardFadeoutSfx = "piggybank/Audio/stamp_card_fade_out";

    // --- Set in the scene
    platform::engine::Ref<platform::device::SkeletonAnimation> skeletonGraphic;
    platform::engine::Ref<ui::Jukebox> jukebox;

    // "stomp-day6_de" for the sixth stamp in German.
    static std::string StampAnimation(int amount, const std::string& language);

    void Show(int amount, std::function<void()> onComplete);
    void Hide();

private:
    void PlayLater(std::string_view track, double delay);
};

}  // namespace features::shop::Piggybank
