#pragma once
// RamsesBug::HieroglyphScanner: the shine that runs over the wall's hieroglyphs (namespace
// features::minigames::RamsesBug). Every frame the position moves by scanSpeed per second,
// wraps from above 1 to 0 and is written to "_ShinePosition" of each image's material (an image
// without one gets its own "UI/Shine" material).
//
// Rules: main thread only. The fields are set by the template.

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
}

namespace features::minigames::RamsesBug {

class HieroglyphScanner : public platform::engine::Component {
public:
    static constexpr std::string_view ShineProperty = "_ShinePosition";

    // --- Set in the template
    float scanSpeed = 0.5f;
    std::vector<platform::engine::Ref<platform::ui::Image>> images;

    float Position() const { return _position; }

protected:
    void Update() override;

private:
    float _position = 0;
};

}  // namespace features::minigames::RamsesBug
