#pragma once
// JokerBailoutScene: the popup "jokerbailout/scenes/JokerBailout" that UserData::TryJokerBailout
// opens instead of an action the player lacks jokers for. Its one button opens the shop on the
// joker category, runs the opener's callback (scene parameter "callback", a
// std::function<void()>, may be absent) and closes the popup. Closing it any other way (its
// close button, the back action) runs nothing.
//
//   user.TryJokerBailout(30, [] { Log::Print("to the shop"); });   // opens this popup
//
// Rules: main thread only.

#include <functional>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class ConfirmButton;
}

namespace features::shop {

class JokerBailoutScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "jokerbailout/scenes/JokerBailout";
    static constexpr std::string_view CallbackKey = "callback";
    static constexpr std::string_view ShopCategory = "joker";

    // --- Set in the scene template
    platform::engine::Ref<ui::ConfirmButton> button;

    void ButtonOnClick();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    std::function<void()> _callback;
};

}  // namespace features::shop
