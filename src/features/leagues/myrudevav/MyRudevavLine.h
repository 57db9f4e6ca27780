#pragma once
// MyRudevavLine: "My rudevav: <collected>/<total> numbers | <amount text> | next number in
// <mm:ss>", once per change of the rudevav's state (the running countdown alone writes no line),
// from the first state answer on.
//
// Rules: main thread only.

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::leagues::MyRudevav {

class MyRudevavLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _last;
};

}  // namespace features::leagues::MyRudevav
