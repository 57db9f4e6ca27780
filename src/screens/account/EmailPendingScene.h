#pragma once
// EmailPendingScene: the overlay "emailregistration/scenes/EmailRegistrationPending", the
// notice that the player's e-mail address still waits for its confirmation (namespace
// screens::account). The description's "email" is the player's e-mail address.
//
// Rules: main thread only. The description is set by the scene template.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace screens::account {

class EmailPendingScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "emailregistration/scenes/EmailRegistrationPending";

    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> description;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace screens::account
