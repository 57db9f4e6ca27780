#pragma once
// BallSlot: one ball of a row of lucky or drawn numbers (namespace
// features::leagues::MyRudevav). Empty hides the ball; Regular, Glow and Spun show it with
// the image "myrudevav/balls/" + the type in lower case; Number -1 shows no text.
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace platform::ui {
class Text;
}

namespace features::leagues::MyRudevav {

class BallSlot : public platform::engine::Component {
public:
    enum class BallTypeEnum : std::int32_t { Empty = 0, Regular = 1, Glow = 2, Spun = 3 };

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> ballImage;
    platform::engine::Ref<platform::ui::Text> numberLabel;

    BallTypeEnum BallType() const { return _type; }
    void SetBallType(BallTypeEnum type);
    std::int32_t Number() const { return _number; }
    void SetNumber(std::int32_t number);

private:
    BallTypeEnum _type = BallTypeEnum::Empty;
    std::int32_t _number = -1;
};

}  // namespace features::leagues::MyRudevav
