#pragma once
// DefaultButton: the one button behaviour of the app (namespace ui). It turns the pointer
// events of its object into a press animation, a hold-down that swallows the click after it,
// a throttle against repeated clicks, a one-shot mode, hide-on-click, a grey disabled look
// and a click sound. Derived buttons do their work in the Actual* hooks; other code listens
// to its events.
//
//   auto& close = object.AddComponent<DefaultButton>();      // an Image below catches touches
//   close.minTimeBetweenClicks = 1;                          // set in the scene
//   close.Clicked.Subscribe([&] { scenes.CloseScene(*this); });
//   close.SetDisabled(true);                                 // greys the image in 0.2 s
//
// Pointer events:
// - down (not while dragging, only when interactable): with animate, the scale grows to
//   1.1 x OriginalScale in 0.2 s; the hold-down is scheduled holdThreshold seconds of game
//   time ahead; Pressed, then ActualPointerDown.
// - up (interactable): the hold-down is cancelled, the scale goes back; unless dragging,
//   Released, then ActualPointerUp. Exit (interactable): the hold-down is cancelled, the
//   scale goes back, ActualPointerExit.
// - hold-down: the next click is swallowed; HoldDown, onHoldDownEvent, ActualPointerHoldDown.
// - click: the throttle first (a click inside the window is dropped; any other click, even
//   one swallowed or refused below, opens a new window), then the hold swallow, then the
//   interactable / hidden / disabled checks, then triggerOnce; Clicked, onClickEvent,
//   ActualClick, the click sound (volume 0.5 on the effects channel), hideOnClick.
//
// The throttle window runs on the loop's monotonic clock (Time::RealtimeSinceStartup), so a
// change of the device's clock neither freezes a button nor shortens the window.
//
// Rules: main thread only. The hold-down runs as a routine of the button and stops with it;
// tweens have the button's transform as their target.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation

namespace ui {

class DefaultButton : public platform::engine::Component,
                      public platform::ui::IPointerClickHandler,
                      public platform::ui::IPointerExitHandler,
                      public platform::ui::IPointerDownHandler,
                      public platform::ui::IPointerUpHandler {
public:
    static constexpr const char* DefaultClickSoundAddress = "sounds/sfx/click_button";
    static constexpr double AnimationSeconds = 0.2;
    static constexpr double PressedScale = 1.1;
    static constexpr double ClickSoundVolume = 0.5;

    // --- Set in the scene; at run time the setters below apply them
    bool interactable = true;
    // Greyed and not interactable.
    bool disabled = false;
    // Scaled to zero and deactivated.
    bool hidden = false;
    bool animate = true;
    // The first valid click makes the button non-interactable.
    bool triggerOnce = false;
    bool clickSound = true;
    bool hideOnClick = false;
    // Seconds the pointer stays down before a hold-down.
    float holdThreshold = 0.5f;
    // Clicks closer together than this are dropped; 0 switches the throttle off.
    float minTimeBetweenClicks = 0;
    // Bound in the scene; raised after Clicked / HoldDown.
    platform::engine::Event<> onClickEvent;
    platform::engine::Event<> onHoldDownEvent;

    // --- Events
    // A valid click, before onClickEvent, ActualClick and the sound.
    platform::engine::Event<> Clicked;
    platform::engine::Event<> HoldDown;
    platform::engine::Event<> Pressed;
    platform::engine::Event<> Released;

    // --- State
    bool Interactable() const { return interactable; }
    // true on a disabled button also enables it again (the grey fades away).
    void SetInteractable(bool value);
    bool Disabled() const { return disabled; }
    // Greys (or un-greys) the TargetImage in 0.2 s; interactable becomes the opposite.
    void SetDisabled(bool value);
    bool Hidden() const { return hidden; }
    // Scales to zero in 0.2 s and then deactivates the object; false brings it back at once
    // and scales it up to OriginalScale.
    void SetHidden(bool value);
    bool TriggerOnce() const { return triggerOnce; }
    void SetTriggerOnce(bool value) { triggerOnce = value; }
    bool ClickSound() const { return clickSound; }
    void SetClickSound(bool value) { clickSound = value; }
    // The resting scale, read from the transform the first time it is not zero.
    platform::engine::Vector3 OriginalScale();

    // --- Parts, found in the object and its children (inactive ones included) and cached
    platform::ui::Image* TargetImage();
    foundation::SkinableImage* TargetSkinableImage();
    platform::ui::Text* TargetText();
    foundation::SkinableText* TargetSkinableText();

    // --- Pointer events (the event system calls them)
    void OnPointerClick(platform::ui::PointerEventData& eventData) final;
    void OnPointerExit(platform::ui::PointerEventData& eventData) final;
    void OnPointerDown(platform::ui::PointerEventData& eventData) final;
    void OnPointerUp(platform::ui::PointerEventData& eventData) final;

    // Content address of the click sound.
    virtual std::string ClickSoundAddress() const { return DefaultClickSoundAddress; }

protected:
    // Overrides call the base first: it greys a button that starts disabled.
    void Awake() override;

    virtual void ActualClick() {}
    virtual void ActualPointerDown() {}
    virtual void ActualPointerUp() {}
    virtual void ActualPointerExit() {}
    virtual void ActualPointerHoldDown() {}

private:
    platform::engine::Routine HoldDownAfter(double seconds);
    void HoldDownTriggered();
    void CancelHoldDown();
    void ScaleBack();
    void PlayClickSound();

    bool _muteOnClick = false;
    // Monotonic seconds (Time::RealtimeSinceStartup) of the next accepted click.
    double _nextAllowedClick = 0;
    platform::engine::Vector3 _originalScale{0, 0, 0};
    platform::tween::TweenHandle _hideTween;
    platform::engine::RoutineHandle _holdDown;

    platform::engine::Ref<platform::ui::Image> _targetImage;
    platform::engine::Ref<platform::ui::Text> _targetText;
};

}  // namespace ui
