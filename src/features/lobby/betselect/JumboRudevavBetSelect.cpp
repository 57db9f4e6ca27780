/*
 * Chooses between the buy view and the bets from a copy of the session's jumbo data, and keeps the
 * price text and the view current while the popup lives. SetBetSizes is the entry: it takes the
 * copy, writes a first text, subscribes to the feature, starts the price load and then picks the
 * view. Price answers arrive through callbacks that store the text and run WriteBuyText again,
 * while a failure goes through OnPriceFailed back to LoadPrice. The callbacks check a Ref first,
 * because the popup may be gone when they run.
 */
#include "features/lobby/betselect/JumboRudevavBetSelect.h"

#include <string>

#include "core/data/Game.h"
#include "features/lobby/betselect/BetSelectLogChannel.h"
#include "features/lobby/jumborudevav/JumboRudevavFeature.h"
#include "foundation/Action.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

namespace features::lobby {

namespace {

using Feature = JumboRudevav::Feature;
constexpr std::string_view JumboRudevavBetSelectLogTag = features::lobby::BetSelectLogChannel;
constexpr std::string_view PriceRetryId = "jumbo-price";

}  // namespace

void JumboRudevavBetSelect::SetBetSizes() {
    FillBetOptions();
    const auto& session = SessionData();
    // Without a session or rudevavs the record stays as it was, empty at first, which leads to the
    // buy view below.
    if (session && !session->Rudevavs.empty()) {
        _jumboData = session->Rudevavs.front().Jumbo;
    }
    // Written before the price load starts, so the spins already show beside the pending price.
    WriteBuyText();

    const platform::engine::Ref<JumboRudevavBetSelect> self(this);
    if (auto* feature = Feature::Instance()) {
        _changed = feature->JumboRudevavChanged.SubscribeScoped([self](const JumboData& data) {
            if (auto* select = self.Get()) {
                select->OnJumboRudevavChanged(data);
            }
        });
    }
    LoadPrice();

    // Either condition is enough for the bets: a record that is not activated but has 3 spins left
    // skips this branch, one with 0 left enters it.
    if (!_jumboData || (!_jumboData->Activated && _jumboData->RemainingSpins <= 0)) {
        if (continueButton) {
            _continueClicked = continueButton->Clicked.SubscribeScoped([self] {
                if (auto* select = self.Get()) {
                    select->OnSelectBet(0);
                }
            });
        }
        ShowViews(false);
        return;
    }
    ShowViews(true);
}

void JumboRudevavBetSelect::WriteBuyText() {
    if (!buySpinsText) {
        return;
    }
    // A missing record or config gives 0 spins, so the text's placeholders are still replaced.
    const std::int32_t spins = _jumboData && _jumboData->Config ? _jumboData->Config->Spins : 0;
    buySpinsText->SetReplacements("spins", std::to_string(spins), "money", _priceText);
}

void JumboRudevavBetSelect::LoadPrice() {
    const auto* shopItem = _jumboData && _jumboData->Config && _jumboData->Config->ShopItem
                               ? &*_jumboData->Config->ShopItem
                               : nullptr;
    if (!shopItem) {
        foundation::Log::Warning("Jumbo bet select of " +
                                     (Game() ? Game()->Slug() : std::string("no game")) +
                                     ": no shop item, no price to show",
                                 JumboRudevavBetSelectLogTag);
        return;
    }
    // Counts loads started, not prices received: one failure and its retry make 2. A record
    // without a shop item returns above and is not counted.
    ++_priceLoads;
    const platform::engine::Ref<JumboRudevavBetSelect> self(this);
    Feature::LoadPrice(
        shopItem->MobileUsdPrice,
        [self](const std::string& priceText) {
            if (auto* select = self.Get()) {
                select->_priceText = priceText;
                select->WriteBuyText();
            }
        },
        [self] {
            if (auto* select = self.Get()) {
                select->OnPriceFailed();
            }
        });
}

void JumboRudevavBetSelect::OnPriceFailed() {
    // Each failure books one more try, so the number of tries has no limit.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, PriceRetryId, foundation::Action(this, &JumboRudevavBetSelect::LoadPrice),
        PriceRetrySeconds);
}

void JumboRudevavBetSelect::OnJumboRudevavChanged(const JumboData& data) {
    // This only ever switches towards the bets; an update that is not activated or belongs to
    // another game leaves the views alone.
    if (data.Activated && Game() && data.GameSlug == Game()->Slug()) {
        ShowViews(true);
    }
}

void JumboRudevavBetSelect::BuySpins() {
    const std::string slug = Game() ? Game()->Slug() : std::string();
    if (!_jumboData) {
        foundation::Log::Error("Jumbo Data missing! Can't purchase jumbo-rudevav spins for " + slug,
                               JumboRudevavBetSelectLogTag);
        return;
    }
    auto* feature = Feature::Instance();
    if (!feature) {
        foundation::Log::Warning("No jumbo rudevav feature to buy spins for " + slug,
                                 JumboRudevavBetSelectLogTag);
        return;
    }
    // Nothing here waits for the purchase or changes the view; the switch comes through
    // OnJumboRudevavChanged.
    feature->BuySpinsAsync(*_jumboData).Forget(JumboRudevavBetSelectLogTag);
}

void JumboRudevavBetSelect::ShowViews(bool active) {
    _activeShown = active;
    if (buyView) {
        buyView->SetActive(!active);
    }
    if (activeView) {
        activeView->SetActive(active);
    }
}

void JumboRudevavBetSelect::OnDestroy() {
    _changed.Reset();
    _continueClicked.Reset();
    RudevavBetSelect::OnDestroy();
}

}  // namespace features::lobby
