/*
 * Fades a graphic between its own colours and a flat grey by tweening one number that is written
 * to red, green and blue alike.
 */
#include "features/progression/loyalty/GreyFade.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace features::progression::Loyalty {

namespace {

void FadeTo(platform::ui::Graphic& graphic, double level, double seconds,
            platform::tween::Ease ease) {
    // Only red is read as the start, so a fade begins from that one value; alpha is captured once
    // and kept.
    const auto start = graphic.GetColor();
    platform::tween::Tweens::Float(start.r, level, seconds,
                                   [&graphic, alpha = start.a](double v) {
                                       graphic.SetColor({v, v, v, alpha});
                                   })
        .SetEase(ease)
        .SetTarget(graphic);
}

}  // namespace

void SetGrey(platform::ui::Graphic& graphic) {
    graphic.SetColor({GreyLevel, GreyLevel, GreyLevel, graphic.GetColor().a});
}

void FadeFromGrey(platform::ui::Graphic& graphic, double seconds, platform::tween::Ease ease) {
    // Must come first, because FadeTo reads its start from the graphic: the fade then runs from
    // 0.45 to 1.
    SetGrey(graphic);
    FadeTo(graphic, 1.0, seconds, ease);
}

void FadeToGrey(platform::ui::Graphic& graphic, double seconds, platform::tween::Ease ease) {
    FadeTo(graphic, GreyLevel, seconds, ease);
}

}  // namespace features::progression::Loyalty
