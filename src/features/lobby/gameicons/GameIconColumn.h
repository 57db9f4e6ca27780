#pragma once
// GameIconColumn: marks the root of the lobby's column template (namespace
// features::lobby::GameIcons). The horizontal list stacks one or two tiles in such a column.
//
// Rules: main thread only.

#include "platform/engine/Component.h"

namespace features::lobby::GameIcons {

class GameIconColumn : public platform::engine::Component {
public:
    // --- Set in the template: how many tiles the column is laid out for (not read).
    unsigned supportedGameIcons = 2;
};

}  // namespace features::lobby::GameIcons
