#pragma once
// SlotRace::ListEntry: one level of the flag bonus scene (namespace
// features::competitions::SlotRace): its reward and the flags it needs; a level done (reached
// or booked) keeps its active background, any other its default one.
//
// Rules: main thread only.

#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class Text;
}
namespace ui {
class RewardItem;
}

namespace features::competitions::SlotRace {

class ListEntry : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> levelLabel;
    platform::engine::Ref<ui::RewardItem> reward;
    platform::engine::Ref<platform::engine::Object> activeBg;
    platform::engine::Ref<platform::engine::Object> defaultBg;

    void Set(const Event::LevelReward& level, bool done);
};

}  // namespace features::competitions::SlotRace
