/*
 * Polls the current booster and album scenes on each Update and writes a text when it differs from
 * the one last remembered.
 */
#include "features/collection/symbols/AlbumBooksLine.h"

#include "features/collection/symbols/BookView.h"
#include "features/collection/symbols/BoosterOpenFoundScene.h"
#include "features/collection/symbols/SymbolsScene.h"

namespace features::collection::Symbols {

void AlbumBooksLine::Update() {
    if (const auto* opening = BoosterOpenFoundScene::Current()) {
        if (_booster.Changed(opening->StateText())) {
            WriteLine(opening->StateText());
        }
    } else {
        // Resets the memory while no booster is being opened, so the next opening starts afresh.
        _booster.Clear();
    }
    const auto* scene = SymbolsScene::Current();
    if (!scene) {
        _lists.Clear();
        _book.Clear();
        return;
    }
    // The empty check comes first, so an empty text never reaches Changed.
    if (!scene->ListsText().empty() && _lists.Changed(scene->ListsText())) {
        WriteLine(scene->ListsText());
    }
    const auto* view = scene->bookView.Get();
    if (view && !view->BookText().empty() && _book.Changed(view->BookText())) {
        WriteLine(view->BookText());
    }
}

}  // namespace features::collection::Symbols
