#pragma once
// BoostersCategory: one row of the inventory scene, a horizontal strip of booster items of one
// category (namespace features::progression::BoosterInventoryV2). Items are made once, from
// the category's boosters (the first booster of a multiplier gets the item); later records
// only update them. Tapping an owned item activates it; its buy control opens the purchase
// layer of its purchase type.
//
// Rules: main thread only.

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "features/progression/boosterinventory/BoosterData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class LayoutGroup;
class ScrollRect;
}  // namespace platform::ui
namespace ui {
class ScrollRectNested;
}

namespace features::progression::BoosterInventoryV2 {

class BoosterItemV2;
class Bubble;

class BoostersCategory : public platform::engine::Component {
public:
    static constexpr std::string_view ItemTemplateAddress = "boosterinventoryv2/Prefabs/Item";

    // Raised for every item that plays its entry animation.
    platform::engine::Event<BoosterItemV2&> OnItemEnter;

    // --- Set in the content
    ui::ScrollRectNested* scroll = nullptr;
    platform::engine::Object* header = nullptr;
    platform::engine::Object* holder = nullptr;
    foundation::SkinableText* titleTxt = nullptr;
    std::string boosterPrefab{ItemTemplateAddress};
    Bubble* bubble = nullptr;
    double enterAnimDelay = 0.2;

    CategoryPtr Data;
    std::vector<BoosterItemV2*> Boosters;

    void Initialize(CategoryPtr category, platform::ui::ScrollRect* parentScroll);
    void Generate(bool playAnimation);
    std::map<std::string, BoosterItemV2*> GenerateBoosters(const CategoryData& category,
                                                           const std::string& description);
    void PlayBoostersEnteringAnim();
    void SetSelectedBooster(BoosterItemV2* item, bool playAnimation);
    void OnSelectItem(BoosterItemV2& item);
    void OnTapMoreSpins(BoosterItemV2& item, BoosterPurchaseTypes purchaseType);
    bool CanBoosterPlayEnterAnimation(const BoosterData& booster, ModifiedBy reason) const;
    // With a display cutout the visible strip loses twice the notch width.
    void UpdateNotcherSize();
    BoosterItemV2* SelectedBooster() const { return _selectedBooster; }

    virtual void OnTapInfo();
    virtual std::string GetTitle(const std::string& type) const;
    virtual BoosterItemV2& CreateNewBoosterItem(const BoosterPtr& booster,
                                                const std::string& description);
    virtual void UpdateView(const CategoryData& category, ModifiedBy reason);

protected:
    // A row with more items than this sizes its holder to them.
    static constexpr std::size_t FitContentAbove = 6;

    void SetUpRow(platform::ui::ScrollRect* parentScroll, const std::string& title);
    BoosterItemV2& MakeItem(const BoosterPtr& booster, const std::string& description);
    void OnDestroy() override;

    std::map<std::string, BoosterItemV2*> _boostersMap;
    platform::ui::LayoutGroup* _titleLayout = nullptr;
    BoosterItemV2* _selectedBooster = nullptr;
    BoosterPtr _lastPurchasedBooster;

private:
    void EnterStep();

    std::size_t _index = 0;
};

}  // namespace features::progression::BoosterInventoryV2
