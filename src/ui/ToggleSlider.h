#pragma once
// ToggleSlider: an on/off switch with a sliding knob (namespace ui). A click toggles it while
// interactable; the knob slides to -17.5 (on) or +17.5 (off) and the active background follows
// the state by sliding (x 0 on, 90 off) or scaling (1 on, 0 off), all in 0.2 s.
//
//   auto& sound = object.AddComponent<ToggleSlider>();    // knob and background: children 1, 0
//   sound.onValueChanged.Subscribe([](bool on) { Jukebox::SetSound(on); });
//   sound.SetIsOn(false);                                  // animates, then onValueChanged(false)
//
// The slider does not place knob or background when it starts: they stay as the scene laid
// them out until the first change.
//
// Rules: main thread only.

#include <cstddef>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::engine {
class Object;
}
namespace platform::ui {
class RectTransform;
}

namespace ui {

class ToggleSlider : public platform::engine::Component, public platform::ui::IPointerClickHandler {
public:
    enum class ToggleAnimation { Slide = 0, Scale = 1 };

    static constexpr double AnimationSeconds = 0.2;
    static constexpr double KnobOnX = -17.5;
    static constexpr double KnobOffX = 17.5;
    static constexpr double BackgroundOnX = 0;
    static constexpr double BackgroundOffX = 90;

    // --- Set in the scene
    bool interactable = true;
    ToggleAnimation anim = ToggleAnimation::Slide;
    bool isOn = true;
    // Invoked with the new state after every change.
    platform::engine::Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Nothing for the same value; otherwise stores it, animates and invokes onValueChanged.
    void SetIsOn(bool value);
    void Toggle() { SetIsOn(!isOn); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;

    // The active background (child 0) and the knob (child 1), looked up once; null without.
    platform::ui::RectTransform* ActiveBackground();
    platform::ui::RectTransform* Knob();

private:
    void Animate();
    platform::ui::RectTransform* Child(std::size_t index, bool& lookedUp,
                                       platform::engine::Ref<platform::engine::Object>& kept);

    bool _backgroundLookedUp = false;
    bool _knobLookedUp = false;
    platform::engine::Ref<platform::engine::Object> _activeBg;
    platform::engine::Ref<platform::engine::Object> _knob;
};

}  // namespace ui
