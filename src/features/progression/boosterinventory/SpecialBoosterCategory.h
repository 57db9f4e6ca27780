#pragma once
// SpecialBoosterCategory: the one row of the inventory scene that gathers the boosters of
// every type but the three regular ones; each of its items shows the info text of its type.
// Only the first category of a type gets items.
//
// Rules: main thread only.

#include <map>
#include <string>

#include "features/progression/boosterinventory/BoostersCategory.h"

namespace features::progression::BoosterInventoryV2 {

class SpecialBoosterCategory : public BoostersCategory {
public:
    static constexpr std::string_view CategoryType = "misc_categorie";

    void Initialize(platform::ui::ScrollRect* parentScroll);
    void GenerateCategory(const CategoryData& category);

    void OnTapInfo() override;
    std::string GetTitle(const std::string& type) const override;
    BoosterItemV2& CreateNewBoosterItem(const BoosterPtr& booster,
                                        const std::string& description) override;
    void UpdateView(const CategoryData& category, ModifiedBy reason) override;

private:
    std::map<std::string, std::map<std::string, BoosterItemV2*>> _categoriesMap;
};

}  // namespace features::progression::BoosterInventoryV2
