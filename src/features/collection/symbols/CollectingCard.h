#pragma once
// CollectingCard: the view of one album card (namespace features::collection::Symbols). Setting
// the card names the object "Card (<asset slug>)" or "Card (Quick Win)" for a placeholder,
// shows the new and better badges and the bet size ("–" without one). Every animation moves
// the pivot, a child, never the card's own object.
//
// Rules: main thread only.

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::Symbols {

class CollectingCard : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> pivot;
    platform::engine::Ref<platform::engine::Object> newBadge;
    platform::engine::Ref<platform::engine::Object> betterBadge;
    platform::engine::Ref<foundation::SkinableText> title;
    platform::engine::Ref<foundation::SkinableText> betSize;

    platform::engine::Event<CollectingCard&> OnCardClicked;

    const Card& CardData() const { return _cardData; }
    void SetCardData(Card card);
    void Display();
    void CardClicked() { OnCardClicked.Raise(*this); }

private:
    Card _cardData;
};

}  // namespace features::collection::Symbols
