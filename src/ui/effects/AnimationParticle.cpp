/*
 * Flies one particle to its end point over a random time and readies it for reuse. Initialize
 * resets the flight state and draws the duration, and the falling overload then adds a path of its
 * own. Each Simulate adds the frame time and writes position, scale, rotation and opacity; the
 * first frame that sets a position also fixes the random start and control points for the rest of
 * the flight. The last frame raises onReachTarget before it writes its values.
 */
#include "ui/effects/AnimationParticle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/layout/ImageFX.h"

namespace ui {

using platform::engine::Vector2;
using platform::engine::Vector3;

namespace {
constexpr double NoiseUnits = 150;
}  // namespace

// Uses the source handed to Initialize, or the platform's generator when that one is empty.
double AnimationParticle::Random(double min, double max) const {
    return _random ? _random(min, max) : platform::engine::Random::Range(min, max);
}

platform::ui::RectTransform* AnimationParticle::Rect() {
    return platform::ui::AsRect(GetObject());
}

platform::ui::RectTransform* AnimationParticle::ParentRect() {
    auto* rect = Rect();
    return rect ? rect->ParentRect() : nullptr;
}

Vector2 AnimationParticle::ParticleDimension() {
    auto* rect = Rect();
    if (!rect) {
        return {};
    }
    const auto size = rect->GetRect();
    const Vector3 scale = rect->LocalScale();
    // The scale counts: a 40 by 20 rectangle at scale 0.5 gives 20 by 10.
    return {size.width * scale.x, size.height * scale.y};
}

void AnimationParticle::AssignSpritesheetAnimationFpsRange(int fps) {
    if (!useSpriteSheet) {
        return;
    }
    if (auto* sheet = GetObject().GetComponent<foundation::SpriteSheetAnimator>()) {
        sheet->SetFps(fps);
    }
}

void AnimationParticle::StartEffects() {
    if (useSpriteSheet) {
        // A whole rate below the range's upper bound.
        const double drawn = std::floor(Random(fpsRange.x, fpsRange.y));
        // The cap keeps a draw on the upper bound out of the result: with a range of 10 to 20, a
        // draw of 20 becomes 19. With 10 to 10 the cap is 10, so a single fixed rate still works.
        AssignSpritesheetAnimationFpsRange(
            static_cast<int>(std::min(drawn, std::max(fpsRange.x, fpsRange.y - 1))));
    }
    if (useImageFx) {
        if (auto* fx = GetObject().GetComponent<ImageFX>()) {
            fx->Play();
        }
    }
    if (useTweenAnimation) {
        for (auto* animation : GetObject().GetComponents<platform::tween::TweenAnimation>()) {
            if (tweenId.empty() || animation->Id() == tweenId) {
                animation->Restart();
            }
        }
    }
}

void AnimationParticle::Initialize(Vector2 durationRange, platform::tween::AnimationCurve ease,
                                   double noiseAmount, RandomRange random) {
    // Stored before StartEffects, which may already draw the sprite rate from it.
    _random = std::move(random);
    _ease = std::move(ease);
    StartEffects();
    _noise = noiseAmount * NoiseUnits;
    // The flag records the search, not its success, so a particle without a canvas group does not
    // search again at each reuse.
    if (!_canvasGroupLooked) {
        _canvasGroup = platform::engine::Ref<platform::ui::CanvasGroup>(
            GetObject().GetComponent<platform::ui::CanvasGroup>());
        _canvasGroupLooked = true;
    }
    if (auto* group = _canvasGroup.Get()) {
        // An earlier flight may have faded the group.
        group->SetAlpha(1);
    }
    // Makes the next positioned frame draw new points; otherwise a reused particle would repeat
    // its old start.
    _isOffset = false;
    _isFallingPathAssigned = false;
    _isUpdate = false;
    _elapsedTime = 0;
    _duration = Random(durationRange.x, durationRange.y);
    _isPlaying = true;
    onSpawned.Raise(*this);
}

void AnimationParticle::Initialize(Vector2 durationRange, platform::tween::AnimationCurve ease,
                                   double noiseAmount, double startOffset, RandomRange random) {
    Initialize(durationRange, std::move(ease), noiseAmount, std::move(random));
    // Must follow the plain start, which clears the falling flag. Listeners of onSpawned have run
    // by then, before the falling path exists.
    AssignFallingPath(startOffset);
}

void AnimationParticle::AssignFallingPath(double startOffset) {
    auto* parent = ParentRect();
    const auto area = parent ? parent->GetRect() : platform::ui::Rect{};
    const double height = ParticleDimension().y;
    const double x = Random(-area.width / 2, area.width / 2);
    // With a parent 600 high, a particle 50 high and startOffset 2, the start is at y = 300 + 100
    // + 50 = 450, the middle at 0 and the end at -450. All three points share one x, so only noise
    // can bend the path.
    const Vector3 start{x, area.height / 2 + height * startOffset + height, 0};
    _fallingPath = {start, {x, 0, 0}, {x, -start.y, 0}, {}};
    _isFallingPathAssigned = true;
}

void AnimationParticle::RandomRotation() {
    auto& transform = GetObject().GetTransform();
    Vector3 euler = transform.LocalEulerAngles();
    euler.z = Random(0, 180);
    transform.SetLocalEulerAngles(euler);
}

void AnimationParticle::SetGenericReward(const std::string& imageAddress) {
    if (auto* image = GetObject().GetComponentInChildren<foundation::SkinableImage>(true)) {
        image->SetAddress(imageAddress);
    }
}

void AnimationParticle::DrawPoints(const Vector3Interpolation& path) {
    _spawningArea = path.a;
    // The area holds a low and a high reach rather than a width and a height: with (10, 30) and
    // a.x = 100, x falls in 90 to 130. A zero area keeps the start exactly on a.
    if (_burstArea != Vector2{}) {
        _spawningArea.x = Random(path.a.x - _burstArea.x, path.a.x + _burstArea.y);
        _spawningArea.y = Random(path.a.y - _burstArea.x, path.a.y + _burstArea.y);
    }
    _offsetQuadratic = path.b;
    _offsetCubic = path.c;
    // Without noise the control points stay on the path's own b and c, and no random values are
    // used up.
    if (_noise > 0) {
        _offsetQuadratic.x += Random(-_noise, _noise);
        _offsetQuadratic.y += Random(-_noise, _noise);
        _offsetCubic.x += Random(-_noise, _noise);
        _offsetCubic.y += Random(-_noise, _noise);
    }
    _isOffset = true;
}

void AnimationParticle::Simulate(const ParticleData& data) {
    if (!_isPlaying) {
        return;
    }
    _elapsedTime += platform::engine::Time::DeltaTime();
    if (_elapsedTime >= _duration) {
        _isFallingPathAssigned = false;
        _isPlaying = false;
        // The flight is marked as over before the event, so a listener may call Initialize again
        // without this frame ending the new flight.
        onReachTarget.Raise(*this, physicallyDestroy);
    }
    // A zero duration counts as complete, which avoids dividing by zero.
    const double f = _duration > 0 ? _elapsedTime / _duration : 1;
    const double t = f * _ease.Evaluate(f);
    // With f = 0.5 and an ease value of 3, t is 1.5: position, scale and rotation stop at 1, while
    // opacity is given 1.5.
    const double clamped = std::clamp(t, 0.0, 1.0);

    auto* rect = Rect();
    const Vector3Interpolation& path = _isFallingPathAssigned ? _fallingPath : data.positionData;
    // While a falling path is assigned, the data's position type is ignored: noise selects the
    // curve through the shifted middle point, no noise the straight line.
    const InterpolationType positionType =
        _isFallingPathAssigned
            ? (_noise > 0 ? InterpolationType::Quadratic : InterpolationType::Lerp)
            : data.interpolatePosition;
    if (rect && positionType != InterpolationType::None) {
        if (!_isOffset) {
            DrawPoints(path);
        }
        Vector3 p;
        // The end point depends on the type: Lerp ends at b, Quadratic at c and Cubic at d. A
        // falling path ends at c even as a straight line, because its b is the middle point.
        if (_isFallingPathAssigned) {
            p = positionType == InterpolationType::Quadratic
                    ? Quadratic(_spawningArea, _offsetQuadratic, path.c, clamped)
                    : Lerp(_spawningArea, path.c, clamped);
        } else if (positionType == InterpolationType::Lerp) {
            p = Lerp(_spawningArea, path.b, clamped);
        } else if (positionType == InterpolationType::Quadratic) {
            p = Quadratic(_spawningArea, _offsetQuadratic, path.c, clamped);
        } else {
            p = Cubic(_spawningArea, _offsetQuadratic, _offsetCubic, path.d, clamped);
        }
        rect->SetAnchoredPosition({p.x, p.y});
    }
    auto& transform = GetObject().GetTransform();
    transform.SetLocalScale(
        Interpolate(data.interpolateScale, data.scaleData, clamped, transform.LocalScale()));
    transform.SetLocalEulerAngles(Interpolate(data.interpolateRotation, data.rotationData, clamped,
                                              transform.LocalEulerAngles()));
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(Interpolate(data.interpolateOpacity, data.opacityData, t, group->Alpha()));
    }
}

}  // namespace ui
