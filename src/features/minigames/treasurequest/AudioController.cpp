/*
 * Turns sound names into track addresses and starts or stops the matching sources on the open
 * scene's jukebox. Playing and stopping go through PlayTrack and StopTrack, which look the jukebox
 * up anew each time and do nothing when it or the track is missing. The ambient loop is remembered
 * in _lastLoop, while the background music loops beside it and is not recorded there.
 */
#include "features/minigames/treasurequest/AudioController.h"

#include "features/minigames/treasurequest/GameScene.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "ui/Jukebox.h"

namespace features::minigames::TreasureQuest {

namespace {

std::string Address(std::string_view name) {
    return std::string(AudioController::BaseAddress) + "/" + std::string(name);
}

}  // namespace

std::string AudioController::GetRandomSfx(std::string_view prefix, int count) {
    // The upper bound is left out of the draw, so count 4 gives 1, 2 or 3; a count of 1 or less
    // gives 1 without drawing.
    const int drawn = count > 1 ? platform::engine::Random::Range(1, count) : 1;
    return Address(std::string(prefix) + std::to_string(drawn));
}

std::string AudioController::TrackName(SfxNames sound) {
    if (sound == SfxNames::chimpchill) {
        return GetRandomSfx(ToString(sound), 4);
    }
    return Address(ToString(sound));
}

void AudioController::PlayTrack(const std::string& track, bool loop, double volume) {
    auto* jukebox = GameScene::JBox();
    auto* source = jukebox ? jukebox->GetTrack(track) : nullptr;
    if (!source) {
        return;
    }
    source->SetLoop(loop);
    // A negative volume, the default argument, selects the track's original volume; 0 still counts
    // as an explicit volume.
    if (volume >= 0) {
        jukebox->PlayWithVolume(*source, volume);
    } else {
        jukebox->PlayWithOriginalVolume(*source);
    }
}

void AudioController::StopTrack(const std::string& track) {
    auto* jukebox = GameScene::JBox();
    if (auto* source = jukebox ? jukebox->GetTrack(track) : nullptr) {
        source->Stop();
    }
}

void AudioController::Play(SfxNames sound) {
    if (sound != SfxNames::None) {
        PlayTrack(TrackName(sound), false);
    }
}

void AudioController::PlayLoop(SfxNames sound) {
    if (sound == _lastLoop) {
        return;
    }
    // The old loop is stopped and forgotten before the checks below, so None or a closed scene
    // leaves no loop recorded, and a later call with the same sound gets past the early return.
    StopLoop();
    if (sound == SfxNames::None || !GameScene::JBox()) {
        return;
    }
    PlayTrack(TrackName(sound), true);
    _lastLoop = sound;
}

void AudioController::StopLoop() {
    if (_lastLoop != SfxNames::None) {
        Stop(_lastLoop);
        _lastLoop = SfxNames::None;
    }
}

void AudioController::Stop(SfxNames sound) {
    if (sound != SfxNames::None) {
        StopTrack(Address(ToString(sound)));
    }
}

void AudioController::PlayRandomWalk(WalkSfx walk) {
    if (walk != WalkSfx::None) {
        PlayTrack(GetRandomSfx(std::string(WalkName(walk)) + "walk", 4), false);
    }
}

void AudioController::PlayMusicBackground() {
    PlayTrack(Address(ToString(SfxNames::boardIntro)), true, MusicVolume);
}

void AudioController::StopMusicBackground() {
    StopTrack(Address(ToString(SfxNames::boardIntro)));
}

}  // namespace features::minigames::TreasureQuest
