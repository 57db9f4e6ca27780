#pragma once
// BoosterButton: the album's button for the "symbols-booster" of the booster inventory
// (namespace features::collection::Symbols). Its text is "symbols.booster_activate" without an
// active booster of that category, otherwise "symbols.booster_active" followed by a line break
// and the spins left; it follows the inventory's Updated from creation on. A click opens the
// inventory on that category. Without the inventory feature it logs "Booster Inventory feature
// is null" and keeps its text.
//
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class BoosterButton : public ui::DefaultButton {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> buttonText;

    void UpdateText();

protected:
    void Awake() override;
    void OnDestroy() override;
    void ActualClick() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
