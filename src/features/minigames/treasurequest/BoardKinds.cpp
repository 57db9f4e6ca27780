/*
 * Maps the board's enum values to fixed strings, some of which become parts of audio track
 * addresses. The functions keep no state and return views of string literals, so a result stays
 * valid for the whole run. A value outside its enum gets a default text instead of failing.
 */
#include "features/minigames/treasurequest/BoardKinds.h"

#include <array>

namespace features::minigames::TreasureQuest {

std::string_view ToString(JumpType type) {
    switch (type) {
        case JumpType::Normal:
            return "Normal";
        case JumpType::JumpDown:
            return "JumpDown";
        case JumpType::JumpUp:
            return "JumpUp";
    }
    return "Normal";
}

std::string_view ToString(SfxNames name) {
    // The position in this table is the enum's number, so a new sound needs its entry at the same
    // place: goardgame_monkey2 is 11 and reads names[11].
    static constexpr std::array<std::string_view, 18> names{
        "None",          "boardgamefaq", "boardgameriverfall",
        "boardgamerock", "boardIntro",   "chimpchill",
        "chimprage",     "dice_shake",   "dice_throw",
        "dice_to_cup",   "fail1",        "goardgame_monkey2",
        "introtitle",    "treasureOpen", "treasureOpenNewRound",
        "tree1",         "waterloop",    "jungleambienceloop"};
    const auto index = static_cast<std::size_t>(name);
    // A negative value becomes a huge std::size_t in the cast, so this one comparison covers both
    // ends of the range.
    return index < names.size() ? names[index] : "None";
}

std::string_view BlinkName(FieldBlink blink) {
    switch (blink) {
        case FieldBlink::Normal:
            return "normal";
        case FieldBlink::Green:
            return "green";
        case FieldBlink::Red:
            return "red";
        case FieldBlink::Gold:
            return "gold";
        case FieldBlink::None:
            break;
    }
    return "";
}

std::string_view WalkName(WalkSfx walk) {
    switch (walk) {
        case WalkSfx::Jungle:
            return "jungle";
        case WalkSfx::Temple:
            return "temple";
        case WalkSfx::Water:
            return "water";
        case WalkSfx::None:
            break;
    }
    return "";
}

}  // namespace features::minigames::TreasureQuest
