/*
 * Fills the free-bonus card and moves it between two states, due and waiting. Initialize settles
 * the kind, draws the card once and subscribes to user updates, which lead back to UpdateUi.
 * UpdateUi writes the texts and lets the time left choose SetUncollected or SetCollected; the
 * latter starts a ticker that calls UpdateUi again when the time is up. Collect only sends the
 * request and raises the event, so the state changes through UpdateUi and not on the tap itself.
 */
#include "features/shop/shopv2/BonusShopCard.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/ShopBonus.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clock.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"
#include "ui/SetShown.h"

namespace features::shop::ShopV2 {

namespace {

using core::l10n::CoreExtensionMethods;

// Without a running localization manager the slug itself is returned, so the label shows its key
// and does not stay blank.
std::string Translated(std::string_view slug) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // The "next" texts name their time in a label of their own.
    return l10n ? l10n->GetTranslatedText(slug, core::l10n::TextReplacement("time", ""))
                : std::string(slug);
}

void SetText(const platform::engine::Ref<foundation::SkinableText>& text, std::string value) {
    if (auto* target = text.Get()) {
        target->SetText(std::move(value));
    }
}

// Used for the log text in UpdateUi. Chips is answered after the switch, so a value outside the
// enum reads "Chips" too.
const char* TypeName(BonusType type) {
    switch (type) {
        case BonusType::Jokers:
            return "Jokers";
        case BonusType::Spins:
            return "Spins";
        case BonusType::Chips:
            break;
    }
    return "Chips";
}

}  // namespace

// Looks on the collect button, because this kind's buy button is hidden. Null when collectImage is
// not set or carries no clock.
ui::Clock* BonusShopCard::BuyButtonFxClock() {
    auto* image = collectImage.Get();
    return image ? image->GetComponent<ui::Clock>() : nullptr;
}

foundation::SkinableImage* BonusShopCard::CardButtonImage() {
    auto* image = collectImage.Get();
    return image ? image->GetComponent<foundation::SkinableImage>() : nullptr;
}

void BonusShopCard::Initialize(const CardInitData& init) {
    ShopCard::Initialize(init);
    // Has to come before the first UpdateUi, which picks both the texts and the user's bonus by
    // this kind.
    _bonusType = IdentifyBonusType(_data);
    if (auto* manager = core::data::DataManager::Running()) {
        UpdateUi(manager->User());
        platform::engine::Ref<BonusShopCard> self(this);
        // The subscription is kept in _userUpdated and ends with OnDestroy. The handler holds a
        // Ref, so an update that finds the card gone does nothing.
        _userUpdated = manager->User().Updated.SubscribeScoped([self](auto& user) {
            if (auto* card = self.Get()) {
                card->UpdateUi(user);
            }
        });
    }
    if (auto* button = collectBtn.Get()) {
        platform::engine::Ref<BonusShopCard> self(this);
        button->Clicked.Subscribe([self] {
            if (auto* card = self.Get()) {
                card->Collect();
            }
        });
    }
}

// A sub-type other than Bonus is only logged and the slug still decides: such a package with
// "regular-shop-bonus-spins" gives Spins.
BonusType BonusShopCard::IdentifyBonusType(const PackData& data) {
    if (data.SubType != SubType::Bonus) {
        foundation::Log::Error(
            "Error while trying to identify bonus type: Card subtype has to be 'Bonus'!",
            LogChannelName);
    }
    if (data.ItemSlug == "regular-shop-bonus-chips") {
        return BonusType::Chips;
    }
    if (data.ItemSlug == "regular-shop-bonus-jokers") {
        return BonusType::Jokers;
    }
    if (data.ItemSlug == "regular-shop-bonus-spins") {
        return BonusType::Spins;
    }
    foundation::Log::Error("Error while trying to identify bonus type: unknown itemSlug!",
                           LogChannelName);
    return BonusType::Chips;
}

