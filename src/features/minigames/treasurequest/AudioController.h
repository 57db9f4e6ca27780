#pragma once
// TreasureQuest::AudioController: every sound of the dice board by name, played through the
// jukebox of the open game scene (GameScene::JBox); without an open scene nothing is heard
// (namespace features::minigames::TreasureQuest).
//
//   Play(SfxNames::dice_throw);               // "treasurequest/Audio/dice_throw", not looping
//   PlayLoop(SfxNames::waterloop);            // once: the same loop again changes nothing
//   PlayRandomWalk(WalkSfx::Jungle);          // ".../junglewalk1" .. 3
//
// State: the looping sound playing now (LastLoop), kept for the app's life: reopening the
// scene on a field with the same ambient does not start it again. Without a scene a new loop
// only clears it. A name the jukebox has no track for plays nothing.
//
// Rules: main thread only.

#include <string>
#include <string_view>

#include "features/minigames/treasurequest/BoardKinds.h"

namespace features::minigames::TreasureQuest {

class AudioController {
public:
    static constexpr std::string_view BaseAddress = "treasurequest/Audio";
    static constexpr double MusicVolume = 0.3;

    static void Play(SfxNames sound);
    static void PlayLoop(SfxNames sound);
    static void StopLoop();
    static void Stop(SfxNames sound);
    static void PlayRandomWalk(WalkSfx walk);
    static void PlayMusicBackground();
    static void StopMusicBackground();

    // BaseAddress + "/" + prefix + a number from 1 up to, not including, count.
    static std::string GetRandomSfx(std::string_view prefix, int count);
    // The track of a sound (chimpchill: one of its variants).
    static std::string TrackName(SfxNames sound);

    static SfxNames LastLoop() { return _lastLoop; }
    // Tests: back to no loop.
    static void Reset() { _lastLoop = SfxNames::None; }

private:
    static void PlayTrack(const std::string& track, bool loop, double volume = -1);
    static void StopTrack(const std::string& track);

    inline static SfxNames _lastLoop = SfxNames::None;
};

}  // namespace features::minigames::TreasureQuest
