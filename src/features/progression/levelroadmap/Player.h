#pragma once
// Player: the player's token on the road (namespace features::progression::LevelRoadmap). Once
// started it floats for ever: down 10 units from its local y over 1 s and back (in-out-quad).
//
// Rules: main thread only; the float ends with the token.

#include "platform/engine/Component.h"

namespace features::progression::LevelRoadmap {

class Player : public platform::engine::Component {
protected:
    void Awake() override;
    void Start() override;
};

}  // namespace features::progression::LevelRoadmap
