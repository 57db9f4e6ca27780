#pragma once
// ViewItem: a cell of the avatar tab's grids (namespace features::profile::ProfileV2), a button
// that raises OnItemClicked with itself and its group. A cell is a cosmetic (CosmeticItem) or
// a profile picture (AvatarItem); the tab asks a cell what it is through the four properties.
//
//   item.OnItemClicked.Subscribe([&](ViewItem& cell, GroupType group) { view.OnItemClicked(...);
//   }); item.SetIsVisible(false);        // hidden by the filter: not interactable, inactive
//
// Rules: main thread only.

#include <cstddef>

#include "core/base/AvatarCosmeticData.h"
#include "features/profile/profile/ProfileResponses.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace platform::engine {
class Object;
}

namespace features::profile::ProfileV2 {

class CosmeticSelectFx;

class ViewItem : public ui::DefaultButton {
public:
    using GroupType = core::network::AvatarCosmeticData::GroupType;

    platform::engine::Event<ViewItem&, GroupType> OnItemClicked;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> selectFrame;
    platform::engine::Ref<CosmeticSelectFx> selectFx;

    virtual GroupType Group() const = 0;
    virtual bool Purchased() const = 0;
    // None for a picture.
    virtual const core::network::AvatarCosmeticData* CosmeticData() const = 0;
    // None for a cosmetic.
    virtual const AvatarData* PictureData() const = 0;

    // Visible, not selected, frame hidden.
    void Initialize();
    std::size_t ItemIndex = 0;
    bool IsSelected() const { return _isSelected; }
    // Shows the frame and plays the select effect, or hides both.
    void SetSelected(bool selected);
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible);

protected:
    void ActualClick() override;

private:
    bool _isSelected = false;
    bool _isVisible = true;
};

}  // namespace features::profile::ProfileV2
