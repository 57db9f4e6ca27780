#pragma once
// SlotRace::LeaderBoardView: the racers in place order (namespace
// features::competitions::SlotRace). While shown it refreshes at once and every
// ListRefreshRate seconds: with as many entries as racers only the entries whose place changed
// move (a 0.3 s tween), else the list is rebuilt and laid out at once. Hiding it stops the
// refresh and removes the entries.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::SlotRace {

class LeaderBoardEntry;
class RaceTrack;

class LeaderBoardView : public ui::SwitchViewController {
public:
    static constexpr double ListRefreshRate = 5.0;
    static constexpr double MoveSeconds = 0.3;

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> container;
    platform::engine::TemplateBuilder listEntryUser;
    platform::engine::TemplateBuilder listEntryDefault;

    using SwitchViewController::Activate;
    void Activate(RaceTrack& raceTrack);
    void Refresh();

    const std::vector<LeaderBoardEntry*>& Entries() const { return _entries; }
    // How many times the list was rebuilt.
    int Rebuilds() const { return _rebuilds; }

protected:
    void OnActivated(bool wasInstant) override;
    void OnDeactivated(bool wasInstant) override;

private:
    void CreateList();
    void AlignPositions(bool reset);
    double CalcEntryOffsetY(const LeaderBoardEntry& entry) const;
    void Clear();

    std::vector<LeaderBoardEntry*> _entries;
    platform::engine::Ref<RaceTrack> _raceTrack;
    int _rebuilds = 0;
};

}  // namespace features::competitions::SlotRace
