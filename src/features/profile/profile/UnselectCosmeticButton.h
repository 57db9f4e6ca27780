#pragma once
// UnselectCosmeticButton: the none cell of a grid whose group may be left empty (namespace
// features::profile::ProfileV2). A tap raises the static OnUnselectCosmeticClicked with its
// group unless it is selected already; selected, it is not interactable and plays its effect.
//
//   none.SetGroup(GroupType::Hat);
//   none.Select();       // the group wears nothing
//
// Rules: main thread only.

#include "core/base/AvatarCosmeticData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace features::profile::ProfileV2 {

class CosmeticSelectFx;

class UnselectCosmeticButton : public ui::DefaultButton {
public:
    using GroupType = core::network::AvatarCosmeticData::GroupType;

    static platform::engine::Event<GroupType>& OnUnselectCosmeticClicked();

    // --- Set in the scene
    platform::engine::Ref<CosmeticSelectFx> selectFx;

    void SetGroup(GroupType group) { _groupType = group; }
    GroupType Group() const { return _groupType; }
    bool IsSelected() const { return _selected; }
    void Select();
    void Unselect();

protected:
    void ActualClick() override;

private:
    GroupType _groupType = GroupType::Hat;
    bool _selected = false;
};

}  // namespace features::profile::ProfileV2
