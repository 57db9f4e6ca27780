/*
 * Fills one shared row with boosters of several types and remembers each item by type and
 * multiplier, so that a later update finds the item it belongs to. Initialize sets up the row
 * under its translated title, GenerateCategory adds the items of a type, and UpdateView then
 * refreshes items that GenerateCategory registered.
 */
#include "features/progression/boosterinventory/SpecialBoosterCategory.h"

#include "content/SceneSkeleton.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/Bubble.h"
#include "platform/engine/Object.h"
#include "platform/ui/ContentSizeFitter.h"

namespace features::progression::BoosterInventoryV2 {

void SpecialBoosterCategory::Initialize(platform::ui::ScrollRect* parentScroll) {
    const std::string title = GetTitle(std::string(CategoryType));
    SetUpRow(parentScroll, title);
    GetObject().SetName("Category [" + title + "]");
}

std::string SpecialBoosterCategory::GetTitle(const std::string& type) const {
    return content::Translated("boosterinventoryv2." + type);
}

void SpecialBoosterCategory::GenerateCategory(const CategoryData& category) {
    // Checked before GenerateBoosters is called, because emplace would turn down the second map
    // only after its items had been built.
    if (_categoriesMap.contains(category.Type)) {
        return;
    }
    _categoriesMap.emplace(
        category.Type, GenerateBoosters(category, content::Translated("boosterinventoryv2.desc_" +
                                                                      category.Type)));
    if (holder) {
        if (auto* fitter = holder->GetComponent<platform::ui::ContentSizeFitter>()) {
            // The count covers all children of the holder, not just those of this type, so the
            // choice is made again after each added type.
            fitter->SetEnabled(holder->ChildCount() > FitContentAbove);
        }
    }
}

BoosterItemV2& SpecialBoosterCategory::CreateNewBoosterItem(const BoosterPtr& booster,
                                                            const std::string& description) {
    auto& item = MakeItem(booster, description);
    // A booster that is already active when its item is made is marked at once, without the enter
    // animation choice that UpdateView makes.
    if (booster->Status() == BoosterStatus::Active) {
        item.SetActive();
    }
    return item;
}

void SpecialBoosterCategory::UpdateView(const CategoryData& category, ModifiedBy reason) {
    const auto items = _categoriesMap.find(category.Type);
    if (items == _categoriesMap.end()) {
        return;
    }
    for (const auto& booster : category.Boosters) {
        if (!booster) {
            continue;
        }
        // The multiplier is the key within a type: a booster whose multiplier had no item at
        // generation is skipped, and no item is made for it here.
        const auto it = items->second.find(booster->Multiplier);
        if (it == items->second.end()) {
            continue;
        }
        it->second->UpdateView(booster);
        if (booster->Status() == BoosterStatus::Active) {
            it->second->Select(CanBoosterPlayEnterAnimation(*booster, reason));
        }
    }
}

void SpecialBoosterCategory::OnTapInfo() {
    if (bubble) {
        bubble->Open(content::Translated("boosterinventoryv2.desc_" + std::string(CategoryType)));
    }
}

}  // namespace features::progression::BoosterInventoryV2
