#pragma once
// AvatarTab: one tab of the avatar page's bar (namespace features::profile::ProfileV2): a group
// and the body that holds its cells. A tap raises the static OnTabClicked; while the tab is
// selected and its body can scroll, each scroll raises the static OnTabBodyScroll with whether
// the body's top part shows (vertical position above hideFilterDistance).
//
//   tab.Initialize();                        // body set up for the group, hidden
//   AvatarTab::OnTabClicked().Subscribe([&](AvatarTab& t) { view.OnTabClicked(t); });
//
// A tab without a body logs "targetBody is null in <name>" when initialised and is skipped.
//
// Rules: main thread only.

#include "core/base/AvatarCosmeticData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class TabBody;

class AvatarTab : public platform::engine::Component {
public:
    using GroupType = core::network::AvatarCosmeticData::GroupType;

    static platform::engine::Event<bool>& OnTabBodyScroll();
    static platform::engine::Event<AvatarTab&>& OnTabClicked();

    // --- Set in the scene
    GroupType group = GroupType::Hat;
    platform::engine::Ref<TabBody> targetBody;
    platform::engine::Ref<ui::DefaultButton> button;

    // False for a tab without a body (logged).
    bool Initialize();
    bool IsSelected() const { return _isSelected; }
    void Select();
    void Unselect();
    // Bound to the tab's button.
    void Clicked();
    // The selected cell's cosmetic; none without a selection or for a picture.
    const core::network::AvatarCosmeticData* SelectedCosmeticData() const;

protected:
    void OnDestroy() override;

private:
    void OnScroll(double y);

    bool _isSelected = false;
    platform::engine::Subscription _click;
};

}  // namespace features::profile::ProfileV2
