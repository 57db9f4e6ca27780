/*
 * Reports what the shop shows as lines of text, from two kinds of sources. Static events of the
 * scene, side menu and sale banner are subscribed for the object's whole life, while Update
 * follows the current Feature instance and polls the shop button and coupon popup. The polled
 * texts pass through change trackers, so an unchanged state is not written again on each Update.
 * The helpers above the class methods turn cards, sales and categories into text and treat an
 * empty string as nothing to show.
 */
#include "features/shop/shopv2/ShopV2Line.h"

#include "features/shop/shopv2/BonusShopCard.h"
#include "features/shop/shopv2/SaleInfo.h"
#include "features/shop/shopv2/ShopSideMenu.h"
#include "features/shop/shopv2/ShopSideMenuButton.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "core/payment/StoreHelper.h"
#include "features/shop/shopv2/RedeemCouponScene.h"
#include "features/shop/shopv2/ShopButton.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopScene.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/BuyButton.h"
#include "ui/player/FirstInScenes.h"

namespace features::shop::ShopV2 {

namespace {

// Live components can belong to hidden objects, so those inactive in the hierarchy are passed
// over; the result is null when none is active.
template <class T>
T* FirstActive() {
    return ui::player::FirstInScenes(
        T::Live(), [](const T& component) { return component.GetObject().ActiveInHierarchy(); });
}

// Takes the feature by non-const reference because reading the sales also erases the expired ones.
// A sale that ran out since the last heartbeat is therefore not listed.
std::string SaleText(Feature& feature) {
    const auto& sales = feature.ActivePaymentMultipliers();
    if (sales.empty()) {
        return "none";
    }
    std::string text;
    for (const auto& [style, multiplier] : sales) {
        text += (text.empty() ? "" : ", ") + std::string(ToLowerString(style)) + " x" +
                core::data::RewardHelper::MultiplierText(multiplier.Value);
    }
    return text;
}

// These names are for output and differ from the texts that Feature::OpenShop accepts: Joker is
// "jokers" here but "joker" there. FreeSpins and None share the name "spins".
const char* LineName(ShopCategory category) {
    switch (category) {
        case ShopCategory::HotDeals:
            return "hotdeals";
        case ShopCategory::Chips:
            return "chips";
        case ShopCategory::Joker:
            return "jokers";
        case ShopCategory::Spins:
        case ShopCategory::FreeSpins:
        case ShopCategory::None:
            break;
    }
    return "spins";
}

// A missing label and a hidden one both give an empty string, so callers need no null test and
// leave the part out.
std::string Shown(const foundation::SkinableText* text) {
    return text && text->GetObject().ActiveInHierarchy() ? text->PlainText() : std::string();
}

// "Bonus chips 25 000 (free)", or with the countdown: "Bonus jokers (next in 01:29)".
std::string BonusText(const BonusShopCard& card) {
    // Indexed by the card's type, so the order must match that enum, and a new type needs its name
    // here first.
    static constexpr const char* Names[] = {"Bonus chips", "Bonus jokers", "Bonus spins"};
    std::string text = Names[static_cast<int>(card.Type())];
    if (!card.IsCollected()) {
        return text + " " + Shown(card.amountTxt.Get()) + " (free)";
    }
    return text + " (next in " + Shown(card.remainingBonusTimeTxt.Get()) + ")";
}

// The bonus test comes first because a bonus card is also a ShopCard and would otherwise get the
// general text. A card that no longer exists gives an empty string.
std::string CardText(const BuiltCard& built) {
    const auto* card = built.card.Get();
    if (!card) {
        return {};
    }
    if (const auto* bonus = dynamic_cast<const BonusShopCard*>(card)) {
        return BonusText(*bonus);
    }
    if (built.kind == CardKind::Emitter) {
        return "Emitter " + card->Data().Id;
    }
    // Each part is optional. Title "Hot", amount "500" and price "4.99" give "Hot 500 (4.99)";
    // without a title it is "500 (4.99)", and without a price the brackets go too.
    std::string text = Shown(card->cardTitleTxt.Get());
    const std::string amount = Shown(card->amountTxt.Get());
    if (!amount.empty()) {
        text += (text.empty() ? "" : " ") + amount;
    }
    const auto* buy = card->buyButton.Get();
    const std::string price = buy ? Shown(buy->prizeLabel) : std::string();
    return price.empty() ? text : text + " (" + price + ")";
}

}  // namespace

// The handlers capture this, so their subscriptions are kept in members and end with the object.
// These events are static and need no Feature instance, unlike those in Follow.
ShopV2Line::ShopV2Line(ui::player::Write write) : PlayerLine(std::move(write)) {
    _built = ShopScene::Built.SubscribeScoped([this](ShopScene& scene) { WriteBuild(scene); });
    _categorySelected =
        ShopSideMenu::ButtonSelected.SubscribeScoped([this](const ShopSideMenuButton& button) {
            WriteLine("Shop category: " + std::string(LineName(button.TargetCategory())));
        });
    _saleShown = SaleInfo::Shown.SubscribeScoped([this](const ShopSideMenuButton& button) {
        WriteLine("Sale banner: " + std::string(LineName(button.TargetCategory())) + " " +
                  button.Multiplier());
    });
}

// Writes one line per category, even for a category without cards, whose line ends after the
// colon.
void ShopV2Line::WriteBuild(const ShopScene& scene) {
    for (const auto& [category, built] : scene.AllCategories()) {
        std::string cards;
        for (const auto& card : built.cards) {
            cards += (cards.empty() ? "" : ", ") + CardText(card);
        }
        WriteLine("Shop | " + std::string(LineName(category)) + ": " + cards);
    }
}

void ShopV2Line::Update() {
    auto* feature = Feature::Instance();
    // Runs only when the instance changes, including to or from null. The old subscriptions are
    // released before the new feature is followed, so no line is written twice for one event.
    if (feature != _followed) {
        _dataLoaded.Reset();
        _pricesLoaded.Reset();
        _followed = feature;
        if (feature) {
            Follow(*feature);
        }
    }
    UpdateButton();
    UpdateCoupon();
}

// Both events write the same summary. ShopDataLoaded comes before the products are requested, so a
// load can give "prices 0/11" first and "prices 11/11" once the products are in.
void ShopV2Line::Follow(Feature& feature) {
    _dataLoaded = feature.ShopDataLoaded.SubscribeScoped([this](const auto&) {
        if (_followed) {
            WriteShopData(*_followed);
        }
    });
    _pricesLoaded = feature.PricePointsLoaded.SubscribeScoped([this](const auto&) {
        if (_followed) {
            WriteShopData(*_followed);
        }
    });
}

// Items and price points can differ: 2 hot deals, 6 chips, 3 jokers and 1 spins pack make 12
// items, but if one has no tier the prices are counted out of 11. A tier used by two items counts
// twice on both sides of the slash.
void ShopV2Line::WriteShopData(Feature& feature) {
    const auto& data = feature.Data();
    if (!data) {
        return;
    }
    const std::size_t items =
        data->HotDeals.size() + data->Chips.size() + data->Jokers.size() + data->Spins.size();
    const auto pricePoints = Feature::GetPricePoints(*data);
    std::size_t priced = 0;
    auto* payment = core::payment::PaymentManager::Current();
    for (const auto& [tier, isOffer] : pricePoints) {
        // Without a payment manager no product can be looked up, so the count stays 0 and the line
        // is still written.
        if (payment &&
            payment->GetProduct(core::payment::StoreHelper::GetProductIdentifier(tier, isOffer))) {
            ++priced;
        }
    }
    WriteLine("Shop data: " + std::to_string(items) + " items | prices " + std::to_string(priced) +
              "/" + std::to_string(pricePoints.size()) + " | sale " + SaleText(feature));
}

void ShopV2Line::UpdateButton() {
    const auto* button = FirstActive<ShopButton>();
    if (!button) {
        // Forgets the last look while no button is active, so a button that returns with the same
        // look is written again.
        _lastButton.Clear();
        return;
    }
    if (_lastButton.Changed(button->Look())) {
        WriteLine("Shop button: " + button->Look());
    }
}

void ShopV2Line::UpdateCoupon() {
    const auto* popup = FirstActive<RedeemCouponScene>();
    // An empty outcome resets the tracker just as a closed popup does, so the same outcome is
    // reported again after a further attempt that cleared it in between.
    if (!popup || popup->Outcome().empty()) {
        _lastCoupon.Clear();
        return;
    }
    if (_lastCoupon.Changed(popup->Outcome())) {
        WriteLine("Coupon: " + popup->Outcome());
    }
}

}  // namespace features::shop::ShopV2
