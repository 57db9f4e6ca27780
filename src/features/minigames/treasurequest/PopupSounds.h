#pragma once
// PlayTrackAt: a popup's jukebox track by position; a jukebox without that track plays nothing
// (namespace features::minigames::TreasureQuest). Which sounds the tracks hold is content.

#include <cstddef>

#include "platform/engine/Ref.h"
#include "ui/Jukebox.h"

namespace features::minigames::TreasureQuest {

inline void PlayTrackAt(const platform::engine::Ref<ui::Jukebox>& jukebox, std::size_t index) {
    auto* box = jukebox.Get();
    if (box && index < box->TrackNames().size()) {
        box->PlayTrack(index);
    }
}

}  // namespace features::minigames::TreasureQuest
