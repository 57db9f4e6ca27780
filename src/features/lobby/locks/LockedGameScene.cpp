/*
 * Checks the parameters of a locked-game popup, loads its pictures and lets the derived scene fill
 * in its lock through ShowLock. A routine started last repeats the bullet layout a frame later.
 */
#include "features/lobby/locks/LockedGameScene.h"

#include "core/data/Game.h"
#include "foundation/LogChannels.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/RemoteImage.h"

namespace features::lobby {

void LockedGameScene::Initialize(const core::scenes::SceneParameter& parameter) {
    std::shared_ptr<core::data::Data::Game> game;
    int minLevel = 0;
    // Reads into locals, so a failed read leaves the members unset; a null game counts as missing.
    if (!foundation::ExtensionMethods::TryGetValueAs(parameter, "game", game) || !game ||
        !foundation::ExtensionMethods::TryGetValueAs(parameter, "minLevel", minLevel)) {
        CloseScene();
        return;
    }
    // Stored before ShowLock, so an override can already use Game() and MinLevel().
    _game = std::move(game);
    _minLevel = minLevel;
    if (slotIcon) {
        slotIcon->LoadUrl(_game->RoundThumbnailUrl()).Forget(foundation::LogChannel::Lobby);
    }
    if (previewIcon) {
        previewIcon->LoadUrl(_game->PreviewImageUrl()).Forget(foundation::LogChannel::Lobby);
    }
    ShowLock(_minLevel);
    StartRoutine(LayoutBulletPoints(platform::engine::Ref<LockedGameScene>(this)));
}

platform::engine::Routine LockedGameScene::LayoutBulletPoints(
    platform::engine::Ref<LockedGameScene> self) {
    co_await platform::engine::WaitFrames{1};
    // The popup may be destroyed during the awaited frame, so the reference is checked before each
    // use of its members.
    if (!self || !self->bulletPoints) {
        co_return;
    }
    for (auto* group : self->bulletPoints->GetComponentsInChildren<platform::ui::LayoutGroup>()) {
        group->SetLayoutHorizontal();
        group->SetLayoutVertical();
    }
}

}  // namespace features::lobby
