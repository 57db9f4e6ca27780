/*
 * Shows the controller's filter states and counts on the switches when the popup opens, and writes
 * the switch states back when it closes. Filters and switches are parallel arrays: index i means
 * the same filter in both, in Initialize as in SaveData, so their orders must change together.
 * Nothing is saved while the popup is open.
 */
#include "features/profile/achievements/FilterScene.h"

#include <string>

#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/AchievementsUi.h"
#include "foundation/assets/SkinableText.h"
#include "ui/SwapButton.h"

namespace features::profile::Achievements {

namespace {
constexpr platform::engine::Color Grey{0.5, 0.5, 0.5, 1};
}

void FilterScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    for (std::size_t i = 0; i < Filters.size(); ++i) {
        const auto filter = Filters[i];
        const int count = controller->GetFilterAmount(filter);
        auto& entry = switches[i];
        // A count of 0 greys both texts and, below, locks the button; the amount still reads "0".
        if (count == 0) {
            for (auto* text : {entry.titleText.Get(), entry.amountText.Get()}) {
                if (text) {
                    text->SetColor(Grey);
                }
            }
        }
        if (auto* button = entry.button.Get()) {
            // The state is shown first; a switch without entries then cannot change.
            button->SetDisableSwap(false);
            button->SetActive(controller->IsFilterActive(filter));
            button->SetDisableSwap(count == 0);
            button->SetInteractable(count != 0);
        }
        if (auto* amount = entry.amountText.Get()) {
            amount->SetText(std::to_string(count));
        }
    }
}

void FilterScene::SaveData() {
    auto* controller = AchievementsUi::Controller();
    if (!controller) {
        return;
    }
    for (std::size_t i = 0; i < Filters.size(); ++i) {
        // A switch with no button set leaves its filter as it was.
        if (auto* button = switches[i].button.Get()) {
            controller->SetFilter(Filters[i], button->Active());
        }
    }
}

void FilterScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    SaveData();
    // Runs after SaveData, so that the lists are redrawn with the new filter states.
    if (auto* feature = Feature::Instance()) {
        feature->UpdateListAction();
    }
}

}  // namespace features::profile::Achievements
