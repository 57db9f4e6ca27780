#pragma once
// SwitchViewManager: keeps one of its pages shown (namespace ui). Its pages are the direct
// children of its object that carry a SwitchViewController, gathered afresh on every use;
// showing one hides the others, and the order in which pages were shown is kept for
// ActivatePreviousView.
//
//   menu.ActivateViewByName("favorites");   // any letter case
//   menu.ActivatePreviousView();             // back to the page shown before
//
// Init (when it wakes, and first in every operation but ClearViewHistory) runs once: it
// follows every page's Activated, hides all pages without animations or events and shows
// the initial page, if any. Pages added later are not followed.
//
// Rules: main thread only. The history is unbounded; a page is never pushed twice in a row.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {

class SwitchViewController;

class SwitchViewManager : public platform::engine::Component {
public:
    platform::engine::Event<SwitchViewController&> SubViewActivated;

    SwitchViewController* InitialActiveView() const { return _initialActiveView.Get(); }
    void SetInitialActiveView(SwitchViewController* view) { _initialActiveView = view; }

    void Init();
    void ActivateViewByName(const std::string& viewName) { ActivateViewByName(viewName, false); }
    void ActivateViewByName(const std::string& viewName, bool instant);
    SwitchViewController* GetView(const std::string& viewName);
    bool ActivatePreviousView();
    void ActivatePreviousViewVoid() { ActivatePreviousView(); }
    void ClearViewHistory();
    void DeactivateAllActiveViews(bool instant);

    std::vector<SwitchViewController*> Views() const;
    SwitchViewController* ActiveView() const;
    // Oldest first; an empty entry reads as nullptr.
    std::vector<SwitchViewController*> ViewHistory() const;

protected:
    void Awake() override { Init(); }

private:
    void OnViewActivated(SwitchViewController& view, bool instant);

    platform::engine::Ref<SwitchViewController> _initialActiveView;
    std::vector<platform::engine::Ref<SwitchViewController>> _viewHistory;
    std::vector<platform::engine::Subscription> _subscriptions;
    bool _initialized = false;
};

}  // namespace ui