void BonusShopCard::UpdateUi(core::data::Data::UserData& user) {
    // On an inactive or disabled card nothing changes, neither texts nor state nor ticker; only a
    // later call while it is active draws it.
    if (!GetObject().ActiveInHierarchy() || !Enabled()) {
        return;
    }
    SetText(amountTxt, CoreExtensionMethods::ToChipString(_data.Amount));
    // Hidden first for every kind, and only the Spins case below shows it again when its bonus
    // names a game. A thumbnail from an earlier update therefore can't stay behind.
    ui::SetShown(slotIcon ? &slotIcon->GetObject() : nullptr, false);
    const core::data::Data::ShopBonus* bonus = &BonusOf(user);
    switch (_bonusType) {
        case BonusType::Chips:
            SetText(nextBonusTxt, Translated("shop.next_free_chips"));
            SetText(amountTypeTxt, Translated("shop.freebadge"));
            break;
        case BonusType::Jokers:
            // An amount of 1 takes the singular text, 2 or more the plural.
            SetText(amountTypeTxt, Translated(_data.Amount > 1 ? "shop.free_jokers_bonus_plural"
                                                               : "shop.free_jokers_bonus"));
            SetText(nextBonusTxt, Translated("shop.next_free_jokers"));
            break;
        case BonusType::Spins:
            SetText(amountTypeTxt, Translated("shop.free_spins_bonus"));
            SetText(nextBonusTxt, Translated("shop.next_free_spins"));
            if (const auto game = bonus->Game(); game && slotIcon) {
                slotIcon->GetObject().SetActive(true);
                slotIcon->LoadUrl(game->RoundThumbnailUrl()).Forget(LogChannelName);
            }
            break;
    }
    // An empty slug with zero time and zero amount counts as no bonus data. The texts above are
    // already written by then, but the state and a running ticker stay as they were.
    if (bonus->Slug.empty() && bonus->NextBookTime == 0 && bonus->Amount == 0) {
        foundation::Log::Error(
            std::string("Error while updating bonus card UI: bonusData must be not null - "
                        "BonusType: ") +
                TypeName(_bonusType),
            LogChannelName);
        return;
    }
    // Ends the countdown of the previous state before the new one is chosen: SetUncollected needs
    // none and SetCollected starts its own.
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, TickerId);
    if (bonus->NextBookIn().count() <= 0) {
        SetUncollected();
    } else {
        SetCollected();
    }
}

// Leaves the slot icon alone, since UpdateUi has already decided whether it shows.
void BonusShopCard::SetUncollected() {
    _collected = false;
    ui::SetShown(amountTypeTxt ? &amountTypeTxt->GetObject() : nullptr, true);
    ui::SetShown(amountTxt ? &amountTxt->GetObject() : nullptr, true);
    ui::SetShown(collectImage.Get(), true);
    if (auto* button = collectBtn.Get()) {
        button->SetDisabled(false);
    }
    ui::SetShown(next.Get(), false);
}

void BonusShopCard::SetCollected() {
    _collected = true;
    ui::SetShown(amountTypeTxt ? &amountTypeTxt->GetObject() : nullptr, false);
    ui::SetShown(amountTxt ? &amountTxt->GetObject() : nullptr, false);
    ui::SetShown(slotIcon ? &slotIcon->GetObject() : nullptr, false);
    ui::SetShown(collectImage.Get(), false);
    if (auto* button = collectBtn.Get()) {
        button->SetDisabled(true);
    }
    ui::SetShown(next.Get(), true);
    platform::engine::Ref<BonusShopCard> self(this);
    const auto tick = [self] {
        auto* card = self.Get();
        auto* manager = core::data::DataManager::Running();
        if (!card || !manager) {
            return;
        }
        // The bonus is read again from the current user on each tick, so a changed time is
        // followed without restarting the ticker.
        const auto left = card->BonusOf(manager->User()).NextBookIn();
        if (left.count() <= 0) {
            card->UpdateUi(manager->User());
            return;
        }
        SetText(card->remainingBonusTimeTxt,
                CoreExtensionMethods::Formatted(
                    std::chrono::duration_cast<CoreExtensionMethods::TimeSpan>(left)));
    };
    // The tick has no stop of its own; it relies on UpdateUi clearing TickerId, as on the tick
    // that finds no time left.
    foundation::ExtensionMethods::DelayActionWithId(*this, TickerId, tick, 1.0, -1, true);
}

// Chips is the fallback here as in IdentifyBonusType, so an unknown slug leads to the chips bonus
// in both places.
core::data::Data::ShopBonus& BonusShopCard::BonusOf(core::data::Data::UserData& user) const {
    switch (_bonusType) {
        case BonusType::Jokers:
            return user.DailyShopJokersBonus();
        case BonusType::Spins:
            return user.DailyShopSpinsBonus();
        case BonusType::Chips:
            break;
    }
    return user.DailyShopChipsBonus();
}

void BonusShopCard::Collect() {
    if (auto* button = collectBtn.Get()) {
        // Locked before the request goes out, so a second tap can't send another while the answer
        // is pending.
        button->SetInteractable(false);
    }
    auto* feature = Feature::Instance();
    if (!feature) {
        return;
    }
    platform::engine::Ref<BonusShopCard> self(this);
    feature
        ->SendCollectBonus(_data.ItemSlug,
                           [self] {
                               // The answer may come after the card is gone. The event is then not
                               // raised, as it needs the card's rectangle.
                               if (auto* card = self.Get()) {
                                   BonusCollected.Raise(
                                       card->_bonusType, card->_data.Amount,
                                       platform::ui::EnsureRect(card->GetObject()));
                               }
                           })
        .Forget(LogChannelName);
}

void BonusShopCard::OnDestroy() {
    // Released before the base class tears down, so no user update reaches a card that is partly
    // destroyed.
    _userUpdated.Reset();
    ShopCard::OnDestroy();
}

}  // namespace features::shop::ShopV2
