#pragma once
// SearchKey: one key of the game search's keyboard (namespace features::lobby). It shows its
// output text on its label (the first SkinableText below it) and, once initialised with its
// pad set, a click on its DefaultButton (on the same object) raises the set's OnPressKey
// with that text.
//
//   key.output = "S";          // set in the scene
//   key.Initialize(pads);      // Pads::Initialize does this for every key of the set
//
// Rules: main thread only. Without a set a click does nothing.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class DefaultButton;
}

namespace features::lobby {

class Pads;

class SearchKey : public platform::engine::Component {
public:
    // --- Set in the scene
    std::string output;

    void Initialize(Pads& pads);
    void OnPressed();

    // Looked up on first use.
    foundation::SkinableText* Label();
    ui::DefaultButton* Button();

private:
    platform::engine::Ref<Pads> _pads;
    platform::engine::Ref<foundation::SkinableText> _label;
    platform::engine::Ref<ui::DefaultButton> _button;
    bool _lookedUp = false;
    platform::engine::Subscription _clicked;
};

}  // namespace features::lobby
