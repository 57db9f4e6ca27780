#pragma once
// BetterBetsizeInfoScene: the popup "symbols/scenes/BetterBetsizeInfo" that explains a card
// found at a better bet size, once per installation (namespace features::collection::Symbols).
// "betSize" (int64) becomes the chip text of the replacement "amount"; without it the error
// "Scene Parameter 'betSize' missing!" is logged.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class BetterBetsizeInfoScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> replaceBetSize;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::collection::Symbols
