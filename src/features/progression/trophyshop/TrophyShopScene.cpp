/*
 * Runs the trophy shop overlay from the item request to the purchases made in it. Initialize sends
 * the request, and its answer reaches Launch, which stores the items, builds a card for each and
 * starts the countdown. The cards report back through two events: one turns back other open buy
 * sides, the other writes the new stock into the stored items and then refreshes the cards from
 * them. The callbacks hold a Ref instead of the bare pointer and check it before use, because an
 * answer can outlive the scene.
 */
#include "features/progression/trophyshop/TrophyShopScene.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopItem.h"
#include "features/progression/trophyshop/TrophyShopLogChannel.h"
#include "features/progression/trophyshop/TrophyShopRequests.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace features::progression::TrophyShop {

namespace {

using platform::engine::WaitForSeconds;

std::string Translate(const std::string& slug,
                      const std::optional<core::l10n::TextReplacement>& repl = std::nullopt) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running localization manager the slug itself becomes the text.
    return l10n ? l10n->GetTranslatedText(slug, repl) : slug;
}

std::string BalanceText(std::int64_t trophies) {
    return core::l10n::CoreExtensionMethods::ToChipString(trophies) + " " +
           foundation::TextIcons::Trophy();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a signed char yields for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Splits the time into whole days and a clock for the remainder. For 183845 seconds, days is 2 and
// rest is 11045, giving the day part " 2 " plus the plural word and the clock " 03:04:05". Under
// one day the day part stays empty and only the clock carries the time.
std::string TrophyShopScene::CountdownText(std::int64_t secondsLeft) {
    const std::int64_t days = secondsLeft / 86400;
    std::string dayPart;
    if (days >= 2) {
        dayPart = " " + std::to_string(days) + " " + Translate("events.days");
    } else if (days == 1) {
        dayPart = " 1 " + Translate("events.day");
    }
    const std::int64_t rest = secondsLeft % 86400;
    char clock[32];
    std::snprintf(clock, sizeof clock, " %02lld:%02lld:%02lld", static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest % 3600 / 60), static_cast<long long>(rest % 60));
    return Translate("premiumshop.shop_refresh", core::l10n::TextReplacement("timeleft", dayPart)) +
           clock;
}

std::int64_t TrophyShopScene::SecondsLeft(std::int64_t compositionEndMs) {
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    // The end is cut to whole seconds before subtracting: an end of 90500 ms at server time 60
    // leaves 30.
    return compositionEndMs / 1000 - now;
}

void TrophyShopScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _cards.clear();
    if (const auto* goTo = parameter.Find("goto")) {
        // Lower-cased because GoTo compares slugs exactly; a parameter without a text value
        // becomes empty, which GoTo treats as no target.
        _goTo = Lower(foundation::SceneParameter::ValueText(*goTo).value_or(std::string()));
    }
    auto* shop = Feature::Instance();
    if (shop) {
        // Nothing waits for this answer: Launch uses whatever balance the feature holds when the
        // items arrive.
        shop->RequestWallet();
    }
    const platform::engine::Ref<TrophyShopScene> self(this);
    std::make_shared<GetItemsRequest>()->Request(
        [self](const std::shared_ptr<GetItemsResponse>& answer) {
            if (auto* scene = self.Get(); scene && answer) {
                scene->Launch(*answer);
            }
        });
}

void TrophyShopScene::Launch(GetItemsResponse items) {
    // Stored before the cards are built, since the loop, the countdown and later purchases all
    // work on this member.
    _items = std::move(items);
    const auto* shop = Feature::Instance();
    const std::int64_t balance = shop ? shop->Wallet() : 0;
    if (userTrophyAmount) {
        userTrophyAmount->SetText(BalanceText(balance));
    }
    if (list && cardTemplate) {
        int index = 0;
        for (const auto& info : _items->Items) {
            auto& card = cardTemplate(*list, index++);
            card.Initialize(balance, info);
            const platform::engine::Ref<TrophyShopScene> self(this);
            card.BuyConfirmationScreenActivated.Subscribe([self](TrophyShopItem& opened) {
                if (auto* scene = self.Get()) {
                    scene->OnBuyConfirmationScreenActivated(opened);
                }
            });
            card.OnBuyItem.Subscribe([self](const BuyItemResponse& response) {
                if (auto* scene = self.Get()) {
                    scene->OnBuyItem(response);
                }
            });
            // Plain pointers in item order; the cards themselves are created by cardTemplate under
            // the list object.
            _cards.push_back(&card);
        }
    }
    if (loader) {
        loader->SetActive(false);
    }
    GoTo(_goTo);
    StartRoutine(Countdown());
}

TrophyShopItem* TrophyShopScene::GoTo(const std::string& slug) {
    if (slug.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(_cards.begin(), _cards.end(),
                                    [&slug](auto* card) { return card->ItemSlug() == slug; });
    if (found == _cards.end()) {
        foundation::Log::Print("Item with slug '" + slug + "' was not found in the list.",
                               LogChannelName);
        return nullptr;
    }
    return *found;
}

void TrophyShopScene::RefreshCountdown() {
    if (remainingTimeText && _items) {
        remainingTimeText->SetText(CountdownText(SecondsLeft(_items->RemainingTime)));
    }
}

platform::engine::Routine TrophyShopScene::Countdown() {
    while (true) {
        // Refreshing before the wait fills the label at once instead of a second after launch.
        RefreshCountdown();
        co_await WaitForSeconds{1.0};
    }
}

void TrophyShopScene::OnBuyConfirmationScreenActivated(TrophyShopItem& opened) {
    for (auto* card : _cards) {
        // The card that raised the event is skipped, otherwise its own buy side would be cancelled
        // as it opens.
        if (card != &opened && card->ShownSide() == TrophyShopItem::Side::Buy) {
            card->CancelBuy();
        }
    }
}

void TrophyShopScene::OnBuyItem(const BuyItemResponse& response) {
    if (!_items) {
        return;
    }
    auto& items = _items->Items;
    const auto bought = std::find_if(items.begin(), items.end(),
                                     [&response](const Info& i) { return i.Id == response.Id; });
    // An id that is not in the list ends the method before the label, the wallet or a card
    // changes.
    if (bought == items.end()) {
        return;
    }
    // The answer carries the new total, so it replaces the old count instead of being added to it.
    // This has to precede the loop below, which hands each card its stored item.
    bought->AmountBought = response.NewAmountBought;
    if (userTrophyAmount) {
        userTrophyAmount->SetText(BalanceText(response.NewTrophyAmount));
    }
    if (auto* shop = Feature::Instance()) {
        shop->SetWallet(response.NewTrophyAmount);
    }
    for (auto* card : _cards) {
        const auto info = std::find_if(items.begin(), items.end(),
                                       [card](const Info& i) { return i.Id == card->ItemId(); });
        if (info != items.end()) {
            // Cards that were not bought are refreshed too, because the lower balance concerns
            // them as well; the last argument is true just for the bought item.
            card->Refresh(response.NewTrophyAmount, *info, info->Id == response.Id);
        }
    }
}

}  // namespace features::progression::TrophyShop
