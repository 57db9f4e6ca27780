#pragma once
// Pads: one pad set of the game search's keyboard (namespace features::lobby): its keys, and
// its switch, space, backspace and recommended-order buttons.
//
//   pads.type = PadsType::Num;     // set in the scene: the set its switch key brings up
//   pads.Initialize(keyboard);     // the keyboard's Initialize does this
//   pads.OnPressKey.Subscribe([](const std::string& text) { ... });
//
// Initialize binds the switch key to the keyboard's SetPads(type), the space, backspace and
// recommended keys to the keyboard's operations, and initialises every key with this set.
// SetVisibility also activates or deactivates the set's object.
//
// Rules: main thread only. Buttons left null are not bound.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class DefaultButton;
}

namespace features::lobby {

class SearchKey;
class SearchKeyboard;

enum class PadsType { Num = 0, Char = 1 };

class Pads : public platform::engine::Component {
public:
    // --- Set in the scene
    PadsType type = PadsType::Num;
    ui::DefaultButton* switchBtn = nullptr;
    ui::DefaultButton* spaceBtn = nullptr;
    ui::DefaultButton* backspaceBtn = nullptr;
    ui::DefaultButton* recommendedBtn = nullptr;
    std::vector<SearchKey*> keys;

    platform::engine::Event<const std::string&> OnPressKey;

    void Initialize(SearchKeyboard& keyboard);
    void OnKeyPressed(const std::string& text);

    bool Visibility() const { return _visibility; }
    void SetVisibility(bool visible);

private:
    platform::engine::Ref<SearchKeyboard> _keyboard;
    bool _visibility = false;
    std::vector<platform::engine::Subscription> _buttons;
};

}  // namespace features::lobby
