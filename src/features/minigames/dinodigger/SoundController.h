#pragma once
// DinoDigger::SoundController: every sound of the digging game, played as the track
// "dinodigger/Sounds/<name>" of the jukebox of the game view that is alive now.
//
//   SoundController::Initialize(jukebox);               // each new game view binds its own
//   SoundController::Play(SfxList::shovel_opponent, true);   // a playing loop is not restarted
//   SoundController::PlayRandomShovel();                 // shovel01 .. shovel04
//
// State: a Ref to the bound jukebox, replaced by each binding; a gone jukebox (the view was
// destroyed, the app reloaded) plays nothing until the next view binds. A missing track is
// silent.
//
// Rules: main thread only.

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/Ref.h"

namespace ui {
class Jukebox;
}

namespace features::minigames::DinoDigger {

enum class SfxList {
    collect_button_press = 0,
    collect_layer_item_popup = 1,
    detector01 = 2,
    empty_field01 = 3,
    empty_field02 = 4,
    intro = 5,
    item_dino_field01 = 6,
    item_dino_field02 = 7,
    item_field01 = 8,
    item_joker_field01 = 9,
    move_to_field = 10,
    open_collect_layer = 11,
    random_ambient01 = 12,
    random_ambient02 = 13,
    shovel01 = 14,
    shovel02 = 15,
    shovel03 = 16,
    shovel04 = 17,
    shovel_opponent = 18
};

std::string_view ToString(SfxList sound);

class SoundController {
public:
    static constexpr std::string_view BaseAddress = "dinodigger/Sounds/";

    static void Initialize(ui::Jukebox& jukebox);
    static void Play(SfxList sound, bool loop = false);
    static void Stop(SfxList sound);
    static void PlayRandomShovel();
    static void PlayRandomEmptyField();
    static void PlayRandomItemDinoField();
    // One of the set, uniformly; std::invalid_argument on an empty set.
    static SfxList GetRandomSfx(std::span<const SfxList> sounds);

    static std::string TrackName(SfxList sound);
    // The jukebox bound now; null when none is bound or it is gone.
    static ui::Jukebox* Bound();
};

}  // namespace features::minigames::DinoDigger
