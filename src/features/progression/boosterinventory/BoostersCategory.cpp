/*
 * Builds a row of booster items and keeps it in step with newer records. Initialize stores the
 * category and sets up the title, then Generate creates the items and can start their staggered
 * entrance. Taps only ask the feature to activate a booster or open a purchase layer; the look
 * changes when UpdateView receives the resulting records. Items are looked up by multiplier in
 * _boostersMap, while Boosters keeps their order for the entrance.
 */
#include "features/progression/boosterinventory/BoostersCategory.h"

#include <stdexcept>
#include <utility>

#include "content/SceneSkeleton.h"
#include "core/config/Device.h"
#include "features/progression/boosterinventory/BoosterInventoryFeature.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/Bubble.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "ui/layout/ScrollRectNested.h"

namespace features::progression::BoosterInventoryV2 {

namespace {

constexpr std::string_view EnterId = "enter";

}  // namespace

void BoostersCategory::SetUpRow(platform::ui::ScrollRect* parentScroll, const std::string& title) {
    _selectedBooster = nullptr;
    if (scroll) {
        scroll->SetParentScrollRect(parentScroll);
    }
    if (titleTxt) {
        titleTxt->SetText(title);
    }
    if (header && !_titleLayout) {
        _titleLayout = header->GetComponentInChildren<platform::ui::LayoutGroup>(true);
    }
    if (_titleLayout) {
        // The title's width is known only once the new text is measured, a frame later.
        _titleLayout->SetEnabled(false);
        // Holds a Ref because the layout may be destroyed before the frame passes. Turning it off
        // and on again makes it lay out with the measured title.
        foundation::ExtensionMethods::DelayActionByFrame(
            *this, foundation::Action([layout = platform::engine::Ref(*_titleLayout)] {
                if (auto* live = layout.Get()) {
                    live->SetEnabled(true);
                }
            }));
    }
    UpdateNotcherSize();
}

void BoostersCategory::UpdateNotcherSize() {
    // Before the device component exists, a cutout the screen reports counts (as for Notcher).
    const auto* device = core::app::Device::Current();
    const bool notch = device ? device->HasNotch() : !platform::ui::Screen::Cutouts().empty();
    if (!notch || GetObject().ChildCount() == 0) {
        return;
    }
    auto& strip = platform::ui::EnsureRect(GetObject().Child(0));
    const auto size = strip.SizeDelta();
    strip.SetSizeDelta({size.x - 2.0 * core::app::Device::kNotchWidth, size.y});
}

void BoostersCategory::Initialize(CategoryPtr category, platform::ui::ScrollRect* parentScroll) {
    Data = std::move(category);
    SetUpRow(parentScroll, GetTitle(Data->Type));
    GetObject().SetName("Category [" + Data->Type + "]");
    // The header starts flattened to zero height; PlayBoostersEnteringAnim scales it up to full
    // size.
    if (header) {
        header->GetTransform().SetLocalScale({1, 0, 1});
    }
}

std::string BoostersCategory::GetTitle(const std::string& type) const {
    return content::Translated("rewards." + type);
}

// Needs Initialize first, since without Data it does nothing.
void BoostersCategory::Generate(bool playAnimation) {
    if (!Data) {
        return;
    }
    _boostersMap = GenerateBoosters(*Data, std::string());
    if (holder) {
        if (auto* fitter = holder->GetComponent<platform::ui::ContentSizeFitter>()) {
            // The comparison is strict: six items leave the fitter off, seven turn it on.
            fitter->SetEnabled(Boosters.size() > FitContentAbove);
        }
    }
    if (scroll) {
        scroll->SetNormalizedPosition({0, 0});
    }
    if (playAnimation) {
        PlayBoostersEnteringAnim();
    }
}

std::map<std::string, BoosterItemV2*> BoostersCategory::GenerateBoosters(
    const CategoryData& category, const std::string& description) {
    std::map<std::string, BoosterItemV2*> items;
    const platform::engine::Ref<BoostersCategory> self(*this);
    for (const auto& booster : category.Boosters) {
        // The multiplier alone is the key, so multipliers "2", "2", "5" give two items and the
        // second "2" is skipped. Null records are skipped too.
        if (!booster || items.contains(booster->Multiplier)) {
            continue;
        }
        // Virtual, so a derived row can make its items differently. The handlers below are
        // attached here, whichever version made the item.
        auto& item = CreateNewBoosterItem(booster, description);
        items.emplace(booster->Multiplier, &item);
        Boosters.push_back(&item);
        item.OnTap.Subscribe([self](BoosterItemV2& tapped) {
            if (auto* row = self.Get()) {
                row->OnSelectItem(tapped);
            }
        });
        item.OnBuy.Subscribe([self](BoosterItemV2& tapped, BoosterPurchaseTypes type) {
            if (auto* row = self.Get()) {
                row->OnTapMoreSpins(tapped, type);
            }
        });
    }
    return items;
}

BoosterItemV2& BoostersCategory::MakeItem(const BoosterPtr& booster,
                                          const std::string& description) {
    auto* object = platform::engine::Instantiate(boosterPrefab, holder ? holder : &GetObject());
    auto* item = object ? object->GetComponent<BoosterItemV2>() : nullptr;
    // Covers both a template that could not be instantiated and one without the item component.
    // Callers get a reference, so there is no null to return.
    if (!item) {
        throw std::runtime_error("no booster item template at " + boosterPrefab);
    }
    item->Initialize(booster, description);
    return *item;
}

BoosterItemV2& BoostersCategory::CreateNewBoosterItem(const BoosterPtr& booster,
                                                      const std::string& description) {
    auto& item = MakeItem(booster, description);
    // A booster already active when the row is built is selected without animation. If several are
    // active, the last one stays selected and the earlier ones go back to open.
    if (booster->Status() == BoosterStatus::Active) {
        SetSelectedBooster(&item, false);
    }
    return item;
}

void BoostersCategory::PlayBoostersEnteringAnim() {
    if (header) {
        auto& transform = header->GetTransform();
        platform::tween::Scale(transform, {1, 1, 1}, 0.5)
            .SetDelay(0.25)
            .SetEase(platform::tween::Ease::OutBack);
    }
    if (Boosters.empty()) {
        return;
    }
    _index = 0;
    // Repeats until EnterStep cancels it by its id, which leaves the component's other delayed
    // actions alone.
    foundation::ExtensionMethods::DelayActionWithId(
        *this, EnterId, foundation::Action([this] { EnterStep(); }), enterAnimDelay, -1, true);
}

void BoostersCategory::EnterStep() {
    // With three items, the first three steps play indices 0 to 2; the fourth finds _index at 3
    // and ends the repetition.
    if (_index >= Boosters.size()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(*this, EnterId);
        return;
    }
    if (scroll) {
        scroll->SetNormalizedPosition({0, 0});
    }
    auto* item = Boosters[_index++];
    item->PlayEnterAnimation();
    OnItemEnter.Raise(*item);
}

void BoostersCategory::SetSelectedBooster(BoosterItemV2* item, bool playAnimation) {
    // The former item returns to its open look before the new one is selected. Selecting the same
    // item again skips this, and null only clears the selection.
    if (_selectedBooster && _selectedBooster != item) {
        _selectedBooster->SetOpen();
    }
    _selectedBooster = item;
    if (item) {
        item->Select(playAnimation);
    }
}

void BoostersCategory::OnSelectItem(BoosterItemV2& item) {
    auto* feature = Feature::Instance();
    // Only an owned, inactive booster sends a request. The selection is not touched here; it moves
    // when UpdateView sees the active record.
    if (feature && item.Data && item.Data->Status() == BoosterStatus::Open) {
        feature->SendActivateUserBoosterRequest(item.Data->Type, item.Data->Multiplier);
    }
}

void BoostersCategory::OnTapMoreSpins(BoosterItemV2& item, BoosterPurchaseTypes purchaseType) {
    // Remembered before the layer opens, so that a later update can tell which booster the player
    // set out to buy.
    _lastPurchasedBooster = item.Data;
    if (auto* feature = Feature::Instance()) {
        feature->OpenBuySpinsLayer(item.Data, purchaseType);
    }
}

void BoostersCategory::OnTapInfo() {
    if (bubble && Data) {
        bubble->Open(content::Translated("boosterinventoryv2.desc_" + Data->Type));
    }
}

bool BoostersCategory::CanBoosterPlayEnterAnimation(const BoosterData& booster,
                                                    ModifiedBy reason) const {
    switch (reason) {
        case ModifiedBy::Unlock:
        case ModifiedBy::Purchase:
            // After an unlock or purchase, only the booster whose buy control was used last may
            // animate. Type and multiplier are compared, not pointers, because an update can bring
            // a new record object for the same booster.
            return _lastPurchasedBooster && _lastPurchasedBooster->Type == booster.Type &&
                   _lastPurchasedBooster->Multiplier == booster.Multiplier;
        case ModifiedBy::Select:
            return true;
        default:
            return false;
    }
}

void BoostersCategory::UpdateView(const CategoryData& category, ModifiedBy reason) {
    for (const auto& booster : category.Boosters) {
        if (!booster) {
            continue;
        }
        const auto it = _boostersMap.find(booster->Multiplier);
        // A record whose multiplier has no item is ignored; updates never add items to the row.
        if (it == _boostersMap.end()) {
            continue;
        }
        // The item takes the new record first, so the selection below works on current data.
        it->second->UpdateView(booster);
        if (booster->Status() == BoosterStatus::Active) {
            SetSelectedBooster(it->second, CanBoosterPlayEnterAnimation(*booster, reason));
        }
    }
}

void BoostersCategory::OnDestroy() {
    // The entrance action captures a plain this, so it must be cancelled before the component goes
    // away. The header's scale tween is stopped for the same reason.
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    if (header) {
        platform::tween::Tweens::Kill(header->GetTransform());
    }
    Component::OnDestroy();
}

}  // namespace features::progression::BoosterInventoryV2
