/*
 * Each Update compares the current scene's won text with the last one and writes a line only when
 * it changed.
 */
#include "features/collection/symbols/QuickWinLine.h"

#include "features/collection/symbols/QuickWinScene.h"

namespace features::collection::Symbols {

void QuickWinLine::Update() {
    const auto* scene = QuickWinScene::Current();
    if (!scene || scene->WonText().empty()) {
        return;
    }
    if (_last.Changed(scene->WonText())) {
        WriteLine(scene->WonText());
    }
}

}  // namespace features::collection::Symbols
