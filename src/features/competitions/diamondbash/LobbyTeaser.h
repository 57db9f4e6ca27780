#pragma once
// DiamondBash::LobbyTeaser: the gem race's lobby tile with the time until the event ends
// (namespace features::competitions::DiamondBash); a tap starts the last played game.
//
// Rules: main thread only.

#include "ui/teasers/CountDownTeaser.h"

namespace features::competitions::DiamondBash {

class LobbyTeaser : public ui::CountDownTeaser {
public:
    // The last played game, without scene parameters; nothing without one.
    static void PlayLastGame();

protected:
    void Clicked() override;
};

}  // namespace features::competitions::DiamondBash
