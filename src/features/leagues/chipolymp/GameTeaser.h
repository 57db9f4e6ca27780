#pragma once
// ChipOlymp::Teasers::GameTeaser: the ladder's panel beside a running game (namespace
// features::leagues::ChipOlymp::Teasers): the target of the step the player stands on and
// the climb-down share as a fill.
//
//   Activation asks for the ladder; its answer sets the current target (0 without an active
//   step). A stage-up empties the fill and shows its target; one above the current target
//   becomes the current one and opens the level-up popup. Climb-down progress fills
//   percentage / 100; a stage-down opens the level-down popup.
//
// Rules: main thread only. Follows the event from activation until destroyed.

#include <cstdint>

#include "features/leagues/chipolymp/ChipOlympData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultGameTeaser.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Image;
}

namespace features::leagues::ChipOlymp::Teasers {

class GameTeaser : public ui::DefaultGameTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Image> progress;
    platform::engine::Ref<foundation::SkinableText> amount;

    void Activate() override;
    void OnStageUpTriggered(const StageUpResponse& message);
    void OnStageDownProgressUpdated(float percentage);
    void OnHelpClicked();
    void OnShowOverlayClicked();

    std::int64_t CurrentWinAmount() const { return _currentWinAmount; }
    // The ladder answer has set the current target.
    bool HasLadder() const { return _hasLadder; }
    // The fill's share, 0 without a fill image.
    double Fill() const;

protected:
    void OnDestroy() override;

private:
    void SetFill(double value);

    std::int64_t _currentWinAmount = 0;
    bool _hasLadder = false;
    platform::engine::Subscription _stageUp;
    platform::engine::Subscription _stageDown;
    platform::engine::Subscription _progress;
};

}  // namespace features::leagues::ChipOlymp::Teasers
