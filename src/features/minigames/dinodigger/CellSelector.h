#pragma once
// DinoDigger::CellSelector: the menu over a chosen tile with the shovel and the detector. A tap
// on the tile whose menu is open closes it; the buttons raise OnGameAction ("dig-up", "x-ray")
// with the tile and hide the menu.
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace features::minigames::DinoDigger {

class Tile;

class CellSelector : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Vector2 offset{0, -2};

    platform::engine::Event<std::string_view, Tile&> OnGameAction;

    void Initialize();
    void ShowMenu(Tile& tile);
    void Hide();
    void OnTapShovel();
    void OnTapDetector();

    Tile* Target() const { return _target.Get(); }
    platform::engine::Vector2 Position() const { return _position; }

private:
    void Raise(std::string_view action);

    platform::engine::Ref<Tile> _target;
    platform::engine::Vector2 _position;
};

}  // namespace features::minigames::DinoDigger
