#pragma once
// The album overlay's compiled-in content (namespace features::collection::Symbols): the scene
// "symbols/scenes/Symbols" with its views (main list, history, book, chapter with the card
// view, info) and the templates they place, and the completion popups
// "symbols/scenes/ChapterComplete" and "symbols/scenes/BookComplete".
//
//   Symbols::RegisterAlbumContent({"default"});   // from RegisterSymbolsContent

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace features::collection::Symbols {

class CollectingCard;

void RegisterAlbumContent(const std::vector<std::string>& skinLabels);

// Shared with the cards-found popup (SymbolsContent.cpp): the card template and the quick-win
// bar.
CollectingCard& BuildCollectingCard(platform::engine::Object& parent);
platform::engine::Object& BuildQuickWinBar(platform::engine::Object& parent, double y);

}  // namespace features::collection::Symbols
