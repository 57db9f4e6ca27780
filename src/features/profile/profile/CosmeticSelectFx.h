#pragma once
// CosmeticSelectFx: the selection effect of an avatar-tab cell (namespace
// features::profile::ProfileV2), a component on the cell's glow image. Selecting fades and
// shrinks the selection frame in; with addFx the glow flashes up and fades out while it shrinks
// from fxStartScale to 0. Unselect stops everything, hides the glow and the frame.
//
//   cell.selectFx->PlaySelectAnimation();   // defaults: 0.125 s up to 0.8, 0.375 s out, 0.5 s
//   cell.selectFx->Unselect();              //           shrink from 0.83
//
// Rules: main thread only. The glow's opacity is its image colour's alpha.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class CanvasGroup;
class Image;
}  // namespace platform::ui

namespace features::profile::ProfileV2 {

class CosmeticSelectFx : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::ui::CanvasGroup> selectFrame;
    platform::tween::Ease frameEase = platform::tween::Ease::OutBack;
    platform::engine::Vector2 startFrameScale{1.1, 1.1};
    bool addFx = true;
    double speed = 0.5;
    double fxStartScale = 0.83;
    platform::engine::Vector2 opacityRange{0, 0.8};
    double speedMultiplier = 4;

    void PlaySelectAnimation();
    void Unselect();

    // The glow's opacity and scale now (the player view and tests read them).
    double GlowAlpha() const;
    double GlowScale() const;

protected:
    void OnDestroy() override;

private:
    platform::ui::Image* Glow() const;
    void SetGlow(double alpha, double scale);
    void KillGlow();
    void KillFrame();

    platform::tween::TweenHandle _glowFade;
    platform::tween::TweenHandle _glowFadeOut;
    platform::tween::TweenHandle _glowScale;
    platform::tween::TweenHandle _frameFade;
    platform::tween::TweenHandle _frameScale;
};

}  // namespace features::profile::ProfileV2
