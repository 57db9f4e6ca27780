/*
 * Ties one toggle to the stored anonymize choice, inverted both ways: read once in Initialize,
 * written on each change after that.
 */
#include "features/social/clubs/ClubSettingsScene.h"

#include "features/social/clubs/ClubsFeature.h"
#include "ui/ToggleSlider.h"

namespace features::social::Clubs {

void ClubSettingsScene::Initialize(const core::scenes::SceneParameter&) {
    auto* toggle = showUsername.Get();
    if (!toggle) {
        return;
    }
    // No stored choice shows as off, the same as a stored true.
    const auto anonymize = Feature::AnonymizePayments();
    // Set before listening: showing the stored choice stores nothing.
    toggle->SetIsOn(anonymize.has_value() && !*anonymize);
    _changed = toggle->onValueChanged.SubscribeScoped([this](bool on) { ShowUsername(on); });
}

void ClubSettingsScene::ShowUsername(bool state) {
    Feature::SetAnonymizePayments(!state);
}

void ClubSettingsScene::OnDestroy() {
    // The handler captures this, so it has to be unsubscribed before the scene goes away.
    _changed.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::social::Clubs
