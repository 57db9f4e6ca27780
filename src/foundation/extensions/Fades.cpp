/*
 * Fades a canvas group out with a tween and then hides it, and reads or writes the alpha of a
 * graphic's colour.
 */
#include "foundation/extensions/Fades.h"

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace foundation::ExtensionMethods {

using platform::tween::Tweens;
using platform::ui::CanvasGroup;

void FadeAndDeactivate(CanvasGroup& canvasGroup, double duration, double delay) {
    if (auto running = Tweens::Find(canvasGroup); !running.empty()) {
        // A restarted fade keeps the alpha it captured at first; a new one made halfway at 0.5
        // would put back 0.5 instead.
        running.front().Restart(true);
        return;
    }
    const double alpha = canvasGroup.Alpha();
    Tweens::Float(alpha, 0, duration, [&canvasGroup](double v) { canvasGroup.SetAlpha(v); })
        .SetDelay(delay)
        .SetTarget(canvasGroup)
        .OnComplete([&canvasGroup, alpha] {
            // Deactivated first, so the group does not show again at the restored alpha.
            canvasGroup.GetObject().SetActive(false);
            canvasGroup.SetAlpha(alpha);
        });
}

double GetAlpha(const platform::ui::Graphic& graphic) {
    return graphic.GetColor().a;
}

void SetAlpha(platform::ui::Graphic& graphic, double newAlpha) {
    platform::engine::Color color = graphic.GetColor();
    color.a = newAlpha;
    graphic.SetColor(color);
}

}  // namespace foundation::ExtensionMethods
