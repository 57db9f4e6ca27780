#pragma once
// RamsesBug::Prize: the label of one prize slot (namespace features::minigames::RamsesBug).
// SetupField shows amounts[index] in short chip form, coloured between the two end colours by
// its share of the largest amount (0 when every amount is 0 or below); an index outside the
// amounts shows nothing.
//
// Rules: main thread only. The fields are set by the scene template.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::RamsesBug {

class Prize : public platform::engine::Component {
public:
    // --- Set in the scene template
    platform::engine::Color lowerEndColor{0.15, 0.23, 0.5, 1};
    platform::engine::Color upperEndColor{0.85, 0.5, 0, 1};
    platform::engine::Ref<foundation::SkinableText> text;

    void SetupField(const std::vector<std::int64_t>& amounts, std::size_t index);
    // The share of the largest amount, 0..1.
    static float Ratio(const std::vector<std::int64_t>& amounts, std::size_t index);
    platform::engine::Color ColorAt(float ratio) const;
};

}  // namespace features::minigames::RamsesBug
