#pragma once
// FishNChipsLine: "Fishing: <status> | rod <n> | <round>/<limit> | fish <total>" whenever that
// text changes after a StatusUpdate (for example "running | rod 2 | 3/10 | fish 40"; an absent
// number is empty), and "Fishing: shark took <n>" for each bite that took fish off the hook.

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::FishNChips {

class Event;
struct GameData;

class FishNChipsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the running event (a new one after a reload).
    void Update();

    static std::string Describe(const GameData& data);

private:
    void WriteState();

    ui::player::LastLine _lastState;
    platform::engine::Ref<Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::minigames::FishNChips
