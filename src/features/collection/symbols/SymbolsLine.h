#pragma once
// SymbolsLine: "Album: <n> cards to collect of <max> | quick wins <amount>x <progress>% |
// packs <open> | extra slots on|off" whenever one of them changes, from the first status
// answer on. <n> counts the found cards; the quick wins' placeholders are the quick-win part.

#include <string>

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::collection::Symbols {

class Feature;

class SymbolsLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    static std::string Text(const Feature& feature);

private:
    ui::player::LastLine _last;
};

}  // namespace features::collection::Symbols
