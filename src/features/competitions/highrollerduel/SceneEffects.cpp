/*
 * Holds the popup exit and the guarded sound call that the win and lose scenes share. The exit
 * runs three separate tweens, for position, width and alpha, and only the alpha tween reports
 * completion.
 */
#include "features/competitions/highrollerduel/SceneEffects.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnchoredSlide.h"
#include "ui/Jukebox.h"

namespace features::competitions::HighrollerDuel {

namespace {

constexpr double ExitSeconds = 0.65;

}  // namespace

void PlayPopupExit(platform::ui::CanvasGroup& popup, double delay, double fadeDelay,
                   std::function<void()> onFaded) {
    using platform::tween::Ease;
    using platform::tween::Tweens;
    auto& object = popup.GetObject();
    ui::SlideAnchoredY(platform::ui::EnsureRect(object), -650, ExitSeconds)
        .SetEase(Ease::InBack)
        .SetDelay(delay);
    auto& transform = object.GetTransform();
    const platform::engine::Ref<platform::engine::Object> scaled(object);
    const double startX = transform.LocalScale().x;
    // Narrows from the current width to an absolute x scale of 0.3. Each step reads the scale
    // again and changes x alone, so y and z keep their values.
    Tweens::Float(startX, 0.3, ExitSeconds,
                  [scaled](double x) {
                      if (auto* o = scaled.Get()) {
                          auto scale = o->GetTransform().LocalScale();
                          scale.x = x;
                          o->GetTransform().SetLocalScale(scale);
                      }
                  })
        .SetEase(Ease::InBack)
        .SetDelay(delay)
        .SetTarget(transform);
    const platform::engine::Ref<platform::ui::CanvasGroup> group(popup);
    // onFaded hangs on this tween alone, so a delay longer than fadeDelay lets it run while the
    // popup is still moving. The alpha stops at 0.15, not 0; removing the popup is left to the
    // caller. WinScene passes an empty function.
    Tweens::Float(popup.Alpha(), 0.15, ExitSeconds,
                  [group](double alpha) {
                      if (auto* g = group.Get()) {
                          g->SetAlpha(alpha);
                      }
                  })
        .SetDelay(fadeDelay)
        .SetTarget(popup)
        .OnComplete(std::move(onFaded));
}

void PlaySound(ui::Jukebox* jukebox, std::string_view track) {
    // The track is looked up first, so a null jukebox or an absent track means silence.
    if (jukebox && jukebox->GetTrack(track)) {
        jukebox->PlayTrack(track);
    }
}

}  // namespace features::competitions::HighrollerDuel
