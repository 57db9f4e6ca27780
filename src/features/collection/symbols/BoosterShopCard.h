#pragma once
// BoosterShopCard: one price point of a book's booster offer in the booster shop (namespace
// features::collection::Symbols): the pack, "3x", the joker price and two bullet lines (the
// packages and their cards, then the bet size the cards count for).
//
// Buy: a player short of the jokers gets the joker bail-out popup; otherwise
// "symbols/user/booster-pack/buy" goes out without waiting (its hook applies the status). The
// shop popup closes in both cases.
//
// Rules: main thread only.

#include <optional>
#include <string>

#include "core/l10n/TextReplacement.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::Symbols {

class BoosterPack;

class BoosterShopCard : public platform::engine::Component {
public:
    // --- Set in the scene
    // Its object receives the bullet lines.
    platform::engine::Ref<foundation::SkinableText> benefitList;
    platform::engine::Ref<foundation::SkinableText> packAmount;
    platform::engine::Ref<foundation::SkinableText> jokerPrice;
    platform::engine::Ref<BoosterPack> booster;

    void DisplayPricePoint(const BoosterPackOffer& offer, std::size_t index);
    void AddBulletPoint(const std::string& slug,
                        const std::optional<core::l10n::TextReplacement>& replacement);
    void Buy();

    const std::optional<BoosterPackOffer::PricePoint>& PricePoint() const { return _pricePoint; }

private:
    std::optional<BoosterPackOffer> _boosterOffer;
    std::optional<BoosterPackOffer::PricePoint> _pricePoint;
};

}  // namespace features::collection::Symbols
