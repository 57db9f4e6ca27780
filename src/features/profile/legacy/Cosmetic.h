#pragma once
// Cosmetic: one item of the older profile overlay's cosmetics shop (namespace
// features::profile::Profile), a button named after its slug that shows the item's object from
// its content pack, its joker price (empty when free) and a check mark while it is chosen. A
// click hands the item to its list (CosmeticsList::SelectCosmetic).
//
//   cell.SetData(entry);   // the price at once, the item's object when its pack arrives
//
// The item holds at most one object and one pack use: new data or its end gives both back, and
// an object that arrives for older data is dropped.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "core/base/AvatarCosmeticData.h"
#include "features/profile/legacy/LoadedCosmetic.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "ui/DefaultButton.h"

namespace platform::ui {
class Text;
}

namespace features::profile::Profile {

using CosmeticData = core::network::AvatarCosmeticData;

class CosmeticsList;

class Cosmetic : public ui::DefaultButton {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> selected;
    platform::engine::Ref<platform::ui::Text> price;
    platform::engine::Ref<platform::engine::Object> previewCenter;

    // The owner, set by the list.
    platform::engine::Ref<CosmeticsList> cosmeticsList;

    const CosmeticData& Data() const { return _cosmeticData; }
    void SetData(CosmeticData data);
    bool Selected() const;
    void SetSelected(bool value);
    platform::engine::Object* CosmeticInstance() const { return _cosmetic.Object(); }

protected:
    void ActualClick() override;
    void OnDestroy() override;

private:
    platform::engine::Task<void> UpdateAppearanceAsync();

    CosmeticData _cosmeticData;
    LoadedCosmetic _cosmetic;
};

}  // namespace features::profile::Profile
