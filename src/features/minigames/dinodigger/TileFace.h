#pragma once
// DinoDigger::TileFace: how a map tile looks in the built-in content (namespace
// features::minigames::DinoDigger): its box coloured by what the tile shows (hidden, x-rayed
// bone, being dug, open empty, open bone) and the bone's shape and part as a label. It only
// reads the Tile, once per frame.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace features::minigames::DinoDigger {

class Tile;

class TileFace : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<Tile> tile;
    platform::engine::Ref<platform::ui::Image> image;
    platform::engine::Ref<platform::ui::Text> label;

protected:
    void LateUpdate() override;
};

}  // namespace features::minigames::DinoDigger
