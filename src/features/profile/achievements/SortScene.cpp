/*
 * Carries the sort order from the controller to four buttons and back. Initialize activates the
 * button of the stored order, and closing the scene reads the buttons, stores the result and then
 * tells the feature to update its lists.
 */
#include "features/profile/achievements/SortScene.h"

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "ui/SwapButton.h"

namespace features::profile::Achievements {

namespace {
// A button that is not set counts as off.
bool IsOn(const platform::engine::Ref<ui::SwapButton>& button) {
    const auto* b = button.Get();
    return b && b->Active();
}
}  // namespace

void SortScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* controller = AchievementsUi::Controller();
    // All four buttons are required: if one is missing, none is activated.
    if (!controller || !defaultButton.Get() || !alphabetButton.Get() || !progressButton.Get() ||
        !newButton.Get()) {
        return;
    }
    switch (controller->GetSortTyp()) {
        case UiSortTypes::Default:
            defaultButton->SetActive(true);
            break;
        case UiSortTypes::Alphabet:
            alphabetButton->SetActive(true);
            break;
        case UiSortTypes::Progress:
            progressButton->SetActive(true);
            break;
        case UiSortTypes::New:
            newButton->SetActive(true);
            break;
    }
}

// With several buttons active the first test wins, so Alphabet beats New. Default is never tested,
// only assumed when the other three are off.
void SortScene::SaveData() {
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    if (IsOn(alphabetButton)) {
        controller->SetSortTyp(UiSortTypes::Alphabet);
    } else if (IsOn(progressButton)) {
        controller->SetSortTyp(UiSortTypes::Progress);
    } else if (IsOn(newButton)) {
        controller->SetSortTyp(UiSortTypes::New);
    } else {
        controller->SetSortTyp(UiSortTypes::Default);
    }
}

void SortScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    // The order has to be stored before UpdateListAction, so that a redraw it causes can use the
    // new choice.
    SaveData();
    if (auto* feature = Feature::Instance()) {
        feature->UpdateListAction();
    }
}

}  // namespace features::profile::Achievements
