/*
 * Ties the wall scene to the running event and switches its look between two sets of canvas
 * groups. Initialisation subscribes to the event and applies the current state once, and later
 * updates pass through the same EventUpdated. RiskGame and ToggleSkin change the look through
 * SetAppearance, which records the skin that WinOverlay reads when a win is shown.
 */
#include "features/minigames/ramsesbug/RamsesBugScene.h"

#include "features/minigames/ramsesbug/RamsesBugEvent.h"
#include "features/minigames/ramsesbug/WallUi.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace features::minigames::RamsesBug {

void RamsesBugScene::Initialize(const core::scenes::SceneParameter&) {
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<RamsesBugScene> self(this);
    _updated = event->Updated.SubscribeScoped([self](Event& updated) {
        if (auto* scene = self.Get()) {
            scene->EventUpdated(updated);
        }
    });
    // Sets the button from the current balance at once instead of waiting for the first Updated.
    EventUpdated(*event);
}

void RamsesBugScene::Start() {
    SceneController::Start();
    WallUi::PlayTrack(jukebox, "Ramses Intro");
}

void RamsesBugScene::EventUpdated(Event&) {
    if (auto* button = riskGameButton.Get()) {
        // The comparison is strict, so a balance of exactly MinWalletSize leaves the button
        // enabled.
        button->SetDisabled(Event::WalletChips() < Event::MinWalletSize);
    }
}

void RamsesBugScene::SetAppearance(Skin skin) {
    // SetSkin alone fades the groups but leaves this field as it was, so Appearance() and the next
    // ToggleSkin would still go by the old skin.
    _appearance = skin;
    SetSkin(skin);
}

void RamsesBugScene::SetSkin(Skin skin) {
    const bool normal = skin == Skin::Normal;
    for (const auto& group : normalSkinned) {
        if (auto* shown = group.Get()) {
            WallUi::FadeGroup(shown, normal ? 1 : 0, SkinFadeSeconds);
            // Touch blocking switches at once while the alpha takes SkinFadeSeconds, so an
            // outgoing group stops taking touches while it is still visible.
            shown->SetBlocksRaycasts(normal);
        }
    }
    for (const auto& group : riskSkinned) {
        if (auto* shown = group.Get()) {
            WallUi::FadeGroup(shown, normal ? 0 : 1, SkinFadeSeconds);
            shown->SetBlocksRaycasts(!normal);
        }
    }
}

void RamsesBugScene::ToggleSkin() {
    SetAppearance(_appearance == Skin::Normal ? Skin::Risk : Skin::Normal);
}

void RamsesBugScene::ShowHelpLayer() {
    if (auto* event = Event::Instance()) {
        event->OpenHelpPopup();
    }
}

}  // namespace features::minigames::RamsesBug
