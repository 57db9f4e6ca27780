/*
 * Polls the current cards-found popup and forgets the last line while there is no laid text, so
 * the next popup's line counts as new.
 */
#include "features/collection/symbols/CardsFoundLine.h"

#include "features/collection/symbols/CardsFoundScene.h"

namespace features::collection::Symbols {

void CardsFoundLine::Update() {
    const auto* scene = CardsFoundScene::Current();
    if (!scene || scene->LaidText().empty()) {
        _last.Clear();
        return;
    }
    if (_last.Changed(scene->LaidText())) {
        WriteLine(scene->LaidText());
    }
}

}  // namespace features::collection::Symbols
