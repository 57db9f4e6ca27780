#pragma once
// GoalEntry: a milestone row of the leaderboard listing (namespace
// features::leagues::MyRudevavLeague): the goal's points on the bar, its progress, and the
// amount of its "chips" reward ("0" without one).
//
// Rules: main thread only.

#include "features/leagues/myrudevavleague/Entry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}
namespace ui {
class ProgressFiller;
}

namespace features::leagues::MyRudevavLeague {

class GoalEntry : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::ProgressFiller> progress;
    platform::engine::Ref<platform::ui::Text> rewardAmountLabel;
    platform::engine::Ref<platform::ui::Text> barAmountLabel;

    void SetEntry(const Entry& entry);
};

}  // namespace features::leagues::MyRudevavLeague
