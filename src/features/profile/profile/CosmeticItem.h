#pragma once
// CosmeticItem: a hat, frame or effect in the avatar tab's grids (namespace
// features::profile::ProfileV2). Its data gives the group, whether it is owned and its price;
// its appearance is the price badge (hidden below 1 joker) and the item's "cosmetic" object
// under previewCenter, whose picture (CosmeticSprite) the confirmation popup shows.
//
//   item.SetData(entry);
//   item.UpdateAppearanceAsync(false).Forget(LogChannelName);
//
// Each update supersedes a running one of another item: a load that finishes after a newer
// update (or after the item is gone) destroys its object and gives its pack back, so the item
// holds at most one object and one pack use. An update while the same item is still loading
// only sets the price: that load gives the object. Refreshing or destroying the item releases
// both.
//
// Rules: main thread only.

#include <cstdint>
#include <optional>

#include "features/profile/profile/ViewItem.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Task.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {
class Text;
}

namespace features::profile::ProfileV2 {

class CosmeticItem : public ViewItem {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::Text> priceTxt;
    platform::engine::Ref<platform::engine::Object> previewCenter;

    GroupType Group() const override {
        return _cosmeticData ? _cosmeticData->Group : GroupType::Hat;
    }
    bool Purchased() const override { return _cosmeticData && _cosmeticData->Purchased(); }
    const core::network::AvatarCosmeticData* CosmeticData() const override {
        return _cosmeticData ? &*_cosmeticData : nullptr;
    }
    const AvatarData* PictureData() const override { return nullptr; }

    void SetData(core::network::AvatarCosmeticData data) { _cosmeticData = std::move(data); }
    platform::engine::Task<void> UpdateAppearanceAsync(bool onlyPrice);

    platform::ui::SpriteRef CosmeticSprite() const;
    platform::engine::Object* CosmeticInstance() const { return _cosmeticInstance.Get(); }
    bool HoldsPack() const { return !_cosmeticBundle.empty(); }

protected:
    void OnDestroy() override;

private:
    void ReleaseInstance();

    std::optional<core::network::AvatarCosmeticData> _cosmeticData;
    platform::engine::Ref<platform::engine::Object> _cosmeticInstance;
    // The slug whose pack the item holds one use of ("" when none).
    std::string _cosmeticBundle;
    platform::content::ContentHandle _sprite;
    std::uint64_t _run = 0;
    // The slug whose load is under way ("" when none).
    std::string _loadingSlug;
};

}  // namespace features::profile::ProfileV2
