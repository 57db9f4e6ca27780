/*
 * Lays found cards on slots, turns them over and then collects them. Initialize builds the slots,
 * places the sorted cards and starts the reveal routine, which shows the collect button at its
 * end. Placing fills two lists that the later steps share: the slots, standard ones before premium
 * ones, and the placed cards, which both the reveal and the collect animation walk. Collecting
 * runs the card flight, the slot hiding and the server request together and closes the popup when
 * they are over. A subscription keeps the rent texts and locks current meanwhile.
 */
#include "features/collection/symbols/CardsFoundScene.h"

#include <algorithm>
#include <any>
#include <exception>
#include <memory>
#include <utility>

#include "content/SceneSkeleton.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/CurrentScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "ui/LocalizedText.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Vector3;
using platform::tween::Ease;

std::string Described(const Card& card) {
    // Quick wins are named first because TypeOf looks only at ownership and bet size, not at the
    // card's type.
    if (card.Type == Card::CardType::QuickWinCard) {
        return "quick win";
    }
    switch (CardsFoundScene::TypeOf(card)) {
        case CardsFoundScene::CollectingCardType::New:
            return "new " + card.Slug();
        case CardsFoundScene::CollectingCardType::BetSize:
            return "better " + card.Slug();
        case CardsFoundScene::CollectingCardType::Duplicated:
            break;
    }
    return "duplicate " + card.Slug();
}

bool SeenBetterBetsizeInfo() {
    // Uninitialized storage counts as not seen, so the info is then shown again on a later
    // collect.
    return foundation::LocalStorage::IsInitialized() &&
           foundation::LocalStorage::GetPlayerPref(CardsFoundScene::BetterBetsizeInfoKey, 0) != 0;
}

}  // namespace

CardsFoundScene::CollectingCardType CardsFoundScene::TypeOf(const Card& card) {
    // Ownership is tested first: a card the user does not have is New even when IsHighBetSize is
    // set.
    if (!card.UserCard) {
        return CollectingCardType::New;
    }
    return card.IsHighBetSize ? CollectingCardType::BetSize : CollectingCardType::Duplicated;
}

std::vector<Card> CardsFoundScene::SortCards(const std::vector<Card>& cards) {
    std::vector<Card> sorted = cards;
    // The groups follow the numeric values of CollectingCardType, so reordering that enum changes
    // which cards get the first slots. The stable sort keeps the incoming order inside a group.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Card& a, const Card& b) {
        return static_cast<int>(TypeOf(a)) < static_cast<int>(TypeOf(b));
    });
    return sorted;
}

double CardsFoundScene::TimePerCard(std::size_t cards) {
    constexpr double perCard = 0.2;
    constexpr double most = 2.0;
    // The total is capped at 2 seconds: 5 cards take 0.2 each, while 20 cards would need 4.0 and
    // so get 0.1 each. Zero cards take the uncapped branch, which avoids a division by zero.
    return perCard * static_cast<double>(cards) > most ? most / static_cast<double>(cards)
                                                       : perCard;
}

CardsFoundScene* CardsFoundScene::Current() {
    return CurrentScene<CardsFoundScene>().Get();
}

void CardsFoundScene::Initialize(const core::scenes::SceneParameter& parameter) {
    CurrentScene<CardsFoundScene>() = Ref<CardsFoundScene>(this);
    auto* feature = Feature::Instance();
    if (feature) {
        const Ref<CardsFoundScene> self(this);
        _updated = feature->Updated.SubscribeScoped([self](Feature& updated) {
            if (auto* scene = self.Get()) {
                scene->FeatureUpdated(updated);
            }
        });
        // The subscription reports only later updates, so the present state is applied once by
        // hand.
        FeatureUpdated(*feature);
    }
    // Slots must exist before PlaceCards, which would otherwise treat each card as a spare.
    // Without a feature only the premium slots are built.
    BuildSlots(feature ? feature->MaxCollectableCards() : 0);
    if (const auto* cards = parameter.Find("cards")) {
        if (const auto* list = std::any_cast<std::vector<Card>>(cards)) {
            PlaceCards(*list);
        }
    }
    if (auto* button = collectButton.Get()) {
        button->SetActive(false);
    }
    StartRoutine(RevealCardsRoutine());
}

void CardsFoundScene::FeatureUpdated(Feature& feature) {
    const auto& extension = feature.CardExtensionData();
    const bool active = extension && extension->Active;
    if (active) {
        // Locks are only taken away here; an update with an inactive rent does not bring them
        // back.
        for (const auto& slot : premiumCardSlots) {
            if (auto* locked = slot ? slot->Find("Locked") : nullptr) {
                locked->SetActive(false);
            }
        }
    }
    auto* divider = dividerText.Get();
    if (!divider) {
        return;
    }
    if (active) {
        divider->SetTranslationSlug("symbols.card_sold_unlocked");
        return;
    }
    // Integer division drops the part day: a count of 172800 gives 2 and the days slug, 100000
    // gives 1 and the day slug. A missing rent gives 0, which also takes the day slug.
    const auto days = extension ? extension->LifeTime().count() / 86400 : 0;
    divider->SetTranslationSlug(days > 1 ? "symbols.card_unlock_card_days"
                                         : "symbols.card_unlock_card_day");
    divider->AddReplacement("days", std::to_string(days));
}

