/*
 * Shows and hides a content view through its canvas group and redraws it when the feature raises
 * UpdateList. Hiding leaves the object active and only turns off alpha and input. Both the
 * feature's event and SetVisible end in UpdateList, which redraws visible views only.
 */
#include "features/profile/achievements/BasicView.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsLogChannel.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::profile::Achievements {

void BasicView::Awake() {
    GetObject().SetActive(false);
    // Despite its name this holds the local scale, not a position.
    _initPos = GetObject().GetTransform().LocalScale();
    if (auto* feature = Feature::Instance()) {
        const platform::engine::Ref<BasicView> self(this);
        _updateList = feature->UpdateList.SubscribeScoped([self] {
            if (auto* view = self.Get()) {
                view->UpdateList();
            }
        });
    }
}

void BasicView::OnDestroy() {
    _updateList.Reset();
}

void BasicView::UpdateList() {
    foundation::Log::Print(
        "UpdateList: " + ViewName + "  _isVisible:" + (_isVisible ? "True" : "False"),
        LogChannelName);
    if (_isVisible) {
        ReDrawList();
    }
}

void BasicView::SetVisible(bool value, bool force) {
    // Fetched before the early return, so _canvasGroup is set even when nothing changes.
    _canvasGroup = &AchievementsUi::GroupOf(GetObject());
    if (value == _isVisible && !force) {
        return;
    }
    // Set before OnFocus and UpdateList, because UpdateList decides by this flag whether to
    // redraw.
    _isVisible = value;
    auto& group = *_canvasGroup;
    group.SetBlocksRaycasts(false);
    group.SetIgnoreParentGroups(true);
    group.SetInteractable(false);
    if (value) {
        group.SetAlpha(1);
        group.SetInteractable(true);
        group.SetBlocksRaycasts(true);
    } else {
        group.SetAlpha(0);
    }
    if (value && !GetObject().ActiveSelf()) {
        GetObject().SetActive(true);
    }
    // OnFocus runs before the redraw, so a subclass can prepare its state for ReDrawList.
    OnFocus(value);
    UpdateList();
}

}  // namespace features::profile::Achievements
