#pragma once
// BottomBar: the play scene's bar along the bottom edge (namespace features::lobby). Its
// centre opens the feature bar; its right part shows the rudevav bar while the running game
// has a rudevav, and the default content otherwise.
//
//   auto& bar = BuildBottomBar(playCanvas);
//   rudevavBar.SetParent(bar.rightContentRudevav.Get());
//   bar.UpdateRudevavDisplay();        // the play scene, each time it is activated
//
// Rudevav mode holds while the play scene is active and its game has a rudevav; either part
// may be absent, and an absent part is left alone.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}

namespace features::lobby {

class BottomBar : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> rightContentDefault;
    platform::engine::Ref<platform::engine::Object> rightContentRudevav;

    void UpdateRudevavDisplay();
    // Bound to the centre: opens the feature bar.
    void OnTapCenter();
    // The mode of the last UpdateRudevavDisplay.
    bool InRudevavMode() const { return _rudevavMode; }

private:
    bool _rudevavMode = false;
};

}  // namespace features::lobby
