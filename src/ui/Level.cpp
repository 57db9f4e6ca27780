/*
 * Keeps a progress bar in step with the running user's level and decides what a tap opens; the
 * first drawing and later updates share UpdateUI.
 */
#include "ui/Level.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/ScenesManager.h"
#include "ui/ProgressBar.h"
#include "ui/SupportNotification.h"

namespace ui {

void Level::Awake() {
    auto* data = core::data::DataManager::Running();
    if (!data) {
        return;
    }
    // Drawn here so the bar need not wait for the first Updated.
    UpdateUI(data->User());
    _updated = data->User().Updated.SubscribeScoped(
        [this](core::data::Data::UserData& user) { UpdateUI(user); });
}

void Level::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _updated.Reset();
}

void Level::UpdateUI(const core::data::Data::UserData& user) {
    // Stored before the bar check, so Shown() is current even without a bar.
    _shown = user.Level();
    if (!progressBar) {
        return;
    }
    progressBar->SetProgress(user.LevelProgress());
    progressBar->SetProgressText(core::l10n::CoreExtensionMethods::ToChipString(_shown));
}

void Level::OnTap() {
    if (supportNotification && supportNotification->HasMessage()) {
        supportNotification->Show();
        return;
    }
    if (auto* scenes = core::scenes::ScenesManager::Running()) {
        scenes->ShowOverlayScene(std::string(ProfileSceneAddress));
    }
}

}  // namespace ui
