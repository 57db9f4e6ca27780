#pragma once
// Amount: one stage's reward in the piggy-bank selector, as a selected and an unselected text
// (namespace features::shop::Piggybank).
//
//   amount.SetAmount(500000, 1000000);   // struck through, then counts up to 1,000,000
//
// During a reward sale the amount first shows the reward without the sale struck through, and
// after 2 s counts in 3 s to the sale reward, which removes the strike-through. Equal amounts
// show the short chip text at once.
//
// Rules: main thread only; a count whose texts are gone does nothing.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace foundation {
class SkinableText;
}

namespace features::shop::Piggybank {

class Amount : public platform::engine::Component {
public:
    static constexpr double CountDelay = 2;
    static constexpr float CountSeconds = 3;

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> unselected;
    platform::engine::Ref<foundation::SkinableText> selected;

    void Select();
    void Deselect();
    void SetAmount(std::int64_t start, std::int64_t end);
    void AmountAnimation(std::int64_t start, std::int64_t end);

protected:
    void OnDestroy() override;

private:
    void Write(const std::string& text);

    platform::tween::TweenHandle _count;
};

}  // namespace features::shop::Piggybank
