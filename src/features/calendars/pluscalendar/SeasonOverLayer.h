#pragma once
// SeasonOverLayer: the game teaser's end-of-season layer (namespace
// features::calendars::PlusCalendar). When it starts it shows the current stage's free and
// Plus rewards; Close destroys it, after which the game teaser no longer shows or hides it.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"

namespace features::calendars::PlusCalendar {

class RewardIcon;

class SeasonOverLayer : public platform::engine::Component {
public:
    // --- Set in the template
    std::vector<RewardIcon*> plusRewardIcons;
    std::vector<RewardIcon*> freeRewardIcons;

    void Close();

protected:
    void Start() override;
};

}  // namespace features::calendars::PlusCalendar
