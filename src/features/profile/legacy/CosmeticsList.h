#pragma once
// CosmeticsList and AvatarPreviewShop: the cosmetics shop of the older profile overlay
// "profile/scenes/Profile" (namespace features::profile::Profile). Any item, owned or not, is
// chosen freely (one per group) and only previewed; the save button sends the whole choice
// ("cosmetic-items/activate"), the buy button buys every previewed item in one request
// ("/cosmetic-items/buy", owned ones included) and then saves the choice.
//
//   list.CosmeticsData(answer.CosmeticsCatalog);   // cells rebuilt, the equipped ones chosen
//   list.SelectCosmetic(entry);                    // the same item again clears its group
//
// Preview: the total is the jokers of the unowned chosen items; below 1 the save button shows,
// else the buy button with "<total> <joker icon> <avatar.buy>". Reset is disabled for an empty
// choice, save for exactly the equipped set. With fewer jokers than the total the buy opens the
// joker bail-out popup instead.
//
// Rules: main thread only. None of the calls handles a failure: the choice stays as it is.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/AvatarCosmeticData.h"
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

using Cosmetic = core::network::AvatarCosmeticData;

class CosmeticsList : public platform::engine::Component {
public:
    // Flags; the group flags equal the groups' values.
    enum class CosmeticFilter { Bought = 1, Hats = 2, Frames = 4, Effects = 8, Tournament = 16 };

    // --- Set in the scene
    int filter = 2 | 4 | 8;
    // Where the cells go; each cell is a DefaultButton named after its slug.
    platform::engine::Ref<platform::engine::Object> grid;
    platform::engine::Ref<ui::Avatar> previewAvatar;
    platform::engine::Ref<ui::DefaultButton> saveButton;
    platform::engine::Ref<ui::DefaultButton> buyButton;
    platform::engine::Ref<ui::DefaultButton> resetButton;
    platform::engine::Ref<platform::ui::Text> buyText;

    void CosmeticsData(std::vector<Cosmetic> data);
    void SelectCosmetic(const Cosmetic& data);
    void ClearSelection();
    void SetFilter(int value);
    // [hat, frame, effect] without the empty ones.
    std::vector<Cosmetic> SelectedCosmetics() const;
    void PreviewAvatar(const std::vector<Cosmetic>& cosmetics);
    void ActivateCosmetics();
    void BuyCosmetics();
    void UpdateCosmeticsProperties(const std::vector<Cosmetic>& list);

    std::int32_t TotalCost() const { return _totalCost; }
    // Whether the catalogue has arrived.
    bool Loaded() const { return _loaded; }
    bool ItemShown(const std::string& slug) const;
    bool ItemChecked(const std::string& slug) const;

protected:
    void Start() override;

private:
    platform::engine::Task<void> LoadAsync();
    platform::engine::Task<void> ActivateAsync(std::vector<std::string> slugs);
    platform::engine::Task<void> BuyAsync(std::vector<std::string> slugs);
    void ApplyFilter();
    void UpdateMarks();
    std::optional<Cosmetic>* SlotOf(Cosmetic::GroupType group);

    std::vector<Cosmetic> _cosmeticsData;
    std::vector<platform::engine::Ref<platform::engine::Object>> _items;
    std::optional<Cosmetic> _selectedHat;
    std::optional<Cosmetic> _selectedFrame;
    std::optional<Cosmetic> _selectedEffect;
    std::vector<Cosmetic> _previewed;
    std::int32_t _totalCost = 0;
    bool _loaded = false;
};

}  // namespace features::profile::Profile
