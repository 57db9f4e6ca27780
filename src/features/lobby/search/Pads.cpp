/*
 * Routes the buttons of one pad set to the keyboard that owns it. The action buttons call the
 * keyboard directly, while typed text passes through OnKeyPressed and is raised as OnPressKey.
 */
#include "features/lobby/search/Pads.h"

#include "features/lobby/search/SearchKey.h"
#include "features/lobby/search/SearchKeyboard.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"

namespace features::lobby {

void Pads::Initialize(SearchKeyboard& keyboard) {
    _keyboard = &keyboard;
    // Drops the earlier subscriptions, so a repeated Initialize doesn't make one click count
    // twice.
    _buttons.clear();
    const platform::engine::Ref<SearchKeyboard> target(keyboard);
    auto bind = [this, &target](ui::DefaultButton* button, auto operation) {
        if (!button) {
            return;
        }
        _buttons.push_back(button->Clicked.SubscribeScoped([target, operation] {
            if (auto* owner = target.Get()) {
                operation(*owner);
            }
        }));
    };
    // Copied now: changing type after Initialize has no effect on the switch key.
    const PadsType brings = type;
    bind(switchBtn, [brings](SearchKeyboard& owner) { owner.SetPads(brings); });
    bind(spaceBtn, [](SearchKeyboard& owner) { owner.SpacePressed(); });
    bind(backspaceBtn, [](SearchKeyboard& owner) { owner.BackspacePressed(); });
    bind(recommendedBtn, [](SearchKeyboard& owner) { owner.RecommendedPressed(); });
    for (auto* key : keys) {
        if (key) {
            key->Initialize(*this);
        }
    }
}

void Pads::OnKeyPressed(const std::string& text) {
    OnPressKey.Raise(text);
}

void Pads::SetVisibility(bool visible) {
    _visibility = visible;
    GetObject().SetActive(visible);
}

}  // namespace features::lobby
