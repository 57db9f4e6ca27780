#pragma once
// Derby::LeaderBoardView: the horses by place while the race runs (namespace
// features::competitions::Derby). While shown it refreshes at once and every ListRefreshRate
// seconds: with as many rows as horses only the rows whose place changed move, else the list
// is rebuilt and every row moves. A moving row goes into the slot of its place (places[place -
// 1]) keeping its position on screen and glides to the slot's centre in MoveSeconds. At most
// four places exist: a fifth horse is logged as an error and gets no row, nor does a horse
// without a place yet. Hiding the view removes the rows.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "ui/SwitchViewController.h"

namespace platform::engine {
class Object;
}

namespace features::competitions::Derby {

class LeaderBoardEntry;
class RaceTrack;

class LeaderBoardView : public ui::SwitchViewController {
public:
    static constexpr double ListRefreshRate = 1.0;
    static constexpr double MoveSeconds = 0.5;
    static constexpr int MaxPlaces = 4;

    // --- Set in the template
    std::vector<platform::engine::Ref<platform::engine::Object>> places;
    platform::engine::TemplateBuilder listEntryUser;
    platform::engine::TemplateBuilder listEntryDefault;

    using SwitchViewController::Activate;
    void Activate(RaceTrack& raceTrack);
    void Refresh();

    const std::vector<LeaderBoardEntry*>& Entries() const { return _entries; }

protected:
    void OnActivated(bool wasInstant) override;
    void OnDeactivated(bool wasInstant) override;

private:
    void CreateList();
    void AlignPositions(bool reset);
    void Clear();
    platform::engine::Object* SlotOf(int place) const;

    std::vector<LeaderBoardEntry*> _entries;
    platform::engine::Ref<RaceTrack> _raceTrack;
};

}  // namespace features::competitions::Derby
