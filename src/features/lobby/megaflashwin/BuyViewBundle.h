#pragma once
// BuyViewBundle: the buy layer's view that unlocks every game of the event at once with jokers
// (namespace features::lobby::MegaFlashWin).
//
// Setup: remainingTime as in the single view; the bundle price followed by the big joker icon
// (no price while it is unknown); "period" = the week option's time left in timeBundle; one
// copy of slotIconPrefab per available game in the scroll view's content with the game's round
// thumbnail; with more than 3 games the list is shown twice (the strip runs on), with fewer
// than 4 the scroll view is switched off.
//
// Every frame while the view is active: a strip slower than scrollSpeed is set to scrollSpeed,
// to the right when its horizontal velocity is 0 or more, else to the left, with no vertical
// motion; a faster one (a fling) is left alone.
//
// BuyBundle sends the bundle unlock with "joker" (nothing while the price is unknown); see
// BuyView for the end. A failure logs "Mega-Flash-Win Bundle couldn't be purchased. Error:
// <message>".
//
// Rules: main thread only.

#include <cstdint>
#include <vector>

#include "features/lobby/megaflashwin/BuyView.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class ScrollRect;
class Text;
}  // namespace platform::ui
namespace ui {
class LocalizedText;
}

namespace features::lobby::MegaFlashWin {

class BuyViewBundle : public BuyView {
public:
    // --- Set in the scene
    ui::LocalizedText* remainingTime = nullptr;
    ui::LocalizedText* timeBundle = nullptr;
    platform::ui::Text* priceBundle = nullptr;
    platform::ui::ScrollRect* scrollRect = nullptr;
    // Builds one thumbnail; its root carries a ui::RemoteImage.
    platform::engine::TemplateBuilder slotIconPrefab;
    std::int32_t scrollSpeed = 50;

    void Setup(GamePtr game) override;
    void BuyBundle();

    // The thumbnails placed in the strip, in order.
    const std::vector<platform::engine::Object*>& SlotIcons() const { return _slotIcons; }
    std::size_t AvailableGameCount() const { return _availableGames; }

protected:
    void Update() override;

private:
    platform::engine::Task<void> Buy();

    std::vector<platform::engine::Object*> _slotIcons;
    std::size_t _availableGames = 0;
    bool _buying = false;
};

}  // namespace features::lobby::MegaFlashWin
