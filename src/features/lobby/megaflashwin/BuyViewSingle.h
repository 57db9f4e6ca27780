#pragma once
// BuyViewSingle: the buy layer's view that unlocks its one game for a day or a week with
// jokers (namespace features::lobby::MegaFlashWin).
//
// Setup: the round thumbnail; remainingTime's suffix " " + the time until the event ends;
// "slotName" = the game's name in every text of slotNameReplace; with the game's buy options
// the day and week prices, each followed by the big joker icon; "period" = the day option's
// time left in timeDay and the week option's in timeWeek and timeBundle (largest unit only).
// A game without buy options shows no prices.
//
// BuySingle and BuyWeek send the unlock with "day" or "week" and "joker"; see BuyView for the
// end. A failure logs "Mega-Flash-Win Slot '<slug>' couldn't be purchased. Error: <message>".
//
// Rules: main thread only.

#include <vector>

#include "features/lobby/megaflashwin/BuyView.h"
#include "features/lobby/megaflashwin/MegaFlashWinData.h"
#include "platform/engine/Task.h"

namespace platform::ui {
class Text;
}
namespace ui {
class LocalizedText;
class RemoteImage;
}  // namespace ui

namespace features::lobby::MegaFlashWin {

class BuyViewSingle : public BuyView {
public:
    // --- Set in the scene
    ui::RemoteImage* slotIcon = nullptr;
    ui::LocalizedText* remainingTime = nullptr;
    ui::LocalizedText* timeDay = nullptr;
    ui::LocalizedText* timeWeek = nullptr;
    ui::LocalizedText* timeBundle = nullptr;
    std::vector<ui::LocalizedText*> slotNameReplace;
    platform::ui::Text* priceDay = nullptr;
    platform::ui::Text* priceWeek = nullptr;

    void Setup(GamePtr game) override;
    void BuySingle();
    void BuyWeek();

private:
    platform::engine::Task<void> Buy(UnlockPeriod period);
    bool _buying = false;
};

}  // namespace features::lobby::MegaFlashWin
