/*
 * Starts one jukebox track by name on enable, on start or on request, either at once or through a
 * delayed action that ends in PlayInstant.
 */
#include "ui/JukeboxPlayer.h"

#include "foundation/extensions/DelayedActions.h"
#include "ui/Jukebox.h"

namespace ui {

bool JukeboxPlayer::IsJukeboxReady() const {
    if (!jukebox) {
        return false;
    }
    // Tracks() builds the jukebox's tables on first use, so an error about duplicate source names
    // can surface from this check.
    const auto& tracks = jukebox->Tracks();
    return tracks.find(soundIndex) != tracks.end();
}

void JukeboxPlayer::Play() {
    if (!IsJukeboxReady()) {
        return;
    }
    if (playWithDelay > 0) {
        foundation::ExtensionMethods::DelayAction(
            *this, foundation::Action(this, &JukeboxPlayer::PlayInstant), playWithDelay);
        return;
    }
    jukebox->PlayTrack(soundIndex);
}

void JukeboxPlayer::PlayInstant() {
    // Checked again: a delayed play may find the jukebox gone or changed.
    if (IsJukeboxReady()) {
        jukebox->PlayTrack(soundIndex);
    }
}

void JukeboxPlayer::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void JukeboxPlayer::Start() {
    if (playOnAwake) {
        Play();
    }
}

}  // namespace ui
