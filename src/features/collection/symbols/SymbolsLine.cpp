/*
 * Builds a one-line summary of the album state and writes it when the text differs from the last
 * one. Update polls the feature and stays silent until a status has been taken.
 */
#include "features/collection/symbols/SymbolsLine.h"

#include <algorithm>
#include <cmath>

#include "features/collection/symbols/SymbolsFeature.h"

namespace features::collection::Symbols {

std::string SymbolsLine::Text(const Feature& feature) {
    const auto& extension = feature.CardExtensionData();
    const auto cards = feature.CollectableCards();
    // CollectableCards also returns quick-win placeholders, hence the filter: three collection
    // cards and two pre-open wins count as 3.
    const auto found = std::count_if(cards.begin(), cards.end(), [](const Card& card) {
        return card.Type == Card::CardType::CollectionCard;
    });
    return "Album: " + std::to_string(found) + " cards to collect of " +
           std::to_string(feature.MaxCollectableCards()) + " | quick wins " +
           std::to_string(feature.QuickWinAmount()) + "x " +
           std::to_string(static_cast<int>(std::lround(feature.QuickWinProgress() * 100))) +
           "% | packs " + std::to_string(feature.OpenBoosterPacks()) + " | extra slots " +
           (extension && extension->Active ? "on" : "off");
}

void SymbolsLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature || !feature->HasStatus()) {
        _last.Clear();
        return;
    }
    const std::string line = Text(*feature);
    if (_last.Changed(line)) {
        WriteLine(line);
    }
}

}  // namespace features::collection::Symbols
