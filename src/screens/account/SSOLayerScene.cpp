/*
 * Shows the registration bonus on the layer when the scene receives its parameter, and keeps a
 * copy of that parameter so a later tap can pass the extra chips on to the registration form.
 */
#include "screens/account/SSOLayerScene.h"

#include <cstdint>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/TypedReads.h"
#include "screens/account/EmailRegistrationScene.h"
#include "ui/LocalizedText.h"

namespace screens::account {

void SSOLayerScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _parameter = parameter;
    if (auto* label = bonusLabel.Get()) {
        label->AddReplacement("amount", core::l10n::CoreExtensionMethods::ToChipString(
                                            EmailRegistrationScene::RegistrationBonus(parameter)));
    }
}

void SSOLayerScene::OnTapEmail() {
    // The read's result is not looked at, so this 0 is what goes on when the layer was opened
    // without extra chips.
    std::int32_t extra = 0;
    foundation::ExtensionMethods::TryGetValueAs(_parameter, EmailRegistrationScene::ExtraChipsKey,
                                                extra);
    // Without a running scene manager the tap does nothing.
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(EmailRegistrationScene::Address),
                                 core::scenes::SceneParameter(
                                     std::string(EmailRegistrationScene::ExtraChipsKey), extra));
    }
}

}  // namespace screens::account
