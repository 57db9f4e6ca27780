#pragma once
// VovedaroChestLine: "Task chest: <finished>/3 | <task> ... | <skin> | <state>" whenever the
// chest changes, from the first chest on. A task reads "<type>[ <game slug>] <percent>%" or
// "<type>[ <game slug>] done"; the skin "normal", "red" or "gold"; the state "collecting",
// "locked <mm:ss>" (the cooldown when the line is written) or "openable".

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::VovedaroChest {

class Feature;

class VovedaroChestLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // Without the cooldown's time: what makes a new line.
    static std::string Text(const Feature& feature);
    static std::string State(const Feature& feature, bool withTime);

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::VovedaroChest
