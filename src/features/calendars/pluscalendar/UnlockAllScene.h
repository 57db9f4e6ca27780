#pragma once
// UnlockAllScene: every missed stage bought back at once for the running gift stage's joker
// price (namespace features::calendars::PlusCalendar). Without a running gift stage it closes.
// Purchase closes the scene first; with too few jokers the joker bail-out opens, else
// "…/unlock-all/buy" goes out and the calendar is read again after it.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
}

namespace features::calendars::PlusCalendar {

class UnlockAllScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* descLabel = nullptr;
    platform::ui::Text* amountLabel = nullptr;

    void OnTapPurchase();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::PlusCalendar
