/*
 * Draws one offer from a shop item and builds its reward rows on demand. Initialize stores a copy
 * of the item and sets texts, button, picture, avatar and opacity; until then the detail methods
 * do nothing. ShowDetails rebuilds the rows from the stored item and swaps the info view for the
 * details, and HideDetails swaps them back.
 */
#include "features/shop/pluslayer/PurchaseBox.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/shop/pluslayer/RewardRow.h"
#include "foundation/LogChannels.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"

namespace features::shop::PlusLayer {

namespace {

using platform::engine::Object;

std::string FullChips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount, false, false, false);
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Expects a key already in lower case.
bool IsLong(const std::string& key) {
    return key == "cosmetic" || key.starts_with("dbcurrency") || key.starts_with("paymentbox");
}

void Show(Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PurchaseBox::Initialize(const PlusLayerShopItem& item, bool isBought, bool isDisabled,
                             const std::string& eventTheme) {
    _plusShopItem = item;
    if (auto* text = title.Get()) {
        text->SetReplacements("amount", FullChips(item.ChipsTotal), "", "");
    }
    // The second figure is the rest of the total: 1500 chips with 1000 chips-only leaves 500 as
    // "otherChips".
    if (auto* text = subTitle.Get()) {
        text->SetReplacements("chipsOnly", FullChips(item.ChipsOnlyTotal), "otherChips",
                              FullChips(item.ChipsTotal - item.ChipsOnlyTotal));
    }
    Show(checkmark.Get(), isBought);
    const bool buyable = !isBought && !isDisabled;
    if (auto* button = buyButton.Get()) {
        button->GetObject().SetActive(buyable);
        if (buyable) {
            button->SetBaseDataAndRetrievePrice(item.MobileUsdPrice, item.Slug, "");
        }
    }
    // Only the picture of the double offer differs; the purchase keeps the slug as received.
    const std::string picture =
        singleOffer ? item.Slug : ReplaceAll(item.Slug, "normal", "double-chips");
    _pictureAddress = "plus-layers/" + eventTheme + "/" + picture + ".png";
    if (auto* image = rewardTeaser.Get()) {
        image->LoadUrl(_pictureAddress).Forget(foundation::LogChannel::Payment);
    }
    // The first cosmetic reward feeds the avatar; without one the avatar is hidden.
    const auto cosmetic =
        std::find_if(item.Details.begin(), item.Details.end(),
                     [](const auto& reward) { return reward.Type == "Cosmetic"; });
    if (auto* avatar = avatarAnimation.Get()) {
        avatar->GetObject().SetActive(cosmetic != item.Details.end());
        if (cosmetic != item.Details.end()) {
            avatar->SetReward(core::data::RewardHelper::ToReward(*cosmetic));
        }
    }
    // Bought wins over disabled: a box with both flags set stays at full opacity.
    if (auto* group = canvasGroup.Get()) {
        group->SetAlpha(isDisabled && !isBought ? 0.5 : 1.0);
    }
}

void PurchaseBox::ShowDetails() {
    if (!_plusShopItem) {
        return;
    }
    CreateDetails();
    Show(info.Get(), false);
    Show(details.Get(), true);
}

void PurchaseBox::HideDetails() {
    if (!_plusShopItem) {
        return;
    }
    Show(info.Get(), true);
    Show(details.Get(), false);
}

void PurchaseBox::CreateDetails() {
    auto* holder = content.Get();
    if (!holder || !_plusShopItem || !rowPrefab || !rewardLongPrefab || !rewardShortPrefab) {
        return;
    }
    // Rows from an earlier opening go first, otherwise showing the details twice would list the
    // rewards twice.
    for (auto* child : holder->Children()) {
        Object::DestroyImmediate(*child);
    }
    Object* row = nullptr;
    int shortInRow = 0;
    // Short rewards fill rows in pairs, and a long one takes a row to itself. The order short,
    // short, short, long, short gives four rows: two shorts, one short, the long one, one short.
    for (const auto& reward : _plusShopItem->Details) {
        const std::string key = Lower(core::data::RewardHelper::ToReward(reward).Key());
        RewardRow* made = nullptr;
        if (IsLong(key)) {
            made = &rewardLongPrefab(rowPrefab(*holder));
            // Closes a half-filled row, so that a later short reward starts below the long one and
            // the item's order is kept.
            row = nullptr;
        } else {
            if (!row || shortInRow == 2) {
                row = &rowPrefab(*holder);
                shortInRow = 0;
            }
            made = &rewardShortPrefab(*row);
            ++shortInRow;
        }
        made->Initialize(reward);
    }
}

}  // namespace features::shop::PlusLayer
