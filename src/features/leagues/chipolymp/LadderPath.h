#pragma once
// LadderPath: the path of the ladder, one Waypoint per step, top first (namespace
// features::leagues::ChipOlymp::Scenes). For the current index c, waypoints above c (passed
// steps) are opaque and previous, below c (steps ahead) transparent and next, c current.
//
// Rules: main thread only.

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace features::leagues::ChipOlymp::Scenes {

class Waypoint;

class LadderPath : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<Waypoint>> waypoints;

    void Init();
    void SetToCurrent(std::size_t current);
    // The waypoint's world position; the origin for an index without one.
    platform::engine::Vector3 GetPathPositionByIndex(std::size_t index) const;
    // The first current waypoint's position, else the last waypoint's.
    platform::engine::Vector3 CurrentWorldPosition() const;
};

}  // namespace features::leagues::ChipOlymp::Scenes
