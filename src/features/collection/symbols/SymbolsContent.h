#pragma once
// The card album's compiled-in content: the teasers "symbols/teaser/Bar Teaser" and
// "symbols/teaser/Feature Teaser", the album overlay "symbols/scenes/Symbols" and the popups
// "symbols/scenes/CardsFound" and "symbols/scenes/BetterBetsizeInfo".
//
//   Symbols::RegisterSymbolsContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::collection::Symbols {

void RegisterSymbolsContent(std::vector<std::string> skinLabels);

}  // namespace features::collection::Symbols
