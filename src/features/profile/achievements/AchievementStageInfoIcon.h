#pragma once
// AchievementStageInfoIcon: one stage row of the achievement detail popup (namespace
// features::profile::Achievements): the stage number, its title
// ("achievements.achievement_<slug>_stage"), its progress text and a fill from 0 to 1. Amounts
// are short chip texts.
//
//   Done     "<goal> / <goal>", fill 1, finish mark on
//   Running  "<progress total> / <goal>", fill percent / 100
//   Wait     "<goal>", fill 0
//
//   row.InitData(stage, 37.5f, 3, StageState::Running, "spin-master", "");
//
// Rules: main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "features/profile/achievements/AchievementsModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class Image;
}
namespace ui {
class LocalizedText;
}

namespace features::profile::Achievements {

class AchievementStageInfoIcon : public platform::engine::Component {
public:
    enum class StageState { Done = 0, Running = 1, Wait = 2 };

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> stageTitleText;
    platform::engine::Ref<foundation::SkinableText> stageProgressText;
    platform::engine::Ref<foundation::SkinableText> stageNumberText;
    platform::engine::Ref<platform::ui::Image> fillImage;
    platform::engine::Ref<foundation::SkinableImage> finishImag;

    // progressPercent: 0 to 100.
    void InitData(const StageConfig& stageConfig, float progressPercent, std::int64_t progressTotal,
                  StageState state, std::string achievementSlug, std::string gameSlug);

private:
    void UpdateView();

    std::string _achievementSlug;
    float _currentProgressPercent = 0;
    std::int64_t _currentProgressTotal = 0;
    StageState _currentStage = StageState::Wait;
    std::string _gameSlug;
    std::optional<StageConfig> _stageConfig;
};

}  // namespace features::profile::Achievements
