#pragma once
// GameResult: the plate with the player's final rank in the duel (namespace
// features::competitions::HighrollerDuel): the rank's picture, then the plate's animations.
//
//   result.PlayAnimations(1);   // "highrollerduel/Images/win_duels/vxq_rank1"
//
// Rules: main thread only.

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}

namespace features::competitions::HighrollerDuel {

class GameResult : public platform::engine::Component {
public:
    static constexpr std::string_view RankAddress = "highrollerduel/Images/win_duels/vxq_rank";

    // --- Set in the template
    platform::engine::Ref<foundation::SkinableImage> rankImage;

    void PlayAnimations(std::int32_t rank);
    void Clear();
    // The rank last shown; none while cleared.
    std::int32_t ShownRank() const { return _shown; }

private:
    std::int32_t _shown = -1;
};

}  // namespace features::competitions::HighrollerDuel
