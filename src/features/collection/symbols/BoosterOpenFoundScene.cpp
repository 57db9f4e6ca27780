/*
 * Runs the opening of one booster pack, from the unboxing through the dealt cards to collecting
 * them. Initialize picks the path by the pack's status: a collectable pack shows its cards
 * directly, an open one sends a request while the unboxing is on screen. The answer creates the
 * cards and PackOpened reveals them, in either order; whichever comes second starts DealRoutine.
 * Collect then sends the collect request and closes the scene.
 */
#include "features/collection/symbols/BoosterOpenFoundScene.h"

#include <any>
#include <memory>
#include <utility>

#include "features/collection/symbols/CardsFoundScene.h"
#include "features/collection/symbols/CollectingCard.h"
#include "features/collection/symbols/CurrentScene.h"
#include "features/collection/symbols/SymbolsFeature.h"
#include "features/collection/symbols/SymbolsLogChannel.h"
#include "features/collection/symbols/SymbolsRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/GelvUtils.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::collection::Symbols {

namespace {

using platform::engine::Ref;

}  // namespace

// A pack of exactly FanLimit cards still gets the fan.
BoosterOpenFoundScene::Layout BoosterOpenFoundScene::LayoutFor(std::size_t cards) {
    return cards <= FanLimit ? Layout::Fan : Layout::Grid;
}

BoosterOpenFoundScene* BoosterOpenFoundScene::Current() {
    return CurrentScene<BoosterOpenFoundScene>().Get();
}

// Two cuts and five fanned cards read "Booster: 2 cut | opened | 5 cards (fan)". The card part is
// left out while the pack is unopened, even if the cards already exist.
std::string BoosterOpenFoundScene::StateText() const {
    std::string text = "Booster: " + std::to_string(_cuts) + " cut";
    if (_opened) {
        text += " | opened";
    }
    if (_opened && !_cards.empty()) {
        text += " | " + std::to_string(_cards.size()) + " cards (" +
                (_layout == Layout::Fan ? "fan" : "grid") + ")";
    }
    return text;
}

void BoosterOpenFoundScene::Initialize(const core::scenes::SceneParameter& parameter) {
    CurrentScene<BoosterOpenFoundScene>() = Ref<BoosterOpenFoundScene>(this);
    ui::SetShown(collectButton, false);
    if (const auto* value = parameter.Find("booster")) {
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so a
        // missing and a mistyped parameter both end in the error below.
        if (const auto* pack = std::any_cast<BoosterPackData>(value)) {
            _booster = *pack;
        }
    }
    if (!_booster) {
        foundation::Log::Error("Parameter 'booster' not supplied.", LogChannelName);
        CloseScene();
        return;
    }
    if (auto* headline = bookHeadline.Get()) {
        headline->LoadUrl(Feature::GetBookHeadlineUrl(_booster->BookTheme)).Forget(LogChannelName);
    }
    switch (_booster->Status) {
        case BoosterPackData::BoosterStatus::Collectable:
            // The cards must exist before PackOpened, which starts the deal only if _cards is not
            // empty.
            CreateCards();
            PackOpened();
            break;
        case BoosterPackData::BoosterStatus::Open:
            OpenBoosterAsync().Forget(LogChannelName);
            break;
        case BoosterPackData::BoosterStatus::Collected:
            break;
    }
}

platform::engine::Task<void> BoosterOpenFoundScene::OpenBoosterAsync() {
    const Ref<BoosterOpenFoundScene> self(this);
    const bool green = _booster->BookSlug == "x-mas2";
    ui::SetShown(boosterPackGreenUnboxing, green);
    ui::SetShown(boosterPackUnboxing, !green);
    ui::SetShown(boosterUnboxing, true);
    ui::SetShown(cardStack, false);
    // Copied before the wait, so the log line below does not need the scene's pack.
    const auto id = _booster->Id;
    const auto answer = co_await std::make_shared<BoosterOpenRequest>(id)->RequestAsync();
    if (!self) {
        co_return;
    }
    const auto* feature = Feature::Instance();
    const auto& current = feature ? feature->BoosterPackCurrent() : std::nullopt;
    // The answer only tells whether the request succeeded; the cards come from the feature's
    // current pack. A pack without cards counts as a failure and closes the scene.
    if (!answer || !current || !current->Cards || current->Cards->empty()) {
        foundation::Log::Error("Booster pack " + std::to_string(id) + " could not be opened.",
                               LogChannelName);
        self->CloseScene();
        co_return;
    }
    self->_booster = *current;
    self->CreateCards();
    // True when the pack was opened before the answer came: PackOpened found no cards then, so the
    // deal starts here. Otherwise PackOpened starts it later.
    if (self->_opened) {
        self->StartRoutine(self->DealRoutine());
    }
}

