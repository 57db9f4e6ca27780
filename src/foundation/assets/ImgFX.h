#pragma once
// ImgFX: material effects on UI images (namespace foundation). An image gets a material of an
// effect shader and one of its float properties is tweened: it fades to grey and back, glows,
// flashes or shines. At most one effect runs on an image; running effects are registered by
// the image's object id (ActiveTweens) so that they can be replaced, stopped or waited for.
//
//   ImgFX::FadeToGrey(image, 0.5f, Ease::Linear);            // the grey material stays
//   ImgFX::FadeFromGrey(image, 0.5f, Ease::Linear);          // ends on the default material
//   ImgFX::Glow(button, 0.6f, 1.0f, Ease::InOutSine, -1, LoopType::Yoyo);
//   ImgFX::StopFX(button, /*waitForComplete=*/true);         // ends back at the start value
//
// The effects:
// - FadeToGrey: "_GreyscaleAmount" of a new greyscale material from 0 (or the grey amount the
//   image shows now) to 1; nothing when the image is fully grey already. The material the image
//   had is remembered, but a completed fade keeps the grey material.
// - FadeFromGrey: first puts back the material remembered by a running effect, then
//   "_GreyscaleAmount" from 1 (or the grey amount shown now) to 0; ends on the default material.
// - Glow / GlowSoftMask: "_GlowIntensity" of a new glow material from 0 to `intensity` with the
//   given loops (-1 endless) and loop type.
// - Flash / FlashSoftMask: "_GlowIntensity" from 0 to `intensity` and back, within `duration`.
// - Shine: a shine material with "_ShineIntensity" = intensity and "_ShineDirection" =
//   direction; "_ShinePosition" runs from 0 to 1 with the loops; a yoyo shine sets "_ShapeFlip"
//   to 1 after odd completed loops and to 0 after even ones.
// Glow, flash and shine put the image's earlier material back when they complete or are
// cleared. Every effect registers in ActiveTweens until it completes, is cleared or replaced.
//
// Rules: main thread only; tween callbacks run in the frame loop. Materials are made fresh for
// every effect (the shaders are content of the skin; headless, the values are what changes).

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace platform::ui {
class Image;
class Material;
}  // namespace platform::ui

namespace foundation {

class ImgFX {
public:
    using Image = platform::ui::Image;
    using MaterialPtr = std::shared_ptr<platform::ui::Material>;
    using Ease = platform::tween::Ease;
    using LoopType = platform::tween::LoopType;

    static constexpr std::string_view GLOWSHADER = "Gelv/2DGlow";
    static constexpr std::string_view GLOWSOFTMASKSHADER = "Gelv/2DGlowSoftMaskEnabled";
    static constexpr std::string_view SHINESHADER = "Gelv/2DShine";
    static constexpr std::string_view GREYSCALESHADER = "Gelv/2DGreyscale";
    static constexpr std::string_view DEFAULTSHADER = "UI/Default";

    static constexpr std::string_view ShineIntensity = "_ShineIntensity";
    static constexpr std::string_view ShineDirection = "_ShineDirection";
    static constexpr std::string_view ShinePosition = "_ShinePosition";
    static constexpr std::string_view GlowIntensity = "_GlowIntensity";
    static constexpr std::string_view GreyscaleAmount = "_GreyscaleAmount";
    static constexpr std::string_view ShineShapeFlip = "_ShapeFlip";

    struct EffectProperties {
        // The material to put back when the effect is cleared; may be none.
        MaterialPtr OriginalMaterial;
        platform::tween::TweenHandle Tween;
    };

    // By the image's object id. Entries whose tween was killed with its image are dropped
    // whenever an effect starts.
    static std::map<std::int64_t, EffectProperties>& ActiveTweens();
    // The id an image is registered under.
    static std::int64_t InstanceIdOf(const Image& image);

    // New materials of the named shaders; the caller owns them.
    static MaterialPtr GlowMaterial();
    static MaterialPtr GlowSoftMaskMaterial();
    static MaterialPtr ShineMaterial();
    static MaterialPtr GreyscaleMaterial();
    static MaterialPtr DefaultMaterial();

    static void FadeToGrey(Image& image, float duration, Ease ease);
    static void FadeFromGrey(Image& image, float duration, Ease ease);
    // A missing image (nullptr) logs "StopFX called on invalid image instance".
    static void StopFX(Image* image, bool waitForComplete);
    // Removes the entry and kills its tween without completing it; with a living image, puts
    // its remembered material back.
    static void ClearTween(std::int64_t instanceId, Image* image);

    static void Glow(Image& image, float duration, float intensity, Ease ease, int loops,
                     LoopType loopType);
    static void GlowSoftMask(Image& image, float duration, float intensity, Ease ease, int loops,
                             LoopType loopType);
    static void Flash(Image& image, float duration, float intensity, Ease ease);
    static void FlashSoftMask(Image& image, float duration, float intensity, Ease ease);
    static void Shine(Image& image, float duration, float intensity, float direction, Ease ease,
                      int loops, LoopType loopType);
};

}  // namespace foundation
