#pragma once
// MixedEmitter: the first daily login bonus's emitter of chips and jokers together (namespace
// features::bonuses::DailyLoginBonus): it hands its own particles to its animator and plays it
// along a path, turning, 0.1 s later.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "ui/effects/ParticleData.h"

namespace ui {
class ParticlesEmitter;
}

namespace features::bonuses::DailyLoginBonus {

class MixedEmitter : public platform::engine::Component {
public:
    static constexpr double PlayDelay = 0.1;

    // --- Set in the scene
    ui::ParticlesEmitter* animator = nullptr;
    std::vector<platform::engine::Object*> particles;

    void PlayAndRotate(const ui::Vector3Interpolation& path,
                       const ui::Vector3Interpolation& rotation);
};

}  // namespace features::bonuses::DailyLoginBonus
