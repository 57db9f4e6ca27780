/*
 * Fills the update popup from its opening parameters and sends the player to the store. Initialize
 * settles the reward text and the close button; OnTapUpdateButton looks the page up afresh at each
 * tap, so the scene keeps no state of its own.
 */
#include "screens/layers/UpdateReminderScene.h"

#include <cstdint>
#include <optional>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Log.h"
#include "foundation/SceneParameter.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/device/links/UrlOpener.h"
#include "platform/engine/Object.h"
#include "screens/layers/StorePage.h"

namespace screens::layers {

void UpdateReminderScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // The optional keeps a missing reward apart from a reward of 0, which would still be written
    // to the text.
    std::optional<std::int32_t> reward;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "reward", reward);
    if (auto* text = chipsAmount.Get(); text && reward) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(*reward, true));
    }
    // Starts false, so a missing "closeable" counts as a forced update and the button goes.
    bool closeable = false;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "closeable", closeable);
    if (auto* close = closeButton.Get(); close && !closeable) {
        close->SetActive(false);
        platform::engine::Object::Destroy(*close);
    }
}

void UpdateReminderScene::OnTapUpdateButton() {
    const std::string page = StorePage::Current();
    if (page.empty()) {
        foundation::Log::Warning("No store page for this build");
        return;
    }
    platform::device::UrlOpener::Open(page);
}

}  // namespace screens::layers
