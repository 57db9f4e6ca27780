#pragma once
// ProfileViewsManager: the profile overlay's tab switcher (namespace
// features::profile::ProfileV2). It holds the four tabs in a vertical scroll view, gives
// every tab the one transition record, follows ProfileMenu::MenuButtonClicked and shows one
// tab at a time; each hidden tab keeps its content.
//
//   manager.Initialize(ViewType::Account);       // every view initialised, Account shown
//   manager.UpdateAllViews(data);                // the personal data to every tab
//   manager.SwitchView(ViewType::Profile);       // slides Account out, Profile in
//
// Switching: the displayed tab only changes through SwitchView; a type without a view or the
// tab already shown changes nothing. After a change the scroll content takes the new tab's
// height, jumps to the top and scrolls exactly when the tab is scrollable.
//
// Rules: main thread only.

#include <map>
#include <vector>

#include "features/profile/profile/ProfileResponses.h"
#include "features/profile/profile/ProfileTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class ScrollRect;
}

namespace features::profile::ProfileV2 {

class View;

class ProfileViewsManager : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<View>> views;
    ViewTransitionData transitionData;
    platform::engine::Ref<platform::ui::ScrollRect> scrollRect;

    void Initialize(ViewType startView);
    void SwitchView(ViewType target);
    void UpdateAllViews(const DataResponse& data);
    void UpdateView(const DataResponse& data, ViewType type);
    // Null when no view has that type.
    View* operator[](ViewType type);
    View* Displayed() const { return _displayed.Get(); }

    bool CanScroll() const { return _canScroll; }
    void SetCanScroll(bool value);

protected:
    void OnDestroy() override;

private:
    const std::map<ViewType, platform::engine::Ref<View>>& ViewsMap();

    std::map<ViewType, platform::engine::Ref<View>> _viewsMap;
    bool _mapBuilt = false;
    platform::engine::Ref<View> _displayed;
    bool _canScroll = true;
    platform::engine::Subscription _menuClicks;
};

}  // namespace features::profile::ProfileV2
