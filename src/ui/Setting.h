#pragma once
// Setting: one row of a settings list, such as the side menu's newsletter and tracking switches
// or a language entry (namespace ui): a tap area, a toggle slider, a label and an icon that
// follows the toggle.
//
//   auto& row = object.AddComponent<Setting>();   // set in the scene:
//   row.button = &tapArea;  row.toggle = &slider;  row.icon = &image;
//   row.onImageAddress = "menu/icons/sound_on";  row.offImageAddress = "menu/icons/sound_off";
//   row.onToggle.Subscribe([](bool on) { ... });
//   row.SetIsOn(false);                           // no onToggle
//
// A tap on the button: the button's tween animation restarts (animateWholeButton), the toggle
// flips when its object is active in the hierarchy, the icon follows, and onToggle is raised
// with the toggle's state (unchanged when the toggle is hidden). SetIsOn changes the toggle and
// the icon only for a new value and raises no onToggle. The icon changes only when both
// addresses are set; without a toggle the row reads as defaultOn.
//
// Rules: main thread only. The button is subscribed to when the row wakes.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace platform::tween {
class TweenAnimation;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace ui {

class DefaultButton;
class ToggleSlider;

class Setting : public platform::engine::Component {
public:
    using ToggleEvent = platform::engine::Event<bool>;

    // --- Set in the scene
    bool defaultOn = true;
    std::string onImageAddress;
    std::string offImageAddress;
    bool animateWholeButton = true;
    DefaultButton* button = nullptr;
    foundation::SkinableImage* icon = nullptr;
    // The row's label; the row itself never changes it.
    foundation::SkinableText* text = nullptr;
    ToggleSlider* toggle = nullptr;
    // Raised after a tap with the new state.
    ToggleEvent onToggle;

    bool IsOn() const;
    void SetIsOn(bool value);
    const std::string& OnImageAddress() const { return onImageAddress; }
    void SetOnImageAddress(std::string address);
    const std::string& OffImageAddress() const { return offImageAddress; }
    void SetOffImageAddress(std::string address);

protected:
    void Awake() override;

private:
    void OnClicked();
    void UpdateIcon();

    platform::engine::Ref<platform::tween::TweenAnimation> _buttonAnimation;
    platform::engine::Subscription _clicked;
};

}  // namespace ui
