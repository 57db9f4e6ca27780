/*
 * Reports the open scratch card to the player as one line of text, rebuilt on each Update from the
 * feature's card data and the scene's tile counts, and written when the text differs from the one
 * held in _last.
 */
#include "features/bonuses/scratchcard/ScratchCardLine.h"

#include <string>

#include "core/scenes/ScenesManager.h"
#include "features/bonuses/scratchcard/BaseScene.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"

namespace features::bonuses::ThreeLuckySymbols {

void ScratchCardLine::Update() {
    auto* scenes = core::scenes::ScenesManager::Running();
    auto* scene = scenes ? dynamic_cast<BaseScene*>(scenes->CurrentOverlayScene()) : nullptr;
    const auto* feature = Feature::Instance();
    if (!scene || !feature || !feature->Data()) {
        // Forgets the last line, so a card opened later is reported again even when its text is
        // the same.
        _last.Clear();
        return;
    }
    const auto& card = *feature->Data();
    const std::string text = "Scratch card: " + card.Type + " | " + StateText(card.State) + " | " +
                             std::to_string(scene->TurnedCount()) + " of " +
                             std::to_string(scene->tiles.size()) + " turned";
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::bonuses::ThreeLuckySymbols
