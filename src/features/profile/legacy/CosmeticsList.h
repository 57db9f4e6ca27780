#pragma once
// CosmeticsList and AvatarPreviewShop: the cosmetics shop of the older profile overlay
// "profile/scenes/Profile" (namespace features::profile::Profile). Any item, owned or not, is
// chosen freely (one per group) and only previewed; the save button sends the whole choice
// ("cosmetic-items/activate"), the buy button buys every previewed item in one request
// ("/cosmetic-items/buy", owned ones included) and then saves the choice.
//
//   list.CosmeticsData(answer.CosmeticsCatalog);   // items rebuilt, the equipped ones chosen
//   list.SelectCosmetic(entry);                    // the same item again clears its group
//   list.SetFilterHats(false);                     // every hat hides
//
// Filter: an item shows when the filter holds its group's flag and, with Bought, when it is
// owned; Profile items never show. A buy refreshes the items from the answer's user list.
//
// Preview: the total is the jokers of the unowned chosen items; below 1 the save button shows,
// else the buy button with "<total> <joker icon> <avatar.buy>". Reset is disabled for an empty
// choice, save for exactly the equipped set. With fewer jokers than the total the buy opens the
// joker bail-out popup instead.
//
// Rules: main thread only. None of the calls handles a failure: the choice stays as it is.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/profile/legacy/Cosmetic.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class Avatar;
class DefaultButton;
}  // namespace ui

namespace features::profile::Profile {

class CosmeticsList : public platform::engine::Component {
public:
    // Flags; the group flags equal the groups' values.
    enum class CosmeticFilter { Bought = 1, Hats = 2, Frames = 4, Effects = 8, Tournament = 16 };

    // --- Set in the scene
    int filter = 2 | 4 | 8;
    // Where the items go, and the maker of one item there.
    platform::engine::Ref<platform::engine::Object> grid;
    std::function<Cosmetic*(platform::engine::Object& grid)> cosmeticsPrefab;
    platform::engine::Ref<ui::Avatar> previewAvatar;
    platform::engine::Ref<ui::DefaultButton> saveButton;
    platform::engine::Ref<ui::DefaultButton> buyButton;
    platform::engine::Ref<ui::DefaultButton> resetButton;
    platform::engine::Ref<platform::ui::Text> buyText;

    void CosmeticsData(std::vector<CosmeticData> data);
    void SelectCosmetic(const CosmeticData& data);
    void ClearSelection();
    int Filter() const { return filter; }
    void SetFilter(int value);
    // Bound to the filter toggles: each sets or clears its flag.
    void SetFilterHats(bool on);
    void SetFilterFrames(bool on);
    void SetFilterEffects(bool on);
    void SetFilterBought(bool on);
    // [hat, frame, effect] without the empty ones.
    std::vector<CosmeticData> SelectedCosmetics() const;
    void PreviewAvatar(const std::vector<CosmeticData>& cosmetics);
    void ActivateCosmetics();
    void BuyCosmetics();
    void UpdateCosmeticsProperties(const std::vector<CosmeticData>& list);

    std::int32_t TotalCost() const { return _totalCost; }
    const std::vector<CosmeticData>& CosmeticsDataList() const { return _cosmeticsData; }
    // Whether the catalogue has arrived.
    bool Loaded() const { return _loaded; }
    bool ItemShown(const std::string& slug) const;
    bool ItemChecked(const std::string& slug) const;
    Cosmetic* Item(const std::string& slug) const;

protected:
    void Start() override;

private:
    platform::engine::Task<void> LoadAsync();
    platform::engine::Task<void> ActivateAsync(std::vector<std::string> slugs);
    platform::engine::Task<void> BuyAsync(std::vector<std::string> slugs);
    void ApplyFilter();
    void UpdateMarks();
    void SetFlag(CosmeticFilter flag, bool on);
    std::optional<CosmeticData>* SlotOf(CosmeticData::GroupType group);

    std::vector<CosmeticData> _cosmeticsData;
    std::vector<platform::engine::Ref<Cosmetic>> _items;
    std::optional<CosmeticData> _selectedHat;
    std::optional<CosmeticData> _selectedFrame;
    std::optional<CosmeticData> _selectedEffect;
    std::vector<CosmeticData> _previewed;
    std::int32_t _totalCost = 0;
    bool _loaded = false;
};

}  // namespace features::profile::Profile
