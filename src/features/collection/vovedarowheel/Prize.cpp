/*
 * Shows a reward's picture, amount and name, and plays the highlight as a chain of shader
 * animations on the picture. Highlight needs only the picture object: a shine pass ends by
 * swapping in the glow material, a first glow follows, and its completion starts the endless
 * pulse. Each stage starts the next through OnComplete, and stops quietly if the picture has gone.
 */
#include "features/collection/vovedarowheel/Prize.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::tween::Ease;
using platform::tween::Tweens;

// The material is fetched anew at each step, so values go to whichever one the picture has then.
// The property name is kept as a bare pointer and must outlive the tween, as the class constants
// do.
platform::tween::TweenHandle Animate(platform::ui::Image& image, const char* property, double from,
                                     double to, double seconds, Ease ease) {
    const platform::engine::Ref<platform::ui::Image> target(image);
    return Tweens::Float(from, to, seconds,
                         [target, property](double value) {
                             if (auto* picture = target.Get(); picture && picture->GetMaterial()) {
                                 picture->GetMaterial()->SetFloat(property, value);
                                 picture->SetMaterialDirty();
                             }
                         })
        .SetTarget(image)
        .SetEase(ease);
}

}  // namespace

void Prize::SetReward(const core::data::RewardHelper::Reward& reward) {
    _reward = reward;
    if (auto* amount = rewardAmount.Get()) {
        amount->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(reward.Amount(), false, true, false));
    }
    if (auto* name = rewardName.Get()) {
        name->SetText(reward.Name());
    }
    if (auto* image = rewardImage.Get()) {
        image->SetAddress(Feature::GetWheelRewardAddress(reward));
    }
}

void Prize::Highlight() {
    auto* skinned = rewardImage.Get();
    auto* image = skinned ? skinned->GetObject().GetComponent<platform::ui::Image>() : nullptr;
    if (!image) {
        return;
    }
    using foundation::ImgFX;
    auto shine = ImgFX::ShineMaterial();
    shine->SetFloat(std::string(ImgFX::ShineDirection), 90);
    shine->SetFloat(std::string(ImgFX::ShineIntensity), 1.2);
    image->SetMaterial(shine);
    const platform::engine::Ref<platform::ui::Image> target(*image);
    Animate(*image, ShinePosition, 0, 1, 1.5, Ease::InQuad).OnComplete([target] {
        auto* picture = target.Get();
        if (!picture) {
            return;
        }
        // The glow material must be in place before the next Animate call, which writes to the
        // picture's current material.
        picture->SetMaterial(ImgFX::GlowMaterial());
        Animate(*picture, GlowIntensity, 0, 0.3, 1, Ease::InOutSine).OnComplete([target] {
            if (auto* glowing = target.Get()) {
                // The pulse begins 1.5 + 1 = 2.5 s after Highlight. Yoyo runs it from 0.35 down to
                // 0.15 and back, 0.75 s each way, and -1 repeats it without end.
                Animate(*glowing, GlowIntensity, 0.35, 0.15, 0.75, Ease::InOutSine)
                    .SetLoops(-1, platform::tween::LoopType::Yoyo);
            }
        });
    });
}

}  // namespace features::collection::VovedaroWheel
