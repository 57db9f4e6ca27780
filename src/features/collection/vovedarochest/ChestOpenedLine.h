#pragma once
// ChestOpenedLine: "Task chest opened: <reward>, <reward>" each time the opening sequence shows
// the rewards of a claim, each "<amount grouped by blanks> <kind>" ("250 000 chips", "2 jokers").

#include <string>
#include <vector>

#include "core/data/RewardHelper.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::VovedaroChest {

class Feature;

class ChestOpenedLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(const std::vector<core::data::RewardHelper::Reward>& rewards);

private:
    // The feature of this app load: a reload starts the count anew.
    const Feature* _feature = nullptr;
    int _written = 0;
};

}  // namespace features::collection::VovedaroChest
