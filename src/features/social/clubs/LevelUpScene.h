#pragma once
// LevelUpScene: the popup "clubs/scenes/LevelUp" of a club level-up (namespace
// features::social::Clubs). It takes "clubRank" (std::shared_ptr<ClubRank>) and "clubLevel"
// (int), stores the level as the last shown one at once, shows the rank's badge and the
// previous level, and 1 s later flips the level text to the new one (0.2 s down, 0.2 s up).
// Without both parameters it logs an error and closes.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class AudioSource;
}
namespace platform::ui {
class Text;
}

namespace features::social::Clubs {

class RankBadge;

class LevelUpScene : public core::scenes::SceneController {
public:
    static constexpr double FlipDelay = 1.0;
    static constexpr double FlipSeconds = 0.2;

    // --- Set in the scene
    platform::engine::Ref<RankBadge> rankBadge;
    platform::engine::Ref<platform::ui::Text> clubLevel;
    platform::engine::Ref<platform::device::AudioSource> sound;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;
};

}  // namespace features::social::Clubs
