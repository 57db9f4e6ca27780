/*
 * Runs the opening of a vault as a chain of delays. Initialize fills the picture and the amount
 * from the current challenge. Collect starts the shine; the first delay then swaps the picture and
 * sends the request, and the second closes the scene. Each step looks the scene up again through a
 * Ref, and OnDestroy clears what is pending, so a scene destroyed during the first delay sends no
 * request.
 */
#include "features/social/clubs/OpenVaultScene.h"

#include <memory>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsRequests.h"
#include "foundation/Log.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/extensions/DelayedActions.h"
#include "foundation/json/JsonMapping.h"
#include "platform/ui/Text.h"

namespace features::social::Clubs {

namespace {

constexpr const char* TraceTitle = "Clubs error; OpenVaultScene";

// Looked up afresh at each use, so callers must expect null even if an earlier call found a
// challenge.
std::shared_ptr<ClubChallenge> CurrentChallenge() {
    const auto* feature = Feature::Instance();
    return feature ? feature->Challenge() : nullptr;
}

}  // namespace

void OpenVaultScene::Initialize(const core::scenes::SceneParameter&) {
    const auto challenge = CurrentChallenge();
    if (!challenge) {
        foundation::Log::Trace(TraceTitle, "OpenVaultScene - Initialize 'challenge' is null");
        return;
    }
    // Set before the vault check, so the closed vault appears even when there is no amount to
    // show.
    if (auto* image = vaultImage.Get()) {
        image->SetAddress(challenge->ClosedVaultImageAddress());
    }
    if (!challenge->vault) {
        // Records the challenge as JSON ahead of the trace, to show what it held when the vault
        // was absent.
        foundation::Log::Breadcrumb(foundation::json::Write(*challenge).Dump());
        foundation::Log::Trace(
            TraceTitle, "OpenVaultScene - Initialize 'challenge.vault?.ChipsReward' is null");
        return;
    }
    if (auto* text = vaultAmount.Get()) {
        text->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(challenge->vault->ChipsReward()));
    }
}

void OpenVaultScene::Collect() {
    // The flag is not set back, so a scene collects once; a second tap would otherwise queue a
    // second request.
    if (_collecting) {
        return;
    }
    _collecting = true;
    using foundation::ImgFX;
    if (auto* image = vaultImage.Get()) {
        ImgFX::Shine(*image, 2, 1, 90, ImgFX::Ease::OutQuad, 1, ImgFX::LoopType::Restart);
    }
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self = platform::engine::Ref<OpenVaultScene>(this)] {
            auto* scene = self.Get();
            if (!scene) {
                return;
            }
            if (auto* shown = scene->vaultImage.Get()) {
                ImgFX::Flash(*shown, 1.5F, 2, ImgFX::Ease::OutQuart);
                if (const auto challenge = CurrentChallenge()) {
                    shown->SetAddress(challenge->OpenVaultImageAddress());
                }
            }
            // Sent whether or not there is a picture to animate. Closing does not wait for the
            // answer: it comes 1.0 + 0.2 = 1.2 s after the tap.
            std::make_shared<VaultCollectRequest>()->Request();
            foundation::ExtensionMethods::DelayAction(
                *scene,
                [self] {
                    if (auto* closing = self.Get()) {
                        closing->CloseScene();
                    }
                },
                CloseDelay);
        },
        OpenDelay);
}

void OpenVaultScene::OnDestroy() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    SceneController::OnDestroy();
}

}  // namespace features::social::Clubs
