/*
 * Animates images by swapping in a fresh effect material and tweening one of its float properties.
 * ActiveTweens maps an object's instance id to the running tween and the material to put back, so
 * an object has at most one registered effect. Starting an effect first clears the earlier entry,
 * and both completion and StopFX end in ClearTween, which removes the entry and can restore the
 * material. Tween callbacks hold the image through a Ref and compare tweens before clearing,
 * because the image may be gone or carry a newer effect by then.
 */
#include "foundation/assets/ImgFX.h"

#include <functional>
#include <string>

#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"

namespace foundation {
namespace {

using platform::engine::Ref;
using platform::tween::TweenHandle;
using platform::tween::Tweens;

// Builds a new material on each call, so a property tweened for one image does not show up on
// another that uses the same shader.
ImgFX::MaterialPtr MakeMaterial(std::string_view shader) {
    return std::make_shared<platform::ui::Material>(std::string(shader));
}

// Effects whose tween was killed together with its image never completed; forget them.
void DropDeadEntries() {
    // The map is static and outlives scenes, so without this sweep the ids of vanished images
    // would pile up. It runs at the start of each new effect.
    std::erase_if(ImgFX::ActiveTweens(),
                  [](const auto& entry) { return !entry.second.Tween.IsActive(); });
}

bool UsesGreyscale(const ImgFX::MaterialPtr& material) {
    return material && material->ShaderName() == ImgFX::GREYSCALESHADER;
}

// Writes a value into the material the image renders with now.
std::function<void(double)> Writer(const Ref<platform::ui::Image>& image,
                                   std::string_view property) {
    // The name is copied into a string because the view might no longer be valid when the tween
    // writes. The material is looked up at each write, and a missing image or material skips it.
    // Since the value changes inside a material already set, the image has to be marked dirty.
    return [image, name = std::string(property)](double value) {
        auto* target = image.Get();
        if (!target || !target->GetMaterial()) {
            return;
        }
        target->GetMaterial()->SetFloat(name, value);
        target->SetMaterialDirty();
    };
}

// Clears the effect registered under the id when it is still the given tween's.
void ClearIfCurrent(std::int64_t id, const TweenHandle& tween, platform::ui::Image* image) {
    auto& active = ImgFX::ActiveTweens();
    auto it = active.find(id);
    // Comparing the tweens stops a late callback of an older effect from tearing down the newer
    // one registered under the same id.
    if (it != active.end() && it->second.Tween == tween) {
        ImgFX::ClearTween(id, image);
    }
}

// The common run of glow, flash and shine: the earlier effect's material is put back and
// remembered again, the effect's material goes on, one property is tweened, and the end puts
// the remembered material back.
TweenHandle RunMaterialEffect(platform::ui::Image& image, ImgFX::MaterialPtr material,
                              std::string_view property, double to, double duration,
                              ImgFX::Ease ease, int loops, ImgFX::LoopType loopType) {
    DropDeadEntries();
    const std::int64_t id = ImgFX::InstanceIdOf(image);
    // Has to come before GetMaterial: otherwise the earlier effect's material would be remembered
    // as the original and stay on the image for good.
    ImgFX::ClearTween(id, &image);
    ImgFX::MaterialPtr original = image.GetMaterial();
    // Set before the material goes on the image, so the effect starts from 0 even if something is
    // drawn before the tween's first write.
    material->SetFloat(std::string(property), 0);
    image.SetMaterial(material);
    const Ref<platform::ui::Image> ref(image);
    // The completion callback needs the tween's own handle, which exists only once the whole chain
    // has returned; the holder is captured empty and filled right after.
    auto holder = std::make_shared<TweenHandle>();
    TweenHandle tween =
        Tweens::Float(0, to, duration, Writer(ref, property))
            .SetEase(ease)
            .SetLoops(loops, loopType)
            .SetTarget(image)
            .OnComplete([id, ref, holder] { ClearIfCurrent(id, *holder, ref.Get()); });
    *holder = tween;
    ImgFX::ActiveTweens()[id] = ImgFX::EffectProperties{std::move(original), tween};
    return tween;
}

}  // namespace

std::map<std::int64_t, ImgFX::EffectProperties>& ImgFX::ActiveTweens() {
    static std::map<std::int64_t, EffectProperties> active;
    return active;
}

// The id belongs to the object, not to the image component, so images on the same object would
// share one entry.
std::int64_t ImgFX::InstanceIdOf(const Image& image) {
    return image.GetObject().InstanceId();
}

ImgFX::MaterialPtr ImgFX::GlowMaterial() {
    return MakeMaterial(GLOWSHADER);
}
ImgFX::MaterialPtr ImgFX::GlowSoftMaskMaterial() {
    return MakeMaterial(GLOWSOFTMASKSHADER);
}
ImgFX::MaterialPtr ImgFX::ShineMaterial() {
    return MakeMaterial(SHINESHADER);
}
ImgFX::MaterialPtr ImgFX::GreyscaleMaterial() {
    return MakeMaterial(GREYSCALESHADER);
}
ImgFX::MaterialPtr ImgFX::DefaultMaterial() {
    return MakeMaterial(DEFAULTSHADER);
}

// With a null image the tween is killed and the entry dropped, but the effect's material stays on;
// FadeToGrey depends on that.
void ImgFX::ClearTween(std::int64_t instanceId, Image* image) {
    auto& active = ActiveTweens();
    auto it = active.find(instanceId);
    if (it == active.end()) {
        return;
    }
    // The entry is taken out of the map before the kill and the material change, so code reached
    // from either of them no longer finds it and cannot clear it a second time.
    EffectProperties entry = std::move(it->second);
    active.erase(it);
    entry.Tween.Kill(false);
    if (image) {
        image->SetMaterial(entry.OriginalMaterial);
    }
}

void ImgFX::FadeToGrey(Image& image, float duration, Ease ease) {
    DropDeadEntries();
    const std::int64_t id = InstanceIdOf(image);
    // Null keeps the current material on the image, so a fade the other way can be picked up where
    // it stands: interrupted at 0.4, the image goes on from 0.4 to 1 over the full duration.
    ClearTween(id, nullptr);
    const MaterialPtr current = image.GetMaterial();
    const bool grey = UsesGreyscale(current);
    // An image that is already fully grey keeps its material and gets no new tween or entry.
    if (grey && current->GetFloat(GreyscaleAmount) == 1.0) {
        return;
    }
    const double start = grey ? current->GetFloat(GreyscaleAmount) : 0.0;
    MaterialPtr material = GreyscaleMaterial();
    material->SetFloat(std::string(GreyscaleAmount), start);
    image.SetMaterial(material);
    const Ref<Image> ref(image);
    auto holder = std::make_shared<TweenHandle>();
    // Completion passes null as well: the entry goes, but the greyscale material stays on with
    // amount 1, so the image remains grey until something replaces it.
    TweenHandle tween = Tweens::Float(start, 1, duration, Writer(ref, GreyscaleAmount))
                            .SetEase(ease)
                            .SetTarget(image)
                            .OnComplete([id, holder] { ClearIfCurrent(id, *holder, nullptr); });
    *holder = tween;
    ActiveTweens()[id] = EffectProperties{current, tween};
}

void ImgFX::FadeFromGrey(Image& image, float duration, Ease ease) {
    DropDeadEntries();
    const std::int64_t id = InstanceIdOf(image);
    // Passing the image puts back the material from before an interrupted effect. If that one is
    // not greyscale, the fade starts at fully grey, 1.0; after a finished FadeToGrey there is no
    // entry, and the amount is read from the material still on the image.
    ClearTween(id, &image);
    const MaterialPtr current = image.GetMaterial();
    const double start = UsesGreyscale(current) ? current->GetFloat(GreyscaleAmount) : 1.0;
    MaterialPtr material = GreyscaleMaterial();
    material->SetFloat(std::string(GreyscaleAmount), start);
    image.SetMaterial(material);
    const Ref<Image> ref(image);
    auto holder = std::make_shared<TweenHandle>();
    TweenHandle tween =
        Tweens::Float(start, 0, duration, Writer(ref, GreyscaleAmount))
            .SetEase(ease)
            .SetTarget(image)
            .OnComplete([id, ref, holder] { ClearIfCurrent(id, *holder, ref.Get()); });
    *holder = tween;
    // No original is remembered, so the end of the fade, or a StopFX, sets the image's material to
    // null instead of returning to an earlier one.
    ActiveTweens()[id] = EffectProperties{nullptr, tween};
}

void ImgFX::StopFX(Image* image, bool waitForComplete) {
    if (!image) {
        Log::Error("StopFX called on invalid image instance");
        return;
    }
    const std::int64_t id = InstanceIdOf(*image);
    auto& active = ActiveTweens();
    auto it = active.find(id);
    if (it == active.end()) {
        return;
    }
    if (!waitForComplete) {
        ClearTween(id, image);
        return;
    }
    // The handle is copied because the entry may be erased or replaced before the callback fires.
    // A stop requested during the third loop takes effect when the fourth ends, as 4 % 2 is 0.
    const TweenHandle tween = it->second.Tween;
    const Ref<Image> ref(image);
    // Cleared only after an even number of loops: a yoyo effect stops at its start value.
    tween.OnStepComplete([id, ref, tween] {
        if (tween.CompletedLoops() % 2 == 0) {
            ClearIfCurrent(id, tween, ref.Get());
        }
    });
}

void ImgFX::Glow(Image& image, float duration, float intensity, Ease ease, int loops,
                 LoopType loopType) {
    RunMaterialEffect(image, GlowMaterial(), GlowIntensity, intensity, duration, ease, loops,
                      loopType);
}

void ImgFX::GlowSoftMask(Image& image, float duration, float intensity, Ease ease, int loops,
                         LoopType loopType) {
    RunMaterialEffect(image, GlowSoftMaskMaterial(), GlowIntensity, intensity, duration, ease,
                      loops, loopType);
}

void ImgFX::Flash(Image& image, float duration, float intensity, Ease ease) {
    // Two yoyo loops of half the duration: a flash of 0.5 rises for 0.25 and falls for 0.25, so
    // the glow is back at 0 when the former material returns.
    RunMaterialEffect(image, GlowMaterial(), GlowIntensity, intensity, duration / 2, ease, 2,
                      LoopType::Yoyo);
}

void ImgFX::FlashSoftMask(Image& image, float duration, float intensity, Ease ease) {
    RunMaterialEffect(image, GlowSoftMaskMaterial(), GlowIntensity, intensity, duration / 2, ease,
                      2, LoopType::Yoyo);
}

void ImgFX::Shine(Image& image, float duration, float intensity, float direction, Ease ease,
                  int loops, LoopType loopType) {
    MaterialPtr material = ShineMaterial();
    // These three stay as set here while the tween moves the position; RunMaterialEffect resets
    // only the property it tweens.
    material->SetFloat(std::string(ShineIntensity), intensity);
    material->SetFloat(std::string(ShineDirection), direction);
    material->SetFloat(std::string(ShineShapeFlip), 0);
    const TweenHandle tween =
        RunMaterialEffect(image, material, ShinePosition, 1, duration, ease, loops, loopType);
    // On the way back the shape is mirrored: one completed loop sets the flip to 1 for the return
    // pass, two set it to 0 again. The callback writes to the captured material rather than the
    // image's current one, so the flag does not land on a material that replaced it.
    if (loopType == LoopType::Yoyo) {
        const Ref<Image> ref(image);
        tween.OnStepComplete([ref, material, tween] {
            material->SetFloat(std::string(ShineShapeFlip),
                               tween.CompletedLoops() % 2 == 1 ? 1 : 0);
            if (auto* target = ref.Get()) {
                target->SetMaterialDirty();
            }
        });
    }
}

}  // namespace foundation
