#pragma once
// MyRudevavDrawLine: "My rudevav draw: <spin or outcome>", once per spin of the open wheel and
// once for its summary (WheelScene::DrawLine).
//
// Rules: main thread only.

#include "ui/player/PlayerLine.h"

namespace features::leagues::MyRudevav {

class MyRudevavDrawLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    int _written = 0;
};

}  // namespace features::leagues::MyRudevav
