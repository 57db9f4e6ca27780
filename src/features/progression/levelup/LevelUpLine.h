#pragma once
// LevelUpLine: "Level up: 15 | cards: chips 250 000, clubs | loyalty +15%" when a level-up
// popup opens: the level, each card (a reward with its amount, a feature by its slug) and,
// while the popup shows the loyalty bonus line, the bonus.

#include <optional>
#include <string>

#include "features/progression/levelup/LevelUpScene.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::progression::LevelUp {

class LevelUpLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The bonus is left out when none is shown.
    static std::string Text(int level, const LevelUpScene::Cards& cards,
                            std::optional<float> loyaltyBonus);

private:
    ui::player::LastLine _last;
};

}  // namespace features::progression::LevelUp
