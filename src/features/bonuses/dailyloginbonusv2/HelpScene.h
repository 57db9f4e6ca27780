#pragma once
// HelpScene: the help popup "dailyloginbonusv2/scenes/helplayer" (namespace
// features::bonuses::DailyLoginBonusV2); its content is the scene's own.

#include "core/scenes/SceneController.h"

namespace features::bonuses::DailyLoginBonusV2 {

class HelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter&) override {}
};

}  // namespace features::bonuses::DailyLoginBonusV2
