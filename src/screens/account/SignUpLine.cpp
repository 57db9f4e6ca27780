/*
 * Watches the sign-up layer and the registration form and writes a line when a bonus label or a
 * field error changes. Each update reads the current texts afresh and passes them to Follow, which
 * compares them with the last one written. A closed scene counts as an empty text, so reopening it
 * writes its line again.
 */
#include "screens/account/SignUpLine.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/scenes/ScenesManager.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "screens/account/EmailRegistrationScene.h"
#include "screens/account/ErrorInputField.h"
#include "screens/account/SSOLayerScene.h"
#include "ui/LocalizedText.h"
#include "ui/player/RunningScene.h"

namespace screens::account {

namespace {

template <class Controller>
const Controller* Running(std::string_view address) {
    // The cast gives null when the scene at this address has another controller type, and callers
    // treat that like a closed scene.
    const auto* handle = ui::player::RunningHandle(address);
    // Before its activation the scene has not taken its parameters yet.
    return handle && handle->IsActivated() ? dynamic_cast<const Controller*>(handle->Controller())
                                           : nullptr;
}

// A missing label or text field gives an empty string, which makes Follow forget the last text.
std::string Plain(const platform::engine::Ref<ui::LocalizedText>& label) {
    auto* text = label.Get();
    auto* field = text ? text->TextField() : nullptr;
    return field ? field->PlainText() : std::string();
}

// Writes "<prefix><text>" once per opening; an empty text forgets the last one.
void Follow(ui::player::LastLine& last, const std::string& text,
            const std::function<void(const std::string&)>& write, std::string_view prefix) {
    if (text.empty()) {
        last.Clear();
    } else if (last.Changed(text)) {
        write(std::string(prefix) + text);
    }
}

}  // namespace

void SignUpLine::Update() {
    const auto write = [this](const std::string& text) { WriteLine(text); };
    const auto* layer = Running<SSOLayerScene>(SSOLayerScene::Address);
    // Layer and form have separate memories, so the same bonus on both is written once for each.
    Follow(_layerBonus, layer ? Plain(layer->bonusLabel) : "", write, "Sign-up bonus: ");
    const auto* form = Running<EmailRegistrationScene>(EmailRegistrationScene::Address);
    Follow(_formBonus, form ? Plain(form->bonusLabel) : "", write, "Sign-up bonus: ");
    std::string error;
    if (form) {
        for (const auto* field : {&form->usernameField, &form->emailField, &form->passwordField,
                                  &form->passwordRepeatedField}) {
            // The first field with an error wins, and later fields are skipped.
            if (const auto* shown = field->Get(); shown && error.empty()) {
                error = shown->ShownError();
            }
        }
    }
    Follow(_error, error, write, "Registration: ");
}

}  // namespace screens::account
