/*
 * Marks waypoints relative to the current index and gives the ladder the world positions at which
 * to place the avatar. SetToCurrent has to run before CurrentWorldPosition, which reads the marks
 * back from the waypoints.
 */
#include "features/leagues/chipolymp/LadderPath.h"

#include "features/leagues/chipolymp/Waypoint.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace features::leagues::ChipOlymp::Scenes {

void LadderPath::Init() {
    for (const auto& ref : waypoints) {
        if (auto* waypoint = ref.Get()) {
            waypoint->Init();
        }
    }
}

// With five waypoints and current 2, waypoints 3 and 4 become previous, 0 and 1 next. An index
// past the end leaves none current.
void LadderPath::SetToCurrent(std::size_t current) {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        auto* waypoint = waypoints[i].Get();
        if (!waypoint) {
            continue;
        }
        if (i > current) {
            waypoint->SetPrevious();
        } else if (i < current) {
            waypoint->SetNext();
        } else {
            waypoint->SetCurrent();
        }
    }
}

platform::engine::Vector3 LadderPath::GetPathPositionByIndex(std::size_t index) const {
    const auto* waypoint = index < waypoints.size() ? waypoints[index].Get() : nullptr;
    return waypoint ? waypoint->GetObject().GetTransform().Position() : platform::engine::Vector3{};
}

// Looks for the mark instead of taking an index; with none marked it falls back to the last
// waypoint, the bottom of the ladder.
platform::engine::Vector3 LadderPath::CurrentWorldPosition() const {
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        if (const auto* waypoint = waypoints[i].Get(); waypoint && waypoint->IsCurrent()) {
            return GetPathPositionByIndex(i);
        }
    }
    return waypoints.empty() ? platform::engine::Vector3{}
                             : GetPathPositionByIndex(waypoints.size() - 1);
}

}  // namespace features::leagues::ChipOlymp::Scenes
