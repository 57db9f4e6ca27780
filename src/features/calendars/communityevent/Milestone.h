#pragma once
// Milestone: one card of the community event's overview (namespace
// features::calendars::CommunityEvent): the milestone's number, its gold reward and one icon
// for its status.
//
// SetStatus: "missed" the cross, the missed text and a grey reward; "collected" the checkmark,
// the collected text and the normal look; "locked" the lock and the current-goal text;
// "running" the hourglass and the current-goal text while the event runs, the cross and the
// missed text after its end. Any other status hides every icon and leaves the texts.
//
// Rules: main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class RewardItem;
}  // namespace ui

namespace features::calendars::CommunityEvent {

class Milestone : public platform::engine::Component {
public:
    // --- Set in the scene
    ui::RewardItem* reward = nullptr;
    ui::LocalizedText* goal = nullptr;
    platform::engine::Object* iconCross = nullptr;
    platform::engine::Object* iconCheckmark = nullptr;
    platform::engine::Object* iconLock = nullptr;
    platform::engine::Object* iconHourglass = nullptr;

    void SetGoal(std::int32_t milestone);
    void SetReward(std::int32_t milestone, std::int32_t stage);
    void SetStatus(const std::string& status);
};

}  // namespace features::calendars::CommunityEvent
