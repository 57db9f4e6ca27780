#pragma once
// The kinds of the dice board's fields and sounds (namespace
// features::minigames::TreasureQuest). Each SfxNames name is also a track name under
// "treasurequest/Audio" (spelt exactly, "goardgame_monkey2" included).

#include <string_view>

namespace features::minigames::TreasureQuest {

enum class JumpType { Normal = 0, JumpDown = 1, JumpUp = 2 };

enum class FieldBlink { None = 0, Normal = 1, Green = 2, Red = 3, Gold = 4 };

enum class WalkSfx { None = 0, Jungle = 1, Temple = 2, Water = 3 };

enum class SfxNames {
    None = 0,
    boardgamefaq = 1,
    boardgameriverfall = 2,
    boardgamerock = 3,
    boardIntro = 4,
    chimpchill = 5,
    chimprage = 6,
    dice_shake = 7,
    dice_throw = 8,
    dice_to_cup = 9,
    fail1 = 10,
    goardgame_monkey2 = 11,
    introtitle = 12,
    treasureOpen = 13,
    treasureOpenNewRound = 14,
    tree1 = 15,
    waterloop = 16,
    jungleambienceloop = 17,
};

std::string_view ToString(JumpType type);
std::string_view ToString(SfxNames name);
// "normal", "green", "red", "gold"; "" for None.
std::string_view BlinkName(FieldBlink blink);
// "jungle", "temple", "water"; "" for None.
std::string_view WalkName(WalkSfx walk);

}  // namespace features::minigames::TreasureQuest
