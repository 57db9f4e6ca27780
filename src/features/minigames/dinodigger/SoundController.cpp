/*
 * Maps sound ids to jukebox track addresses and plays or stops those tracks through one shared
 * jukebox reference. Initialize must bind a jukebox before a sound can be heard; Play and Stop
 * look the track up anew on each call, so they follow a rebinding. The random helpers pick an id
 * from a fixed set and hand it to Play without looping.
 */
#include "features/minigames/dinodigger/SoundController.h"

#include <array>
#include <stdexcept>

#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "ui/Jukebox.h"

namespace features::minigames::DinoDigger {

namespace {

// Indexed by the numeric value of SfxList, so both lists must keep the same order: shovel01 is 14
// and kNames[14] is "shovel01". A new sound needs its name at the matching place and the array
// size raised.
constexpr std::array<std::string_view, 19> kNames{"collect_button_press",
                                                  "collect_layer_item_popup",
                                                  "detector01",
                                                  "empty_field01",
                                                  "empty_field02",
                                                  "intro",
                                                  "item_dino_field01",
                                                  "item_dino_field02",
                                                  "item_field01",
                                                  "item_joker_field01",
                                                  "move_to_field",
                                                  "open_collect_layer",
                                                  "random_ambient01",
                                                  "random_ambient02",
                                                  "shovel01",
                                                  "shovel02",
                                                  "shovel03",
                                                  "shovel04",
                                                  "shovel_opponent"};

// The function-local static is built on first use; returning it by reference lets Initialize
// replace the binding.
platform::engine::Ref<ui::Jukebox>& BoundRef() {
    static platform::engine::Ref<ui::Jukebox> jukebox;
    return jukebox;
}

}  // namespace

std::string_view ToString(SfxList sound) {
    // A negative value becomes a huge index here, so the one upper check rejects it too and yields
    // an empty name.
    const auto index = static_cast<std::size_t>(sound);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

std::string SoundController::TrackName(SfxList sound) {
    return std::string(BaseAddress) + std::string(ToString(sound));
}

void SoundController::Initialize(ui::Jukebox& jukebox) {
    BoundRef() = platform::engine::Ref<ui::Jukebox>(jukebox);
}

ui::Jukebox* SoundController::Bound() {
    return BoundRef().Get();
}

void SoundController::Play(SfxList sound, bool loop) {
    auto* jukebox = Bound();
    auto* track = jukebox ? jukebox->GetTrack(TrackName(sound)) : nullptr;
    if (!track) {
        return;
    }
    // The flag is set even on a track that goes on playing; a call without loop starts the track
    // again each time.
    track->SetLoop(loop);
    if (!(loop && track->IsPlaying())) {
        track->Play();
    }
}

void SoundController::Stop(SfxList sound) {
    auto* jukebox = Bound();
    if (auto* track = jukebox ? jukebox->GetTrack(TrackName(sound)) : nullptr) {
        track->Stop();
    }
}

SfxList SoundController::GetRandomSfx(std::span<const SfxList> sounds) {
    if (sounds.empty()) {
        throw std::invalid_argument("sfx collection must be not null");
    }
    // Relies on Range leaving out its upper bound: four sounds must give 0 to 3, as 4 would read
    // past the span.
    const int drawn = platform::engine::Random::Range(0, static_cast<int>(sounds.size()));
    return sounds[static_cast<std::size_t>(drawn)];
}

void SoundController::PlayRandomShovel() {
    static constexpr std::array kShovels{SfxList::shovel01, SfxList::shovel02, SfxList::shovel03,
                                         SfxList::shovel04};
    Play(GetRandomSfx(kShovels));
}

void SoundController::PlayRandomEmptyField() {
    static constexpr std::array kEmpty{SfxList::empty_field01, SfxList::empty_field02};
    Play(GetRandomSfx(kEmpty));
}

void SoundController::PlayRandomItemDinoField() {
    static constexpr std::array kItems{SfxList::item_dino_field01, SfxList::item_dino_field02};
    Play(GetRandomSfx(kItems));
}

}  // namespace features::minigames::DinoDigger
