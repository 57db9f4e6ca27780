#pragma once
// The card album's compiled-in shop content: the booster shop "symbols/scenes/BuyBooster", the
// slot rent popup "symbols/scenes/BuyCardSlots", the failed-booster popup
// "symbols/scenes/boosterpurchasefailed" and the templates of the album button and the
// booster reward view (Feature::BoosterRewardAddress).
//
//   Symbols::RegisterSymbolsShopContent({"default"});   // from RegisterSymbolsContent

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace features::collection::Symbols {

class BuyBoosterButton;

inline constexpr const char* MiniButtonAddress = "symbols/teaser/Mini Button";

void RegisterSymbolsShopContent(const std::vector<std::string>& skinLabels);
// A buy-booster button under the parent, hidden until it is given a book.
BuyBoosterButton& AddBuyBoosterButton(platform::engine::Object& parent, double x, double y);
// The slot rent bar under the parent: a button shown while the rent is not active.
platform::engine::Object& AddOfferSlotBar(platform::engine::Object& parent, double x, double y);

}  // namespace features::collection::Symbols
