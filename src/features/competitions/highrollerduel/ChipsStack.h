#pragma once
// ChipsStack: one side's stack of chips in the duel's race (namespace
// features::competitions::HighrollerDuel). The stack shows CalculateChipsAmount(progress)
// chips, the bottom one at startPos, each next one a random step up (offsetY) and aside
// (offsetX, drawn anew around the start for every chip). Growth lets the missing chips fall
// from fallingPos, the k-th after k x 0.15 s; a stack never shrinks. The particle effect of the
// leader sits just under the newest chip and grows with the stack.
//
//   stack.Initialize(player.Progress);   // 1 + the chips of the progress, without falling
//   stack.UpdateStack(100);             // 23 chips in all; the missing ones fall
//
// Rules: main thread only. OnChipsAdded is shared by every stack: a landed chip raises it.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::HighrollerDuel {

class ChipsStack : public platform::engine::Component {
public:
    struct Range {
        double min = 0;
        double max = 0;
    };

    static constexpr double FallStep = 0.15;
    static inline platform::engine::Event<> OnChipsAdded;

    // --- Set in the template
    platform::engine::Vector2 startPos{};
    Range offsetX;
    Range offsetY;
    platform::engine::TemplateBuilder chipTemplate;
    platform::engine::Ref<platform::engine::Object> particles;
    platform::tween::Ease fallingCurve = platform::tween::Ease::OutBounce;
    platform::engine::Vector2 fallingPos{};
    double fallingDuration = 0.4;

    // progress / 4.5 in single precision, rounded half to even, plus 1.
    static std::int32_t CalculateChipsAmount(std::int32_t progress);

    void Initialize(std::int32_t startProgress);
    void UpdateStack(std::int32_t progress);
    void AddChips(bool falling, double delay);
    void Clear();
    void SetParticlesVisibility(bool on);
    bool ParticlesVisibility() const { return _particlesVisibility; }

    // --- For the template's animations
    void NewChips() { AddChips(true, 0); }
    void ShowParticles() { SetParticlesVisibility(true); }
    void Full() { Initialize(100); }
    void PreCollected(std::int32_t amount);

    std::int32_t Amount() const { return static_cast<std::int32_t>(_spawnedChips.size()); }
    const std::vector<platform::engine::Ref<platform::engine::Object>>& Chips() const {
        return _spawnedChips;
    }
    platform::engine::Vector2 NextPos() const { return _nextPos; }
    // What the particle update last set: particles per second and the emitter shape's scale.
    double ParticleRate() const { return _particleRate; }
    platform::engine::Vector3 ParticleShape() const { return _particleShape; }
    double ParticlePos() const { return _particlePos; }
    double TotalHeight() const { return _totalHeight; }

private:
    void SetUpParticles();
    void UpdateParticles();
    platform::engine::Vector2 NextAfter(double y) const;

    std::vector<platform::engine::Ref<platform::engine::Object>> _spawnedChips;
    platform::engine::Vector2 _nextPos{};
    double _particlePos = 0;
    double _totalHeight = 0;
    double _particleRate = 0;
    platform::engine::Vector3 _particleShape{};
    bool _particlesVisibility = false;
};

}  // namespace features::competitions::HighrollerDuel
