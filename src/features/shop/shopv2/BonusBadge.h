#pragma once
// BonusBadge: the sale badge of a shop card with the active multiplier ("x2") (namespace
// features::shop::ShopV2). Animate pops it in (scale 0 to 1 in 0.5 seconds, out-back); a pop
// that ends or is stopped leaves the badge at scale 1.
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}

namespace features::shop::ShopV2 {

class BonusBadge : public platform::engine::Component {
public:
    static constexpr double PopSeconds = 0.5;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> label;

    void SetLabel(const std::string& text);
    bool Visibility() const { return _isVisible; }
    void SetVisibility(bool visible);
    void Animate();
    void ResetAnimation();

private:
    bool _isVisible = false;
    platform::tween::TweenHandle _tween;
};

}  // namespace features::shop::ShopV2
