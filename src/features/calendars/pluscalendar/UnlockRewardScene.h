#pragma once
// UnlockRewardScene: the collect scene of a past stage bought back for jokers (namespace
// features::calendars::PlusCalendar). The title names the stage ("day"), the amount its joker
// price. Unlock with too few jokers opens the joker bail-out and the scene stays; otherwise it
// sends "…/reward/buy" and closes.
//
// Rules: main thread only.

#include "features/calendars/pluscalendar/CollectRewardScene.h"

namespace platform::ui {
class Text;
}

namespace features::calendars::PlusCalendar {

class UnlockRewardScene : public CollectRewardScene {
public:
    // --- Set in the scene
    ui::LocalizedText* title = nullptr;
    platform::ui::Text* jokerAmount = nullptr;

    void OnTapUnlockButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::PlusCalendar
