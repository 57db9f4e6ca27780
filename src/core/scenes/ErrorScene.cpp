/*
 * Fills the error popup from its scene parameters, gathers the continue actions and runs them once
 * the base close routine has finished.
 */
#include "core/scenes/ErrorScene.h"

#include <any>
#include <string>

#include "foundation/Action.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/TypedReads.h"

namespace core::scenes {

void ErrorScene::Initialize(const SceneParameter& parameter) {
    std::string message;
    foundation::ExtensionMethods::TryGetValueAs(parameter, ErrorMessageKey, message);
    // The label is written even when no message was read, whereas the code label keeps its
    // template text without a code.
    if (auto* text = label.Get()) {
        text->SetText(message);
    }
    std::string code;
    if (parameter.ContainsKey(ErrorMessageCodeKey) &&
        foundation::ExtensionMethods::TryGetValueAs(parameter, ErrorMessageCodeKey, code)) {
        if (auto* text = errorCodeLabel.Get()) {
            text->SetText(code);
        }
    }
    // Either kind of action is taken; none (or nullptr) leaves OnContinue as it is.
    if (const std::any* stored = parameter.Find(OnContinueKey)) {
        if (const auto* action = std::any_cast<ContinueAction>(stored); action && *action) {
            OnContinue.push_back(*action);
        } else if (const auto* named = std::any_cast<foundation::Action>(stored); named && *named) {
            OnContinue.push_back([copy = *named] { copy(); });
        }
    }
}

platform::engine::Routine ErrorScene::CloseRoutine() {
    co_await SceneController::CloseRoutine();
    // Moved into the coroutine's own list first, so an action that adds to OnContinue cannot
    // disturb the loop, and a second run does not repeat these actions.
    auto actions = std::move(OnContinue);
    OnContinue.clear();
    for (auto& action : actions) {
        action();
    }
}

}  // namespace core::scenes
