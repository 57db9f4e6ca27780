#pragma once
// The address of the teaser standing in the play scene's bottom-bar slot, or "" while none
// does (no play scene loaded, or the slot is empty).

#include <string>

#include "core/feature/Teaser.h"
#include "features/lobby/featurebar/FeatureBarContent.h"
#include "features/lobby/featurebar/TeaserSlot.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace apptest {

inline std::string BottomBarTeaserAddress(platform::engine::Loop& loop) {
    for (auto* scene : loop.Scenes().LoadedScenes()) {
        for (auto* slot : scene->FindComponents<features::lobby::TeaserSlot>()) {
            if (slot->GetObject().Name() == "BarTeaserSlot" && slot->CurrentTeaser()) {
                return slot->CurrentTeaser()->AssetAddress();
            }
        }
    }
    return {};
}

}  // namespace apptest
