#pragma once
// SlotRace::FinishView: the player's result of the race just run (namespace
// features::competitions::SlotRace): the place icon "slotrace/game_ui/src_rank<place>" and the
// flags won. Without a result the place icon is hidden and the flags read 0. Its continue
// button runs the action given to Activate.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <string_view>

#include "features/competitions/shared/CompetitionRecords.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace platform::ui {
class Text;
}
namespace foundation {
class SkinableImage;
}

namespace features::competitions::SlotRace {

class FinishView : public ui::SwitchViewController {
public:
    static constexpr std::string_view RankImage = "slotrace/game_ui/src_rank";

    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableImage> placeIcon;
    platform::engine::Ref<platform::ui::Text> flagRewardAmount;

    using SwitchViewController::Activate;
    void Activate(const std::optional<Competition2Shared::ClientReward>& reward,
                  std::function<void()> onContinue);
    // Bound to the continue button.
    void OnTapContinue();

private:
    std::function<void()> _onContinue;
};

}  // namespace features::competitions::SlotRace
