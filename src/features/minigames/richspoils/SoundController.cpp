/*
 * Plays and stops tracks by name on the game scene's jukebox, which is looked up on each call, so
 * no pointer outlives a scene. The random variants draw a number, build the track name from it and
 * go through Play.
 */
#include "features/minigames/richspoils/SoundController.h"

#include <random>

#include "features/minigames/richspoils/GameScene.h"
#include "platform/device/audio/AudioSource.h"
#include "ui/Jukebox.h"

namespace features::minigames::RichSpoils {

namespace {

// A whole number from 1 to the bound, uniformly.
int DrawUpTo(int bound) {
    // Seeded once, on the first draw; later draws continue the same sequence.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, bound)(engine);
}

}  // namespace

// CaseDrop(2) gives "richspoils/sounds/case_drop2".
std::string SfxMapping::CaseDrop(int n) {
    return std::string(BaseAddress) + "/case_drop" + std::to_string(n);
}

std::string SfxMapping::DealAcceptLaugh(int n) {
    return std::string(BaseAddress) + "/deal_accept_laugh" + std::to_string(n);
}

void SoundController::Play(std::string_view track, bool loop) {
    auto* jukebox = GameScene::JBox();
    auto* source = jukebox ? jukebox->GetTrack(track) : nullptr;
    if (!source) {
        return;
    }
    // Set on every play, so a track that looped before does not loop again when played with false.
    source->SetLoop(loop);
    jukebox->PlayTrack(track);
}

void SoundController::Stop(std::string_view track) {
    auto* jukebox = GameScene::JBox();
    if (jukebox && jukebox->GetTrack(track)) {
        jukebox->StopTrack(track);
    }
}

void SoundController::PlayRandomCaseDrop() {
    // The bound has to match the numbered tracks: a number the jukebox does not hold would be
    // silent.
    Play(SfxMapping::CaseDrop(DrawUpTo(3)), false);
}

void SoundController::PlayRandomDealAcceptLaugh() {
    Play(SfxMapping::DealAcceptLaugh(DrawUpTo(2)), false);
}

}  // namespace features::minigames::RichSpoils
