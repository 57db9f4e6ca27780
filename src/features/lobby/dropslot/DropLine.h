#pragma once
// DropLine: "Drop: <reward>" when a drop popup shows its drop, and "Drop collected: <reward>"
// once a drop is collected (its drop comes back Collected), once per drop.

#include <set>
#include <string>
#include <utility>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/PlayerLine.h"

namespace features::lobby::DropSlot {
class DropSlotScene;
class Event;
struct DropData;
}  // namespace features::lobby::DropSlot

namespace features::lobby::DropSlot {

using ui::player::PlayerLine;

class DropLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // The popup is initialised some frames after it opened, so it is looked for every frame.
    void Update();

    // "250 000 chips": the reward's amount text and key; "(no reward)" without one.
    static std::string RewardText(const features::lobby::DropSlot::DropData& drop);

private:
    void OnDropUpdated(const features::lobby::DropSlot::DropData& drop);

    platform::engine::Ref<features::lobby::DropSlot::Event> _event;
    platform::engine::Subscription _updated;
    platform::engine::Ref<features::lobby::DropSlot::DropSlotScene> _lastPopup;
    std::set<std::string> _collected;
};

}  // namespace features::lobby::DropSlot
