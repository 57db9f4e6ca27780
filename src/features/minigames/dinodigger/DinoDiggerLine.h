#pragma once
// DinoDiggerLine: "Digging: <status> | stage <current>/<total> | shovels <spin>+<bought> |
// detectors <n>" whenever that text changes after an update of the event (an absent number is
// empty), and "Digging: tile <x>,<y> <status>" for each tile of the map whose status changed
// since the map seen before (the first map of a connection writes no tile line).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::minigames::DinoDigger {

class Event;

class DinoDiggerLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;

    // Follows the running event (a new one after a reload).
    void Update();

    static std::string Describe(const EventData& data);

private:
    void WriteState();
    void WriteTiles(const GameData& game);

    ui::player::LastLine _lastState;
    std::optional<std::map<Coordinate, TileStatus>> _tiles;
    platform::engine::Ref<Event> _event;
    std::vector<platform::engine::Subscription> _subscriptions;
};

}  // namespace features::minigames::DinoDigger