void CardsFoundScene::BuildSlots(int standardSlots) {
    _slots.clear();
    if (auto* holder = standardSlotsHolder.Get()) {
        for (int i = 0; i < standardSlots; ++i) {
            Object& slot = content::AddRect(*holder, "Slot " + std::to_string(i + 1),
                                            (i - 2) * 130.0, 0, 120, 170);
            slot.SetActive(i < 5);
            _slots.emplace_back(&slot);
        }
    }
    for (const auto& slot : premiumCardSlots) {
        // Unset premium references are left out here because PlaceCards dereferences its slots
        // without a check.
        if (slot) {
            _slots.push_back(slot);
        }
    }
}

void CardsFoundScene::PlaceCards(const std::vector<Card>& cards) {
    // Without a prefab the laid text stays empty too, and CardsFoundLine then writes nothing.
    if (!cardPrefab) {
        return;
    }
    std::string described;
    std::size_t index = 0;
    for (const auto& card : SortCards(cards)) {
        // The text is extended before the slot check, so it also names cards that found no slot.
        described += (described.empty() ? "" : ", ") + Described(card);
        if (index >= _slots.size()) {
            // No slot left: made under the popup so that it goes with it, never shown.
            CollectingCard& spare = cardPrefab(GetObject());
            spare.SetCardData(card);
            spare.GetObject().SetActive(false);
            continue;
        }
        Object& slot = *_slots[index++];
        slot.SetActive(true);
        if (auto* placeholder = slot.Find("Placeholder")) {
            placeholder->SetActive(false);
        }
        CollectingCard& view = cardPrefab(slot);
        view.SetCardData(card);
        if (auto* pivot = view.pivot.Get()) {
            pivot->GetTransform().SetLocalScale({0.55, 0.55, 0.55});
            // The half turn is the starting pose that RevealCardsRoutine later rotates away from;
            // the pivot is turned, not the card object itself.
            pivot->GetTransform().SetLocalEulerAngles({0, 180, 0});
        }
        // Spares are not added, so neither the reveal timing nor the collect animation counts
        // them.
        _placed.emplace_back(&view);
    }
    // One new card and a quick win on 5 standard and 3 premium slots read "Cards found: new
    // <slug>, quick win | 8 slots"; locked premium slots are counted as well.
    _laidText = "Cards found: " + (described.empty() ? std::string("none") : described) + " | " +
                std::to_string(_slots.size()) + " slots";
}

platform::engine::Routine CardsFoundScene::RevealCardsRoutine() {
    co_await platform::engine::WaitForSeconds{0.2};
    // With 5 cards the pauses are 0.2 + 5 x 0.1 + 0.4 + 5 x 0.1, so the button comes after about
    // 1.6 seconds; with no cards it comes after 0.6.
    const double perCard = TimePerCard(_placed.size());
    // The cards already rest on their slots: dealing them out is only the wait.
    for (std::size_t i = 0; i < _placed.size(); ++i) {
        co_await platform::engine::WaitForSeconds{perCard / 2};
    }
    co_await platform::engine::WaitForSeconds{0.4};
    for (const auto& card : _placed) {
        if (auto* view = card.Get(); view && view->pivot) {
            auto& pivot = view->pivot->GetTransform();
            platform::tween::Rotate(pivot, {0, 360, 0}, 0.3,
                                    platform::tween::RotateMode::Beyond360);
            platform::tween::PunchScale(pivot, {0.1, 0.1, 0.1}, 0.3, 10, 1);
        }
        // The pause is shorter than the 0.3 second turn, so neighbouring cards overlap in a wave.
        // It is also kept for a card that is gone.
        co_await platform::engine::WaitForSeconds{perCard / 2};
    }
    _revealed = true;
    if (auto* button = collectButton.Get()) {
        button->SetActive(true);
    }
}

