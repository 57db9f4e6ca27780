#pragma once
// Subtitles: the piggy-bank scene's line under the pig (namespace features::shop::Piggybank):
// the empty subtitle for stage 1, otherwise the one with the full last-stage reward
// ("amount").
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::shop::Piggybank {

class Subtitles : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> subtitleEmpty;
    platform::engine::Ref<platform::engine::Object> subtitleNotEmpty;
    platform::engine::Ref<platform::engine::Object> subtitleAmount;

    void Init(int stage, std::int64_t maxReward);
};

}  // namespace features::shop::Piggybank
