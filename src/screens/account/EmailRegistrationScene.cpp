/*
 * Shows the sign-up bonus and, on a tap, collects the form into one input, checks it and hands it
 * to the session. The first failed check ends the attempt before the session is reached.
 */
#include "screens/account/EmailRegistrationScene.h"

#include <string>

#include "core/app/Session.h"
#include "core/config/Config.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/ui/Toggle.h"
#include "screens/account/ErrorInputField.h"
#include "ui/LocalizedText.h"

namespace screens::account {

std::int64_t EmailRegistrationScene::RegistrationBonus(
    const core::scenes::SceneParameter& parameter) {
    // Stays 0 if the parameter has no extra chips. An extra of 250000 gives 1000000 + 250000 =
    // 1250000, added in 64 bits because the base is 64 bits wide.
    std::int32_t extra = 0;
    foundation::ExtensionMethods::TryGetValueAs(parameter, ExtraChipsKey, extra);
    return BaseBonus + extra;
}

bool EmailRegistrationScene::StrongPasswordRequired() {
    const auto* config = core::Configuration::Config::Running();
    // Without a running configuration the strong password is not required.
    return config && config->AppBundle() == StrongPasswordEdition;
}

void EmailRegistrationScene::Initialize(const core::scenes::SceneParameter& parameter) {
    if (auto* label = bonusLabel.Get()) {
        label->SetText(
            "+" + core::l10n::CoreExtensionMethods::ToChipString(RegistrationBonus(parameter)));
    }
}

// Can return null, either for a field not set in the scene or for a value outside the enum, so
// callers must test the result.
ErrorInputField* EmailRegistrationScene::FieldOf(RegistrationField field) const {
    switch (field) {
        case RegistrationField::Username:
            return usernameField.Get();
        case RegistrationField::Email:
            return emailField.Get();
        case RegistrationField::Password:
            return passwordField.Get();
        case RegistrationField::PasswordRepeated:
            return passwordRepeatedField.Get();
    }
    return nullptr;
}

void EmailRegistrationScene::OnTapRegisterButton() {
    // A missing field reads as empty text and still goes through the checks.
    const auto text = [](const platform::engine::Ref<ErrorInputField>& field) {
        const auto* shown = field.Get();
        return shown ? shown->Text() : std::string();
    };
    // The texts are read once, so the values checked are the very ones sent.
    const RegistrationInput input{.username = text(usernameField),
                                  .email = text(emailField),
                                  .password = text(passwordField),
                                  .passwordRepeated = text(passwordRepeatedField)};
    if (const auto failed = FirstFailedCheck(input, StrongPasswordRequired())) {
        if (auto* field = FieldOf(failed->field)) {
            field->ShowError(std::string(failed->slug));
        }
        // Returns even when the field to mark is missing, so input that failed a check is never
        // sent.
        return;
    }
    const auto* checkbox = newsletterCheckbox.Get();
    // Without a current session the tap has no effect. A missing checkbox counts as no newsletter.
    if (auto* session = core::app::Session::Current()) {
        session->ConnectWithEmail(input.email, input.username, input.password,
                                  checkbox && checkbox->IsOn(), {});
    }
}

}  // namespace screens::account
