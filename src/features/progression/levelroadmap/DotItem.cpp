/*
 * Switches a dot between its two backgrounds and remembers the state; a background that is not set
 * is skipped.
 */
#include "features/progression/levelroadmap/DotItem.h"

#include "platform/engine/Object.h"

namespace features::progression::LevelRoadmap {

void DotItem::Activate(bool active) {
    _activated = active;
    if (activeBg) {
        activeBg->SetActive(active);
    }
    if (inactiveBg) {
        inactiveBg->SetActive(!active);
    }
}

}  // namespace features::progression::LevelRoadmap
