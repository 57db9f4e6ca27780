#pragma once
// AnimationParticle: one pooled object that an animator engine flies along a path (namespace
// ui). The engine starts a flight (Initialize) and moves it once per frame (Simulate); the
// flight ends after a random duration, raising onReachTarget.
//
//   particle.Initialize({0.5, 1.5}, ease, /*noiseAmount=*/0.2, random);
//   particle.Simulate(data);        // each frame: position, scale, rotation, opacity
//
// Progress: f = elapsed / duration and t = f x ease(f) (the ease multiplies the linear
// fraction, so a linear ease gives f squared). Position, scale and rotation clamp t to 0..1,
// opacity does not. In its first positioned frame the particle draws its start (the path's a
// spread by BurstArea: x in [a.x - area.x, a.x + area.y], y in [a.y - area.x, a.y + area.y])
// and its control points (b and c moved by up to +-noise on x and y, noise = amount x 150).
//
// The falling flight (Initialize with a start offset) makes its own path inside the parent
// rectangle: from above its top at a random x straight down through the middle to below the
// bottom, curved through the drawn control point when there is noise.
//
// Rules: main thread only. The parent's rectangle and the canvas group are looked up on first
// use and kept.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/AnimationCurve.h"
#include "ui/effects/ParticleData.h"

namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class AnimationParticle : public platform::engine::Component {
public:
    // A uniformly random value in [min, max].
    using RandomRange = std::function<double(double min, double max)>;

    // --- Set in the template
    // Return to the pool on landing; false leaves the particle where it landed.
    bool physicallyDestroy = true;
    // Set the object's sprite-sheet rate at each start to a whole random value in fpsRange
    // (x included, y excluded).
    bool useSpriteSheet = false;
    platform::engine::Vector2 fpsRange;
    // Play the object's ImageFX at each start.
    bool useImageFx = false;
    // Restart the object's tween animations with tweenId (all when empty) at each start.
    bool useTweenAnimation = false;
    std::string tweenId;

    platform::engine::Event<AnimationParticle&> onSpawned;
    platform::engine::Event<AnimationParticle&, bool> onReachTarget;

    platform::engine::Vector2 BurstArea() const { return _burstArea; }
    void SetBurstArea(platform::engine::Vector2 area) { _burstArea = area; }

    // Starts a plain flight along the data the engine passes to Simulate.
    void Initialize(platform::engine::Vector2 durationRange, platform::tween::AnimationCurve ease,
                    double noiseAmount, RandomRange random);
    // Starts a falling flight (see the header note); startOffset is in particle heights.
    void Initialize(platform::engine::Vector2 durationRange, platform::tween::AnimationCurve ease,
                    double noiseAmount, double startOffset, RandomRange random);
    // One frame of flight; nothing once the flight is over.
    void Simulate(const ParticleData& data);
    // The Euler z angle becomes a random value in 0..180.
    void RandomRotation();
    // The frame rate of the object's SpriteSheetAnimator, when useSpriteSheet.
    void AssignSpritesheetAnimationFpsRange(int fps);
    // Shows the reward image on the particle's skinned image, when it has one.
    void SetGenericReward(const std::string& imageAddress);

    // The data an engine keeps for this flight alone (the fountain's arc); dropped at each start.
    const ParticleData* CapturedData() const { return _isUpdate ? &_updateData : nullptr; }
    void CaptureData(ParticleData data) {
        _updateData = data;
        _isUpdate = true;
    }

    bool IsFlying() const { return _isPlaying; }
    double Duration() const { return _duration; }
    // The particle's rectangle size times its local scale.
    platform::engine::Vector2 ParticleDimension();

private:
    double Random(double min, double max) const;
    void DrawPoints(const Vector3Interpolation& path);
    void AssignFallingPath(double startOffset);
    void StartEffects();
    platform::ui::RectTransform* Rect();
    platform::ui::RectTransform* ParentRect();

    RandomRange _random;
    platform::tween::AnimationCurve _ease;
    platform::engine::Vector2 _burstArea;
    double _elapsedTime = 0;
    double _duration = 0;
    double _noise = 0;
    bool _isPlaying = false;
    bool _isOffset = false;
    bool _isFallingPathAssigned = false;
    Vector3Interpolation _fallingPath;
    platform::engine::Vector3 _spawningArea;
    platform::engine::Vector3 _offsetQuadratic;
    platform::engine::Vector3 _offsetCubic;
    platform::engine::Ref<platform::ui::CanvasGroup> _canvasGroup;
    bool _canvasGroupLooked = false;
    bool _isUpdate = false;
    ParticleData _updateData;
};

}  // namespace ui
