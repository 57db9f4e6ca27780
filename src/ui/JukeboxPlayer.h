#pragma once
// JukeboxPlayer: plays one track of a jukebox when its object starts or is enabled,
// optionally after a delay (namespace ui).
//
//   auto& player = object.AddComponent<JukeboxPlayer>();
//   player.jukebox = &sceneJukebox;          // set in the scene
//   player.soundIndex = "jingle_win";
//   player.playOnEnable = true;
//   player.playWithDelay = 0.5;              // each activation plays it half a second later
//
// Ready means a jukebox is set and has a track named soundIndex; a player that is not ready
// stays silent (no missing-track error). The delay is a delayed action on the player: it does
// not fire when the player's object is deactivated or destroyed first. With both switches on,
// the first activation plays twice (enable comes before start).
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class Jukebox;

class JukeboxPlayer : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string soundIndex;
    platform::engine::Ref<ui::Jukebox> jukebox;
    bool playOnAwake = false;
    bool playOnEnable = false;
    // Seconds; 0 or less plays at once.
    double playWithDelay = 0;

    const std::string& SoundIndex() const { return soundIndex; }
    void SetSoundIndex(std::string value) { soundIndex = std::move(value); }
    ui::Jukebox* Jukebox() const { return jukebox.Get(); }
    void SetJukebox(ui::Jukebox* value) { jukebox = value; }

    // PlayTrack(soundIndex) when ready, after playWithDelay when that is above 0.
    void Play();
    // PlayTrack(soundIndex) at once when ready, ignoring the delay.
    void PlayInstant();
    bool IsJukeboxReady() const;

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace ui
