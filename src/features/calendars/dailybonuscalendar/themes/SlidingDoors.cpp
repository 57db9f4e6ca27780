/*
 * Moves a pair of door wings to their open or closed positions, at once or by tween, with the
 * direction set by the sign of x. Each wing is handled alone, so a missing one is skipped and the
 * other still moves.
 */
#include "features/calendars/dailybonuscalendar/themes/SlidingDoors.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

namespace {

using platform::ui::RectTransform;

void PlaceWing(RectTransform* wing, double x) {
    if (!wing) {
        return;
    }
    // A slide still running would overwrite the placement on its next step.
    platform::tween::Tweens::Kill(*wing);
    auto position = wing->AnchoredPosition();
    position.x = x;
    wing->SetAnchoredPosition(position);
}

void SlideWing(RectTransform* wing, double x, double seconds) {
    if (!wing) {
        return;
    }
    platform::tween::Tweens::Kill(*wing);
    auto to = wing->AnchoredPosition();
    to.x = x;
    // SetTarget ties the tween to the wing, which is what lets a later Kill find it.
    platform::tween::Tweens::To<platform::engine::Vector2>(
        [wing] { return wing->AnchoredPosition(); },
        [wing](platform::engine::Vector2 p) { wing->SetAnchoredPosition(p); }, to, seconds)
        .SetTarget(*wing)
        .SetEase(platform::tween::Ease::InQuad);
}

}  // namespace

void SlidingDoors::Place(bool open) const {
    PlaceWing(doorLeft, open ? -openAmount : 0);
    PlaceWing(doorRight, open ? openAmount : 0);
}

void SlidingDoors::Slide(bool open) const {
    SlideWing(doorLeft, open ? -openAmount : 0, doorSpeed);
    SlideWing(doorRight, open ? openAmount : 0, doorSpeed);
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
