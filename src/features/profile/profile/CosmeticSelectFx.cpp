/*
 * Animates a cell's selection with separate tweens for the frame and the glow. PlaySelectAnimation
 * stops whatever still runs, sets the start state and starts new tweens; Unselect stops them and
 * hides both parts. The tweens hold Refs and check them at each step, because their targets may be
 * destroyed first.
 */
#include "features/profile/profile/CosmeticSelectFx.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace features::profile::ProfileV2 {

using platform::engine::Ref;
using platform::tween::Tweens;

platform::ui::Image* CosmeticSelectFx::Glow() const {
    return GetObject().GetComponent<platform::ui::Image>();
}

double CosmeticSelectFx::GlowAlpha() const {
    auto* glow = Glow();
    return glow ? glow->GetColor().a : 0;
}

double CosmeticSelectFx::GlowScale() const {
    return GetObject().GetTransform().LocalScale().x;
}

void CosmeticSelectFx::SetGlow(double alpha, double scale) {
    if (auto* glow = Glow()) {
        auto color = glow->GetColor();
        color.a = alpha;
        glow->SetColor(color);
    }
    GetObject().GetTransform().SetLocalScale({scale, scale, 1});
}

// Has to come before SetGlow: a tween still running would overwrite the values just set.
void CosmeticSelectFx::KillGlow() {
    _glowFade.Kill();
    _glowFadeOut.Kill();
    _glowScale.Kill();
}

void CosmeticSelectFx::KillFrame() {
    _frameFade.Kill();
    _frameScale.Kill();
}

void CosmeticSelectFx::PlaySelectAnimation() {
    KillFrame();
    if (auto* frame = selectFrame.Get()) {
        frame->GetObject().SetActive(true);
        const Ref<platform::ui::CanvasGroup> group(*frame);
        // The frame fades up to full opacity; opacityRange.y limits the glow alone.
        _frameFade = Tweens::Float(opacityRange.x, 1, speed, [group](double alpha) {
            if (auto* g = group.Get()) {
                g->SetAlpha(alpha);
            }
        });
        const Ref<platform::engine::Object> object(frame->GetObject());
        const auto start = startFrameScale;
        // One tween from 0 to 1 drives both axes. From a start of 1.1, t = 0.5 gives 1.1 - 0.1 *
        // 0.5 = 1.05, and t = 1 gives 1. OutBack overshoots 1 on its way, so the frame briefly
        // gets a little smaller than its final size.
        _frameScale = Tweens::Float(0, 1, speed, [object, start](double t) {
                          if (auto* o = object.Get()) {
                              o->GetTransform().SetLocalScale(
                                  {start.x + (1 - start.x) * t, start.y + (1 - start.y) * t, 1});
                          }
                      }).SetEase(frameEase);
    }

    KillGlow();
    if (!addFx) {
        SetGlow(0, 0);
        return;
    }
    const Ref<CosmeticSelectFx> self(*this);
    const auto alpha = [self](double value) {
        if (auto* fx = self.Get(); fx && fx->Glow()) {
            auto color = fx->Glow()->GetColor();
            color.a = value;
            fx->Glow()->SetColor(color);
        }
    };
    // Despite its name, speed is a duration, so a larger value plays slower. With 0.5 and a
    // multiplier of 4 the flash takes 0.125 and the fade-out 0.125 * 3 = 0.375, together the 0.5
    // of the shrink. The multiplier must be above 1 to leave time for the fade-out.
    const double flash = speed / speedMultiplier;
    SetGlow(opacityRange.x, fxStartScale);
    _glowFade = Tweens::Float(opacityRange.x, opacityRange.y, flash, alpha);
    // The delay starts the fade-out when the flash ends; without it both tweens would write the
    // alpha at once.
    _glowFadeOut =
        Tweens::Float(opacityRange.y, opacityRange.x, flash * (speedMultiplier - 1), alpha)
            .SetDelay(flash);
    _glowScale = Tweens::Float(fxStartScale, 0, speed, [self](double scale) {
        if (auto* fx = self.Get()) {
            fx->GetObject().GetTransform().SetLocalScale({scale, scale, 1});
        }
    });
}

void CosmeticSelectFx::Unselect() {
    KillFrame();
    KillGlow();
    SetGlow(0, 0);
    if (auto* frame = selectFrame.Get()) {
        frame->GetObject().SetActive(false);
    }
}

void CosmeticSelectFx::OnDestroy() {
    KillFrame();
    KillGlow();
    Component::OnDestroy();
}

}  // namespace features::profile::ProfileV2
