#pragma once
// EmailRegistrationScene: the overlay "emailregistration/scenes/EmailRegistration", the form
// that registers the player's device account with an e-mail address, a user name and a
// password (namespace screens::account). The sign-up layer opens it with "ExtraChips"; the
// side menu without parameters.
//
// The bonus label shows "+" and the chip text of RegistrationBonus. The register button runs
// the checks of RegistrationCheck.h: the first failing one shows its slug on its field; when
// all pass, Session::ConnectWithEmail sends the e-mail as typed, the user name, the password
// and the newsletter box's state. The session reloads the app on success and shows its own
// dialog for a backend refusal; the form stays as it was.
//
// Rules: main thread only. The fields are set by the scene template; the password never
// reaches a log line.

#include <cstdint>
#include <string_view>

#include "core/config/BuildTypes.h"
#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "screens/account/RegistrationCheck.h"

namespace platform::ui {
class Toggle;
}
namespace ui {
class LocalizedText;
}

namespace screens::account {

class ErrorInputField;

class EmailRegistrationScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "emailregistration/scenes/EmailRegistration";
    static constexpr std::string_view ExtraChipsKey = "ExtraChips";
    static constexpr std::int64_t BaseBonus = 1000000;
    // The partner edition whose players must choose a strong password.
    static constexpr core::Configuration::BundleName StrongPasswordEdition =
        core::Configuration::BundleName::Kalvo;

    // --- Set in the scene template
    platform::engine::Ref<ErrorInputField> usernameField;
    platform::engine::Ref<ErrorInputField> emailField;
    platform::engine::Ref<ErrorInputField> passwordField;
    platform::engine::Ref<ErrorInputField> passwordRepeatedField;
    platform::engine::Ref<platform::ui::Toggle> newsletterCheckbox;
    platform::engine::Ref<ui::LocalizedText> bonusLabel;

    // "ExtraChips" plus the base bonus (the base alone without the parameter).
    static std::int64_t RegistrationBonus(const core::scenes::SceneParameter& parameter);
    // The build is the strong-password edition.
    static bool StrongPasswordRequired();

    void OnTapRegisterButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    ErrorInputField* FieldOf(RegistrationField field) const;
};

}  // namespace screens::account
