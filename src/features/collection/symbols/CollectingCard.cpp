/*
 * Keeps one card's data and redraws the object name, badges and texts from it, with quick-win
 * placeholders handled apart from real cards.
 */
#include "features/collection/symbols/CollectingCard.h"

#include <string>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"

namespace features::collection::Symbols {

void CollectingCard::SetCardData(Card card) {
    _cardData = std::move(card);
    Display();
}

// Badges are set both on and off, so a view given another card keeps nothing of the one before. A
// placeholder shows neither badge, whatever its flags say.
void CollectingCard::Display() {
    const bool placeholder = _cardData.Type == Card::CardType::QuickWinCard;
    GetObject().SetName(placeholder ? std::string("Card (Quick Win)")
                                    : "Card (" + _cardData.AssetSlug() + ")");
    if (auto* badge = newBadge.Get()) {
        badge->SetActive(!placeholder && _cardData.IsNew);
    }
    if (auto* badge = betterBadge.Get()) {
        badge->SetActive(!placeholder && _cardData.IsHighBetSize);
    }
    if (auto* text = title.Get()) {
        text->SetText(placeholder ? std::string("Quick win") : _cardData.Slug());
    }
    if (auto* text = betSize.Get()) {
        text->GetObject().SetActive(!placeholder);
        // The text is written even when a placeholder hides it; the bet size is optional and is
        // read only when present.
        text->SetText(_cardData.BetSize
                          ? core::l10n::CoreExtensionMethods::ToChipString(*_cardData.BetSize)
                          : std::string("\xE2\x80\x93"));
    }
}

}  // namespace features::collection::Symbols
