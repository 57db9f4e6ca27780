#pragma once
// ToastMessage: the profile overlay's toast (namespace features::profile::ProfileV2): a panel
// that slides in with a message and a check-mark or error icon, stays displayTime seconds and
// slides out; the action given with the message runs once when it has hidden.
//
//   ProfileScene::ToastMessage()->Show("Password changed", false, [] { ... });
//
// A Show while a toast is showing is dropped with its action. The static Shown event names
// every toast that appears (the player line follows it).
//
// Rules: main thread only. Timers are delayed actions of the component, tweens target it.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui
namespace foundation {
class SkinableImage;
}

namespace features::profile::ProfileV2 {

class ToastMessage : public platform::engine::Component {
public:
    static constexpr std::string_view ValidMark =
        "profile/v2/images/error-massages-assets/ico_checkmark";
    static constexpr std::string_view ErrorMark =
        "profile/v2/images/error-massages-assets/ico_error";

    // A toast appeared: its text and whether it is an error.
    static platform::engine::Event<const std::string&, bool>& Shown();

    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> toast;
    platform::engine::Ref<platform::ui::Text> messageTxt;
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::tween::Ease easeIn = platform::tween::Ease::OutCubic;
    platform::tween::Ease easeOut = platform::tween::Ease::InCubic;
    double speed = 0.3;
    double displayTime = 2.5;
    double fadeMultiplier = 2;
    platform::engine::Vector2 outOfScreen{0, -700};

    void Show(const std::string& message, bool error, std::function<void()> onHidden);
    void Hide();
    bool IsShowing() const { return _showing; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::ui::CanvasGroup* Group() const;
    void SetPanelY(double y);
    void StopAll();

    bool _showing = false;
    std::function<void()> _onHidden;
};

}  // namespace features::profile::ProfileV2