void CardsFoundScene::Collect() {
    // The flag stays set, so repeated taps send a single collect request.
    if (_collecting) {
        return;
    }
    _collecting = true;
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> CardsFoundScene::CollectAsync() {
    const Ref<CardsFoundScene> self(this);
    try {
        std::vector<platform::engine::Task<void>> parts;
        parts.push_back(AnimateCollect());
        parts.push_back(HideRentedSlots());
        // The lambda captures nothing, so its coroutine needs nothing from the lambda object,
        // which is gone after this statement. The request made inside the co_await expression
        // lives until the answer is in.
        parts.push_back([]() -> platform::engine::Task<void> {
            co_await std::make_shared<CardsCollectRequest>()->RequestAsync();
        }());
        co_await platform::engine::WhenAll(std::move(parts));
    } catch (const std::exception& e) {
        // A failed part is logged and execution goes on, so the popup closes even when the collect
        // request throws.
        foundation::Log::Error(std::string("CardsFoundScene Collect exception: ") + e.what(),
                               LogChannelName);
    }
    // The popup can be destroyed during the wait, so members are touched only through the checked
    // Ref.
    if (self) {
        self->_collected = true;
        self->CloseScene();
    }
}

platform::engine::Task<void> CardsFoundScene::AnimateCollect() {
    const Ref<CardsFoundScene> self(this);
    std::vector<Ref<CollectingCard>> intoBook;
    std::vector<Ref<CollectingCard>> intoBar;
    std::int64_t betterBet = 0;
    bool hasBetter = false;
    // Going through the types in this order puts new cards ahead of better-bet ones. The type test
    // keeps quick wins out of the book; they join the bar list below.
    for (const auto type : {CollectingCardType::New, CollectingCardType::BetSize}) {
        for (const auto& card : _placed) {
            const auto& data = card->CardData();
            if (data.Type == Card::CardType::CollectionCard && TypeOf(data) == type) {
                intoBook.push_back(card);
                if (type == CollectingCardType::BetSize) {
                    hasBetter = true;
                    // The info gets the highest of the better bets: 200 and 500 give 500, and a
                    // card without a bet size counts as 0.
                    betterBet = std::max(betterBet, data.BetSize.value_or(0));
                }
            }
        }
    }
    for (const auto& card : _placed) {
        if (TypeOf(card->CardData()) == CollectingCardType::Duplicated) {
            intoBar.push_back(card);
        }
    }
    for (const auto& card : _placed) {
        if (card->CardData().Type == Card::CardType::QuickWinCard) {
            intoBar.push_back(card);
        }
    }
    if (hasBetter && !SeenBetterBetsizeInfo()) {
        Feature::ShowBetterBetsizeInfo(betterBet);
        if (foundation::LocalStorage::IsInitialized()) {
            foundation::LocalStorage::SetPlayerPref(BetterBetsizeInfoKey, 1);
        }
    }
    for (const auto& card : intoBook) {
        // Only the pivot is moved to the new parent; the card object stays on its slot, so _placed
        // remains valid. Without a book target the cards stay where they are.
        if (auto* pivot = card->pivot.Get(); pivot && book) {
            pivot->SetParent(book.Get(), true);
            platform::tween::Move(pivot->GetTransform(), {0, 500, 0}, 1).SetEase(Ease::InOutQuad);
        }
    }
    for (const auto& card : intoBar) {
        if (auto* pivot = card->pivot.Get(); pivot && quickWin) {
            pivot->SetParent(quickWin.Get(), true);
            platform::tween::Move(pivot->GetTransform(), {0, 0, 0}, 1).SetEase(Ease::InOutQuad);
            platform::tween::Scale(pivot->GetTransform(), 0.0, 1).SetEase(Ease::InQuad);
        }
    }
    // The flights last 1 second, so this wait outlasts them before WhenAll can finish and the
    // popup closes.
    co_await platform::engine::Delay(2.0);
}

platform::engine::Task<void> CardsFoundScene::HideRentedSlots() {
    double delay = 0;
    for (const auto& slot : premiumCardSlots) {
        if (auto* object = slot.Get()) {
            platform::tween::Scale(object->GetTransform(), 0.0, 0.35)
                .SetEase(Ease::InBack)
                .SetDelay(delay);
        }
        // The delay grows for an unset slot as well. With two entries the slots start at 0 and
        // 0.15, and the offer at 0.3.
        delay += 0.15;
    }
    if (auto* offer = offerBuyCard.Get()) {
        platform::tween::Scale(offer->GetTransform(), 0.0, 0.35)
            .SetEase(Ease::InBack)
            .SetDelay(delay);
    }
    if (auto* divider = middleDivider.Get()) {
        platform::tween::Scale(divider->GetTransform(), 0.0, 0.5);
    }
    // The wait is cut to whole milliseconds and runs 1.5 seconds past the last delay, which covers
    // the 0.35 second shrink of the offer; two entries give about 1.8 seconds.
    co_await platform::engine::Delay(static_cast<double>(static_cast<int>((delay + 1.5) * 1000)) /
                                     1000.0);
}

void CardsFoundScene::OnDestroy() {
    // The subscription is dropped before the base class tears down, so no update reaches a
    // half-destroyed popup.
    _updated.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::collection::Symbols
