/*
 * Shows one offer and, on demand, its rewards in rows. Initialize keeps a copy of the item and
 * sets every part that the scene has assigned, skipping null ones. ShowDetails later builds the
 * rows from that copy, so before Initialize it swaps the panels but creates no rows.
 */
#include "features/calendars/pluscalendar/PurchaseBox.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/data/RewardHelper.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/RewardRow.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"
#include "ui/SetShown.h"

namespace features::calendars::PlusCalendar {

namespace {

using platform::engine::Object;

std::string Chips(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower has undefined behaviour for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Expects a lower-case key. "cosmetic" must match exactly, while the other two match as prefixes,
// so "dbcurrency" with any suffix is wide too.
bool IsWide(const std::string& key) {
    return key == "cosmetic" || key.starts_with("dbcurrency") || key.starts_with("paymentbox");
}

// A single offer ignores the index: (true, 2, 3) ends in "pt1-normal-tier-3", while (false, 2, 3)
// ends in "pt2-double-chips-tier-3".
std::string PictureName(bool single, int index, std::int32_t tier) {
    if (single) {
        return "plus/plus-calendar-plus-pt1-normal-tier-" + std::to_string(tier);
    }
    return "plus/plus-calendar-plus-pt" + std::to_string(index) + "-double-chips-tier-" +
           std::to_string(tier);
}

}  // namespace

void PurchaseBox::Initialize(int index, const Network::PlusShopItem& item, bool bought,
                             bool disabled) {
    _plusShopItem = item;
    if (title) {
        title->AddReplacement("amount", Chips(item.ChipsTotal));
    }
    if (subTitle) {
        subTitle->AddReplacement("chipsOnly", Chips(item.ChipsOnlyTotal));
        // The second amount is the remainder: a total of 1000 with 600 in chips only shows 400
        // here.
        subTitle->AddReplacement("otherChips", Chips(item.ChipsTotal - item.ChipsOnlyTotal));
    }
    ui::SetShown(checkmark, bought);
    const bool buyable = !bought && !disabled;
    if (buyButton) {
        buyButton->GetObject().SetActive(buyable);
        // The price is requested only for a button that is shown.
        if (buyable) {
            buyButton->SetBaseDataAndRetrievePrice(item.MobileUsdPrice, item.Slug, "");
        }
    }
    const auto* event = Event::Instance();
    _pictureAddress =
        event ? event->GetAssetAddressVariant(PictureName(singleOffer, index, item.Tier)) : "";
    // A theme without the picture keeps the box's own look.
    if (rewardTeaser && foundation::AssetManager::DoesAddressableExist(_pictureAddress)) {
        rewardTeaser->SetAddress(_pictureAddress);
    }
    ui::SetShown(badge, index == 2);
    const auto cosmetic =
        std::find_if(item.Details.begin(), item.Details.end(),
                     [](const core::data::SerializedReward& r) { return r.Type == "Cosmetic"; });
    if (avatarAnimation) {
        avatarAnimation->GetObject().SetActive(cosmetic != item.Details.end());
        if (cosmetic != item.Details.end()) {
            avatarAnimation->SetReward(core::data::RewardHelper::ToReward(*cosmetic));
        }
    }
    if (canvasGroup) {
        // Bought wins over disabled: a box with both flags set, as PlusScene can pass for a single
        // offer, stays fully opaque.
        canvasGroup->SetAlpha(disabled && !bought ? DisabledAlpha : 1.0);
    }
}

void PurchaseBox::ShowDetails() {
    CreateDetails();
    ui::SetShown(info, false);
    ui::SetShown(details, true);
}

void PurchaseBox::HideDetails() {
    ui::SetShown(info, true);
    ui::SetShown(details, false);
}

void PurchaseBox::CreateDetails() {
    // Checked before anything is destroyed, so a box lacking one of these keeps its present rows.
    if (!content || !_plusShopItem || !rowPrefab || !rewardLongPrefab || !rewardShortPrefab) {
        return;
    }
    for (auto* child : content->Children()) {
        // Old rows go at once, so repeated openings do not pile up duplicates.
        Object::DestroyImmediate(*child);
    }
    Object* row = nullptr;
    int narrowInRow = 0;
    for (const auto& reward : _plusShopItem->Details) {
        const std::string key = Lower(core::data::RewardHelper::ToReward(reward).Key());
        RewardRow* made = nullptr;
        if (IsWide(key)) {
            made = &rewardLongPrefab(rowPrefab(*content));
            // Forces the next narrow reward into a new row, which keeps the order of the list.
            // Narrow, narrow, narrow, wide, narrow gives four rows holding 2, 1, 1 and 1 rewards.
            row = nullptr;
        } else {
            if (!row || narrowInRow == 2) {
                row = &rowPrefab(*content);
                narrowInRow = 0;
            }
            made = &rewardShortPrefab(*row);
            ++narrowInRow;
        }
        made->Initialize(reward);
    }
}

}  // namespace features::calendars::PlusCalendar
