#pragma once
// DiamondBash::ProgressBar: the gem race's gem bar (namespace
// features::competitions::DiamondBash), one of five images by a competitor's gem count:
// "<progressPrefixAddress>/bar0", "bar25" from 3 gems, "bar50" from 10, "bar75" from 30 and
// "bar100" from 100.
//
//   bar.UpdateProgress(player.Coins);
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::competitions::DiamondBash {

class ProgressBar : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> barImage;
    std::string progressPrefixAddress;

    // 0, 25, 50, 75 or 100 by the thresholds above.
    static int CalculateGemsProgression(std::int32_t coins);
    void UpdateProgress(std::int32_t coins);
};

}  // namespace features::competitions::DiamondBash
