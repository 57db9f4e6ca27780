#pragma once
// ErrorScene: the controller of the error popup "common/scenes/Error" that the app shows for
// every fatal error of start-up or of the backend (namespace core::scenes).
//
//   SceneParameter parameters("ErrorMessage", std::string("No connection"));
//   parameters.Add("ErrorMessageCode", std::string("Code: 503"));
//   parameters.Add("OnContinue", ErrorScene::ContinueAction([] { app.Reload(); }));
//   scenes.ShowPopupScene(std::string(ErrorScene::Address), parameters);
//
// The label shows "ErrorMessage"; the code line shows "ErrorMessageCode" when present. The
// continue action ("OnContinue": a ContinueAction, or a foundation::Action) runs once, right
// after the close routine has handed the scene to the manager for destruction, not when the
// close is requested.
//
// Rules: main thread only.

#include <functional>
#include <string_view>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace core::scenes {

class ErrorScene : public SceneController {
public:
    using ContinueAction = std::function<void()>;

    static constexpr std::string_view Address = "common/scenes/Error";
    static constexpr std::string_view ErrorMessageKey = "ErrorMessage";
    static constexpr std::string_view ErrorMessageCodeKey = "ErrorMessageCode";
    static constexpr std::string_view OnContinueKey = "OnContinue";

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> label;
    platform::engine::Ref<foundation::SkinableText> errorCodeLabel;

    // Actions to run once after the popup has closed.
    std::vector<ContinueAction> OnContinue;

protected:
    void Initialize(const SceneParameter& parameter) override;
    platform::engine::Routine CloseRoutine() override;
};

}  // namespace core::scenes
