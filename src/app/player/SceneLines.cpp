/*
 * Turns the scene manager's events into lines. Attach subscribes to activation and removal;
 * OnActivated looks up the handle for the address, writes its kind, then adds details that depend
 * on the scene's controller. Bet-select popups are passed on to the BetSelectLine member, which
 * keeps writing as their buttons fill.
 */
#include "app/player/SceneLines.h"

#include "app/App.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/betselect/BetSelectScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "ui/player/Join.h"

namespace app::player {

using ui::player::JoinTexts;

namespace {

std::string KindName(core::scenes::SceneType type) {
    switch (type) {
        case core::scenes::SceneType::Base:
            return "base scene";
        case core::scenes::SceneType::Overlay:
            return "overlay";
        case core::scenes::SceneType::Popup:
            return "popup";
    }
    // Reached only by a value outside the three cases above.
    return "scene";
}

// A missing label and a label without a Text component both read as empty, so callers need no null
// checks.
std::string TextOf(const platform::engine::Ref<foundation::SkinableText>& label) {
    const auto* skinned = label.Get();
    const auto* text = skinned ? skinned->GetObject().GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}

}  // namespace

void SceneLines::Attach(App& app) {
    // Subscriptions to the previous app's scenes are dropped first, so its events are no longer
    // written.
    _subscriptions.clear();
    _app = &app;
    if (auto* scenes = app.Scenes()) {
        _subscriptions.push_back(scenes->SceneActivated.SubscribeScoped(
            [this](const std::string& address) { OnActivated(address); }));
        _subscriptions.push_back(scenes->SceneRemoved.SubscribeScoped(
            [this](const std::string& address) { _write("Closed " + address); }));
    }
}

void SceneLines::OnActivated(const std::string& address) {
    auto* app = _app.Get();
    auto* scenes = app ? app->Scenes() : nullptr;
    const auto* handle = scenes ? scenes->FindSceneHandle(address) : nullptr;
    // An address without a handle writes nothing, not even the "Opened" line.
    if (!handle) {
        return;
    }
    _write("Opened " + KindName(handle->Type) + " " + address);
    if (const auto* error = dynamic_cast<const core::scenes::ErrorScene*>(handle->Controller())) {
        // The text line is written even when empty, the code line only when there is a code.
        // Returning afterwards keeps the same labels from being repeated under "texts:".
        _write("  text: " + TextOf(error->label));
        if (const std::string code = TextOf(error->errorCodeLabel); !code.empty()) {
            _write("  code: " + code);
        }
        return;
    }
    // Any other popup: what its shown labels and fields say, in hierarchy order.
    const auto* scene = handle->Scene();
    if (handle->Type == core::scenes::SceneType::Popup && scene) {
        if (const std::string texts = JoinTexts(scene->FindComponents<platform::ui::Text>(false));
            !texts.empty()) {
            _write("  texts: " + texts);
        }
    }
    // Comes after the general popup texts, so a bet-select popup can get both a "texts:" line and
    // its own bets line.
    if (auto* popup = dynamic_cast<features::lobby::BetSelectScene*>(handle->Controller());
        popup && popup->betSelect) {
        _betSelect.Follow(address, *popup->betSelect);
    }
}

}  // namespace app::player
