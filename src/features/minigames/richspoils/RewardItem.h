#pragma once
// RewardItem: one amount of the prize list (namespace features::minigames::RichSpoils); its
// background and line show while the amount is struck out.
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::RichSpoils {

class RewardItem : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> background;
    platform::engine::Ref<platform::engine::Object> line;
    platform::engine::Ref<foundation::SkinableText> valueTxt;

    void Initialize(std::int64_t amount, bool picked);
    bool IsPicked() const { return _picked; }

private:
    bool _picked = false;
};

}  // namespace features::minigames::RichSpoils
