#pragma once
// CardsFoundScene: the popup "symbols/scenes/CardsFound" that shows the found cards (namespace
// features::collection::Symbols). It lays the cards of "cards" face down into a row of slots
// (MaxCollectableCards standard slots, then the rented premium slots), turns them over one
// after the other and shows the collect button. Collect sends the cards to the book (new and
// better-bet cards) or the quick-win bar (duplicates and placeholders), hides the rented slots
// and sends "symbols/user/cards/collect", all at once; when all three are done it closes, also
// after a failed request.
//
// Order: new cards (placeholders among them), then better-bet cards, then duplicates, each
// group in the order received. Cards for which no slot is left are made under the popup,
// hidden, and go with it. The first better-bet collect of an installation opens
// "symbols/scenes/BetterBetsizeInfo" ("symbols.betterBetsizeInfo" in the settings store).
//
// Rules: main thread only. The collect runs once; presses while it runs do nothing. Every
// wait resumes only while the scene exists.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "features/collection/symbols/SymbolsData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace ui {
class LocalizedText;
}

namespace features::collection::Symbols {

class CollectingCard;
class Feature;

class CardsFoundScene : public core::scenes::SceneController {
public:
    enum class CollectingCardType { New = 0, BetSize = 1, Duplicated = 2 };

    static constexpr std::string_view BetterBetsizeInfoKey = "symbols.betterBetsizeInfo";

    // --- Set in the scene
    // Makes one card under the parent.
    std::function<CollectingCard&(platform::engine::Object& parent)> cardPrefab;
    platform::engine::Ref<platform::engine::Object> standardSlotsHolder;
    std::vector<platform::engine::Ref<platform::engine::Object>> premiumCardSlots;
    platform::engine::Ref<platform::engine::Object> offerBuyCard;
    platform::engine::Ref<platform::engine::Object> middleDivider;
    platform::engine::Ref<platform::engine::Object> collectButton;
    platform::engine::Ref<platform::engine::Object> quickWin;
    platform::engine::Ref<platform::engine::Object> book;
    platform::engine::Ref<ui::LocalizedText> dividerText;

    static std::vector<Card> SortCards(const std::vector<Card>& cards);
    static CollectingCardType TypeOf(const Card& card);
    // The time each card takes to turn: 0.2 s, or 2 s over all cards when that is less.
    static double TimePerCard(std::size_t cards);

    // The open popup, or null.
    static CardsFoundScene* Current();
    // "Cards found: new a, quick win, better b, duplicate c | 8 slots" once the cards lie.
    const std::string& LaidText() const { return _laidText; }
    const std::vector<platform::engine::Ref<platform::engine::Object>>& Slots() const {
        return _slots;
    }
    // The placed cards in card order.
    const std::vector<platform::engine::Ref<CollectingCard>>& PlacedCards() const {
        return _placed;
    }
    bool IsRevealed() const { return _revealed; }
    bool IsCollecting() const { return _collecting; }
    // The collect's three parts are done and the popup asked to close.
    bool IsCollected() const { return _collected; }

    void Collect();
    void FeatureUpdated(Feature& feature);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void BuildSlots(int standardSlots);
    void PlaceCards(const std::vector<Card>& cards);
    platform::engine::Routine RevealCardsRoutine();
    platform::engine::Task<void> CollectAsync();
    platform::engine::Task<void> AnimateCollect();
    platform::engine::Task<void> HideRentedSlots();

    std::vector<platform::engine::Ref<platform::engine::Object>> _slots;
    std::vector<platform::engine::Ref<CollectingCard>> _placed;
    std::string _laidText;
    bool _revealed = false;
    bool _collecting = false;
    bool _collected = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::collection::Symbols
