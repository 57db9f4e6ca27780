#pragma once
// BuyCardSlotsScene: the slot rent popup "symbols/scenes/BuyCardSlots" (namespace
// features::collection::Symbols). It shows the rent's whole days ("symbols.card_slot_unlock_day"
// for one, "symbols.card_slot_unlock_days" otherwise) and its joker price. Buying sends
// "symbols/user/card-extension/buy" and closes once it is answered; a player short of jokers
// gets the joker bail-out popup and this one closes at once.
//
// Rules: main thread only. The buy resumes only while the popup exists.

#include <cstdint>
#include <string>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

// Whole days of the rent's lifetime.
std::int64_t WholeDays(const CardExtensionSlots& extension);
// The singular slug for one day, else the plural one.
std::string DaysSlug(std::int64_t days, const std::string& singular, const std::string& plural);

class BuyCardSlotsScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> unlockText;
    platform::engine::Ref<foundation::SkinableText> jokerPrice;

    void BuyCardSlots();
    // The buy is over (answered, or the bail-out opened) and the popup asked to close.
    bool IsDone() const { return _done; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Task<void> BuyCardSlotsAsync();
    bool _buying = false;
    bool _done = false;
};

}  // namespace features::collection::Symbols
