#pragma once
// BasicView: the base of the overlay's five content views, one per area (namespace
// features::profile::Achievements). Only the view of the focused area is visible; the side
// bar switches them with SetVisible.
//
//   view.SetVisible(true, true);       // activates it, OnFocus(true), UpdateList
//
// When it wakes a view deactivates its own object and follows the feature's UpdateList (a
// visible view then redraws with ReDrawList); MainView skips these steps.
//
// Rules: main thread only.

#include <string>

#include "features/profile/achievements/AchievementsDataController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::ui {
class CanvasGroup;
}

namespace features::profile::Achievements {

class SubHeaderView;

class BasicView : public platform::engine::Component {
public:
    using FocusedCategoryTypes = AchievementsDataController::FocusedCategoryTypes;

    // --- Set in the scene
    platform::engine::Ref<SubHeaderView> subHeaderView;

    // The view's area, known from its creation (the side bar focuses it before the view runs).
    FocusedCategoryTypes categoryType = FocusedCategoryTypes::Main;
    std::string ViewName;
    bool IsVisible() const { return _isVisible; }

    void UpdateList();
    void SetVisible(bool value, bool force);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void ReDrawList() {}
    virtual void OnFocus(bool /*visible*/) {}

    platform::engine::Ref<platform::ui::CanvasGroup> _canvasGroup;
    platform::engine::Vector3 _initPos{1, 1, 1};
    bool _isVisible = false;

private:
    platform::engine::Subscription _updateList;
};

}  // namespace features::profile::Achievements
