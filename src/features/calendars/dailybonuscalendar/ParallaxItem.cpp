/*
 * Switches an item's opacity group between 0 and 1 as the content passes its centred position. The
 * group's alpha is also the stored state, so the callbacks run on a change and not on every frame.
 */
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"

#include "features/calendars/dailybonuscalendar/ParallaxMath.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar {

void ParallaxItem::Initialize(double fadeDistance, double centerX) {
    _centerX = centerX;
    _fadeMin = centerX - fadeDistance;
    _fadeMax = centerX + fadeDistance;
    // Runs on every Initialize, so the owner must set the callback beforehand to receive the first
    // hidden state.
    if (BecameHidden) {
        BecameHidden();
    }
    CGroup().SetAlpha(0);
}

void ParallaxItem::UpdateCenterOpacity(double contentX) {
    const double shown = ParallaxMath::Opacity(contentX, _fadeMin, _fadeMax);
    auto& group = CGroup();
    if (shown <= 0) {
        if (group.Alpha() > 0) {
            if (BecameHidden) {
                BecameHidden();
            }
            group.SetAlpha(0);
        }
        return;
    }
    if (group.Alpha() == 0) {
        if (BecameVisible) {
            // Called while alpha is still 0, so the owner can prepare the item before it shows.
            BecameVisible();
        }
        group.SetAlpha(1);
    }
}

double ParallaxItem::Width() const {
    const auto* rect = platform::ui::AsRect(GetObject());
    return rect ? rect->SizeDelta().x : 0;
}

platform::ui::CanvasGroup& ParallaxItem::CGroup() {
    // The group is looked up once, added if absent, and then kept for later calls.
    if (!_group) {
        _group = GetObject().GetComponent<platform::ui::CanvasGroup>();
        if (!_group) {
            _group = &GetObject().AddComponent<platform::ui::CanvasGroup>();
        }
    }
    return *_group;
}

}  // namespace features::calendars::DailyBonusCalendar
