/*
 * Draws the vault half of the challenge tab from the feature's current challenge. Enabling
 * subscribes to updates and draws once; each update then redraws the whole view. A redraw hides
 * both buttons, fills the texts and the picture, rebuilds the key markers, and lastly lets
 * ChallengeRules::VaultView choose the progress page and the button. A challenge without a vault
 * is still drawn, with fallback values.
 */
#include "features/social/clubs/ClubChallenges.h"

#include <chrono>
#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/social/clubs/ChallengeRules.h"
#include "features/social/clubs/ClubsFeature.h"
#include "features/social/clubs/ClubsLogChannel.h"
#include "features/social/clubs/KeyField.h"
#include "foundation/Log.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/json/JsonMapping.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::social::Clubs {

namespace {

using core::l10n::CoreExtensionMethods;

// Accepts null, since a button reference may be empty.
void ClubChallengesSetShown(ui::DefaultButton* button, bool shown) {
    if (button) {
        button->GetObject().SetActive(shown);
    }
}

}  // namespace

void ClubChallenges::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { OnDataUpdated(); });
    }
    // Catches up with changes made while the view was disabled, when it had no subscription.
    OnDataUpdated();
}

void ClubChallenges::OnDisable() {
    // The callback captures this, so the subscription must not outlive the enabled time.
    _updated.Reset();
}

void ClubChallenges::OnDataUpdated() {
    const auto* feature = Feature::Instance();
    const auto challenge = feature ? feature->Challenge() : nullptr;
    // Without a challenge nothing is touched, so the view keeps what it last showed.
    if (!challenge) {
        return;
    }
    // Both go off first, and the rules at the end turn on what applies.
    ClubChallengesSetShown(openButton.Get(), false);
    ClubChallengesSetShown(buyKeysButton.Get(), false);
    const auto& vault = challenge->vault;
    if (auto* text = vaultAmount.Get()) {
        text->SetText(CoreExtensionMethods::ToChipString(vault ? vault->ChipsReward() : 0));
    }
    if (auto* image = vaultImage.Get()) {
        // A missing vault counts as not collected and gets the closed picture.
        image->SetAddress(vault && vault->status == Vault::VaultStatus::Collected
                              ? challenge->OpenVaultImageAddress()
                              : challenge->ClosedVaultImageAddress());
    }
    if (auto* text = timeLeft.Get()) {
        text->SetText(CoreExtensionMethods::Readable(std::chrono::seconds(challenge->TimeLeft()),
                                                     false, true, true, 2));
    }
    if (auto* bar = challengeProgress.Get()) {
        bar->SetProgress(challenge->ChallengeProgress());
        // With 3 of 8 tasks finished, "from" becomes 3 and "to" becomes 8 in the translated
        // caption.
        core::l10n::TextReplacement caption("from", std::to_string(challenge->taskFinished));
        caption.AddOrReplace("to", std::to_string(challenge->taskTotal));
        bar->SetProgressText(Feature::Translated("clubs.challenge_progress_bar_info", caption));
    }
    if (auto* text = keysCollected.Get()) {
        if (vault) {
            text->SetReplacements("from", std::to_string(vault->CollectedKeys()), "to",
                                  std::to_string(vault->TotalKeys()));
        } else {
            // The challenge's data is logged before the error, so that the trace has it as
            // context.
            foundation::Log::Breadcrumb(foundation::json::Write(*challenge).Dump());
            foundation::Log::Trace("Clubs Challenges Error",
                                   "ClubChallenge set key keysCollected string failed",
                                   LogChannelName);
            text->SetReplacements("from", "0", "to", "4");
        }
    }
    BuildKeyFields();
    const auto controls = ChallengeRules::VaultView(
        challenge->status, vault ? vault->status : Vault::VaultStatus::Blocked);
    // An empty name means no change: the page shown now stays.
    if (!controls.progressView.empty()) {
        if (auto* views = progressViewManager.Get()) {
            views->ActivateViewByName(controls.progressView);
        }
    }
    ClubChallengesSetShown(openButton.Get(), controls.openButton);
    ClubChallengesSetShown(buyKeysButton.Get(), controls.buyKeysButton);
    // Must come after the time was written above, because it replaces that text.
    if (controls.dashedTimeLeft) {
        if (auto* text = timeLeft.Get()) {
            text->SetText("\xE2\x80\x93");
        }
    }
}

void ClubChallenges::BuildKeyFields() {
    // The list holds raw pointers into the holder's children, so it is emptied before they are
    // destroyed. KeyFields() then gives out no marker of the previous draw.
    _keyFieldInstances.clear();
    auto* holder = keyFieldsHolder.Get();
    if (!holder) {
        return;
    }
    for (auto* child : holder->Children()) {
        platform::engine::Object::Destroy(*child);
    }
    const auto* feature = Feature::Instance();
    const auto challenge = feature ? feature->Challenge() : nullptr;
    if (!challenge || !keyFieldPrefab) {
        return;
    }
    // Marker positions depend on the holder's current width, and each x is used as a local
    // position from the holder's pivot.
    for (const auto& marker : ChallengeRules::KeyMarkers(
             *challenge, platform::ui::EnsureRect(*holder).GetRect().width)) {
        auto& object = platform::engine::Instantiate(keyFieldPrefab, "KeyField", holder);
        object.GetTransform().SetLocalPosition({marker.x, 0, 0});
        // An object without a KeyField stays in the holder but gets no state and is not listed.
        if (auto* field = object.GetComponent<KeyField>()) {
            field->SetState(marker.state);
            _keyFieldInstances.push_back(field);
        }
    }
}

void ClubChallenges::OpenVault() {
    // Opening the popup changes nothing in this view; a redraw comes with the feature's next
    // update.
    Feature::ShowPopupScene(OpenVaultSceneAddress, std::nullopt);
}

void ClubChallenges::BuyKeys() {
    Feature::ShowPopupScene(BuyMissingKeysSceneAddress, std::nullopt);
}

}  // namespace features::social::Clubs
