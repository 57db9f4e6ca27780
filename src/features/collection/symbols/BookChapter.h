#pragma once
// BookChapter: the page of one chapter (namespace features::collection::Symbols): a card in
// each place of the holder while the chapter has cards, revealed one after the other, the
// chapter's logo and colour bands. Refreshing marks the chapter's new and better cards as seen
// ("symbols/user/cards/view"). An inactive page does nothing.
//
// Rules: main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class RemoteImage;
}

namespace features::collection::Symbols {

class CollectingCard;

class BookChapter : public platform::engine::Component {
public:
    // --- Set in the scene
    std::function<CollectingCard&(platform::engine::Object& parent)> collectingCardPrefab;
    platform::engine::Ref<platform::engine::Object> cardHolder;
    platform::engine::Ref<ui::RemoteImage> chapterLogo;
    platform::engine::Ref<foundation::SkinableImage> leftBand;
    platform::engine::Ref<foundation::SkinableImage> rightBand;

    // A card of the page was tapped.
    platform::engine::Event<CollectingCard&> CardOpened;

    void SetData(Chapter chapter, Book parentBook);
    void RefreshCardView();
    void RevealCards();
    const std::vector<platform::engine::Ref<CollectingCard>>& Cards() const {
        return _cardInstances;
    }

private:
    std::vector<platform::engine::Ref<CollectingCard>> _cardInstances;
    std::optional<Book> _parentBook;
    std::optional<Chapter> _chapterData;
    std::vector<platform::engine::Subscription> _cardClicks;
};

}  // namespace features::collection::Symbols
