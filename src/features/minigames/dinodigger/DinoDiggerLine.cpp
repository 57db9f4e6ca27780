/*
 * Logs the game's progress as text lines. Update follows the running event and subscribes to it;
 * each update then leads to WriteState, which compares the new state and tiles with those
 * remembered and writes the differences.
 */
#include "features/minigames/dinodigger/DinoDiggerLine.h"

#include <string>

#include "features/minigames/dinodigger/DinoDiggerEvent.h"

namespace features::minigames::DinoDigger {

namespace {

template <class T>
std::string Number(const std::optional<T>& record, int T::*member) {
    return record ? std::to_string((*record).*member) : std::string();
}

}  // namespace

// Example: "Digging: playing | stage 1/3 | shovels 2+1 | detectors 1". Before any record arrives
// it is "Digging: inactive | stage / | shovels + | detectors ".
std::string DinoDiggerLine::Describe(const EventData& data) {
    const auto stages =
        data.GameData ? data.GameData->Stages : std::optional<StageData>(std::nullopt);
    return "Digging: " + std::string(ToString(data.Status)) + " | stage " +
           Number(stages, &StageData::Current) + "/" + Number(stages, &StageData::Total) +
           " | shovels " + Number(data.ShovelData, &ShovelData::Amount) + "+" +
           Number(data.UserData, &UserData::ShovelAmount) + " | detectors " +
           Number(data.UserData, &UserData::DetectorAmount);
}

// Meant to be called repeatedly; it returns at once while the event is unchanged. On a change the
// remembered text and tiles go too, so the new event is not compared with the old one.
void DinoDiggerLine::Update() {
    auto* event = Event::Instance();
    if (event == _event.Get()) {
        return;
    }
    _event = event;
    _subscriptions.clear();
    _lastState.Clear();
    _tiles.reset();
    if (!event) {
        return;
    }
    _subscriptions.push_back(event->Updated.SubscribeScoped([this](Event&) { WriteState(); }));
}

void DinoDiggerLine::WriteState() {
    const auto* event = _event.Get();
    if (!event || !event->Data()) {
        return;
    }
    const auto& data = *event->Data();
    const std::string text = Describe(data);
    if (_lastState.Changed(text)) {
        WriteLine(text);
    }
    // Runs even if the text is unchanged, since a tile can change without altering any number in
    // it.
    if (data.GameData) {
        WriteTiles(*data.GameData);
    }
}

// Tiles missing from the new map write nothing, and new coordinates count as changed. A game
// without Stages leaves an empty map, so the next full one reports every tile.
void DinoDiggerLine::WriteTiles(const GameData& game) {
    std::map<Coordinate, TileStatus> seen;
    if (game.Stages) {
        for (const auto& row : game.Stages->Map) {
            for (const auto& tile : row) {
                seen[tile.Coordinate()] = tile.Status;
            }
        }
    }
    if (_tiles) {
        for (const auto& [at, status] : seen) {
            const auto before = _tiles->find(at);
            if (before == _tiles->end() || before->second != status) {
                WriteLine("Digging: tile " + std::to_string(at.X) + "," + std::to_string(at.Y) +
                          " " + std::string(ToString(status)));
            }
        }
    }
    _tiles = std::move(seen);
}

}  // namespace features::minigames::DinoDigger
