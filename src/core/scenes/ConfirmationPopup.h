#pragma once
// The generic confirmation popup "confirmation/confirmation" (namespace core::scenes): an
// icon, a headline, a description and up to three buttons, with a ready-made joker
// confirmation and joker bail-out. Features open it; none of the scene layer does.
//
//   ConfirmationPopup::OpenConfirmationScene(ConfirmationLayout(
//       "confirmation/joker-upgrade", "Unlock?", "",
//       ConfirmationLayout::ButtonInfo("Yes", [] { Unlock(); }),
//       ConfirmationLayout::ButtonInfo("No")));           // no callback: closes the popup
//   ConfirmationPopup::JokerConfirm(30, [] { BuyWithJokers(); });
//
// ConfirmationPopup reaches the running scene manager and localisation service at each use
// (it keeps them weakly: a reload replaces both). The joker confirmation's confirm button
// calls confirmTransaction when the wallet holds the cost; otherwise the bail-out popup opens
// at the next removal of any scene (the popup's own close, normally). Each such tap waits for
// that removal, so several taps open one bail-out; the others meet the open popup ("Scene
// already loaded").
//
// Rules: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class Button;
}

namespace core::scenes {

// What the confirmation popup shows (the scene parameter "layout").
struct ConfirmationLayout {
    struct ButtonInfo {
        // An unset button is hidden.
        bool IsSet = false;
        std::string ButtonText;
        std::function<void()> Callback;

        ButtonInfo() = default;
        // Set; without a callback the button closes the popup.
        explicit ButtonInfo(std::string buttonText, std::function<void()> callback = {});
    };

    std::string IconAddress;
    // An empty text hides its element.
    std::string HeadlineText;
    std::string DescriptionText;
    ButtonInfo ConfirmButton;
    ButtonInfo CancelButton;
    ButtonInfo CustomButton;

    // One custom button, the translated "div.ok", closing the popup.
    ConfirmationLayout(std::string iconAddress, std::string headlineText,
                       std::string descriptionText);
    ConfirmationLayout(std::string iconAddress, std::string headlineText,
                       std::string descriptionText, ButtonInfo customButton);
    ConfirmationLayout(std::string iconAddress, std::string headlineText,
                       std::string descriptionText, ButtonInfo confirmButton,
                       ButtonInfo cancelButton);
};

class ConfirmationPopup {
public:
    static constexpr std::string_view Address = "confirmation/confirmation";
    static constexpr std::string_view LayoutKey = "layout";

    // Opens the popup directly with the layout.
    static void OpenConfirmationScene(ConfirmationLayout layout);
    // Closes the popup (with history).
    static void CloseConfirmationScene();
    // Asks the player to spend jokerCost jokers.
    static void JokerConfirm(std::int32_t jokerCost, std::function<void()> confirmTransaction);
    // Tells the player that jokers are missing and offers the shop on "joker".
    static void JokerBailout();

    // The running localisation's text for the slug ("###slug###" without one).
    static std::string Translate(std::string_view slug);
};

// The controller of "confirmation/confirmation".
class ConfirmationScene : public SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<foundation::SkinableText> headline;
    platform::engine::Ref<foundation::SkinableText> description;
    platform::engine::Ref<platform::ui::Button> confirmButton;
    platform::engine::Ref<platform::ui::Button> cancelButton;
    platform::engine::Ref<platform::ui::Button> customButton;
    platform::engine::Ref<foundation::SkinableText> confirmButtonText;
    platform::engine::Ref<foundation::SkinableText> cancelButtonText;
    platform::engine::Ref<foundation::SkinableText> customButtonText;
    // The buttons also close the popup after their callback.
    bool closeOnButton = true;

protected:
    void Initialize(const SceneParameter& parameter) override;

private:
    void SetUpButton(platform::ui::Button* button, foundation::SkinableText* text,
                     const ConfirmationLayout::ButtonInfo& info);
};

}  // namespace core::scenes
