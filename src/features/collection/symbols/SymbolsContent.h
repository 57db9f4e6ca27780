#pragma once
// The card album's compiled-in templates: "symbols/teaser/Bar Teaser" and
// "symbols/teaser/Feature Teaser".
//
//   Symbols::RegisterSymbolsContent({"default"});   // before the skin index is built

#include <string>
#include <vector>

namespace features::collection::Symbols {

void RegisterSymbolsContent(std::vector<std::string> skinLabels);

}  // namespace features::collection::Symbols
