#pragma once
// HomeView: the lottery main scene's first view, the player's raffle items as a chip amount
// (namespace features::minigames::XmasLottery).

#include <cstdint>

#include "features/minigames/xmaslottery/SceneView.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::XmasLottery {

class HomeView : public SceneView {
public:
    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> amountTxt;

    void UpdateView(std::int32_t amount);
};

}  // namespace features::minigames::XmasLottery