void BoosterOpenFoundScene::CreateCards() {
    if (!_booster || !_booster->Cards || !cardPrefab) {
        return;
    }
    const auto cards = CardsFoundScene::SortCards(*_booster->Cards);
    _layout = LayoutFor(cards.size());
    auto* parent = (_layout == Layout::Fan ? cardFan : cardGrid).Get();
    if (!parent) {
        return;
    }
    const foundation::GelvUtils::FanProperties fan({0, 0, -10}, {0, -50, 0}, {0, 0, 0});
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        auto& card = cardPrefab(*parent);
        card.SetCardData(cards[static_cast<std::size_t>(i)]);
        if (auto* pivot = card.pivot.Get()) {
            const double scale = _layout == Layout::Fan ? 0.7 : 0.55;
            pivot->GetTransform().SetLocalScale({scale, scale, scale});
            if (_layout == Layout::Fan) {
                foundation::GelvUtils::FanTransform(pivot->GetTransform(), i, count, fan);
            }
        }
        // Cards are made inactive and stay hidden until DealRoutine reaches them.
        card.GetObject().SetActive(false);
        _cards.emplace_back(&card);
    }
}

void BoosterOpenFoundScene::PackCut() {
    ++_cuts;
}

void BoosterOpenFoundScene::PackOpened() {
    if (_opened) {
        return;
    }
    _opened = true;
    if (auto* unboxing = boosterUnboxing.Get()) {
        if (auto* group = unboxing->GetComponent<platform::ui::CanvasGroup>()) {
            // The fade holds a Ref because the group may be gone before its 0.5 s are over.
            const Ref<platform::ui::CanvasGroup> fading(group);
            platform::tween::Tweens::Float(group->Alpha(), 0, 0.5, [fading](double alpha) {
                if (auto* target = fading.Get()) {
                    target->SetAlpha(alpha);
                }
            });
        }
        StartRoutine(HideUnboxingRoutine());
    }
    if (auto* stack = cardStack.Get()) {
        stack->SetActive(true);
        platform::tween::Move(stack->GetTransform(), {0, -100, 0}, 0.3).SetRelative(true);
    }
    if (!_cards.empty()) {
        StartRoutine(DealRoutine());
    }
}

// The wait of 2 s outlasts the 0.5 s fade, so the unboxing is already transparent when it is
// hidden.
platform::engine::Routine BoosterOpenFoundScene::HideUnboxingRoutine() {
    co_await platform::engine::WaitForSeconds{2};
    ui::SetShown(boosterUnboxing, false);
}

platform::engine::Routine BoosterOpenFoundScene::DealRoutine() {
    if (_dealt) {
        co_return;
    }
    // Marks the deal as started before the first wait, so a second call cannot deal the cards
    // again.
    _dealt = true;
    co_await platform::engine::WaitForSeconds{0.3};
    const double perCard = CardsFoundScene::TimePerCard(_cards.size());
    // Deals from the last card to the first: three cards appear as 2, 1, 0. The iterators live
    // across the waits, so nothing may be added to _cards while this runs. The wait also follows
    // the last card, so the collect button comes after 0.3 s plus one perCard for each card.
    for (auto it = _cards.rbegin(); it != _cards.rend(); ++it) {
        if (auto* card = it->Get()) {
            card->GetObject().SetActive(true);
            if (auto* pivot = card->pivot.Get()) {
                platform::tween::Rotate(pivot->GetTransform(), {0, 360, 0}, 0.3,
                                        platform::tween::RotateMode::Beyond360);
            }
        }
        co_await platform::engine::WaitForSeconds{perCard};
    }
    ui::SetShown(collectButton, true);
}

void BoosterOpenFoundScene::Collect() {
    if (_collecting || !_booster) {
        return;
    }
    // Set before the coroutine starts, so a second click sends no second request.
    _collecting = true;
    CollectAsync().Forget(LogChannelName);
}

platform::engine::Task<void> BoosterOpenFoundScene::CollectAsync() {
    const Ref<BoosterOpenFoundScene> self(this);
    ui::SetShown(collectButton, false);
    for (const auto& made : _cards) {
        if (auto* card = made.Get()) {
            platform::tween::Scale(card->GetObject().GetTransform(), 0.0, 0.5)
                .SetEase(platform::tween::Ease::InBack);
        }
    }
    std::vector<platform::engine::Task<void>> parts;
    // The id is a parameter and not a capture: parameters are copied into the coroutine, while
    // captures would die with this temporary lambda during the wait.
    parts.push_back([](std::int32_t id) -> platform::engine::Task<void> {
        co_await std::make_shared<BoosterCollectRequest>(id)->RequestAsync();
    }(_booster->Id));
    parts.push_back(platform::engine::Delay(0.6));
    // Waits for the slower part: a request of 0.2 s closes the scene after 0.6 s, when the 0.5 s
    // shrinking is done, and one of 2 s closes it after 2 s.
    co_await platform::engine::WhenAll(std::move(parts));
    if (!self) {
        co_return;
    }
    self->_collected = true;
    self->CloseScene();
}

}  // namespace features::collection::Symbols
