#pragma once
// SSOLayerScene: the sign-up layer "singlesignonlayer/SSOLayer", the overlay that invites a
// device-account player to register (namespace screens::account). The heartbeat's sign-up
// reminder opens it with "ExtraChips"; the deep link "register" without parameters.
//
// The bonus label's "amount" is the chip text of the registration bonus
// (EmailRegistrationScene::RegistrationBonus); the e-mail button opens the registration form
// with "ExtraChips", 0 when the layer had none.
//
// Rules: main thread only. The label is set by the scene template.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace screens::account {

class SSOLayerScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "singlesignonlayer/SSOLayer";

    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> bonusLabel;

    void OnTapEmail();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    core::scenes::SceneParameter _parameter;
};

}  // namespace screens::account
