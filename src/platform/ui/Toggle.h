#pragma once
// Toggle: an on/off switch; a click flips it. In a ToggleGroup at most one is on.
//
//   auto& sound = object.AddComponent<Toggle>();
//   sound.SetGraphic(&checkmark);                  // shown while on
//   sound.OnValueChanged.Subscribe([](bool on) { ... });
//   sound.SetIsOn(false);                          // raises OnValueChanged(false)
//   sound.SetIsOnWithoutNotify(true);              // silent
//
// The graphic is enabled while the toggle is on and disabled while off.
// In a group that does not allow switching off, the last toggle on stays on.
// Rules: main thread only. OnValueChanged is raised only when the value changed.

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    engine::Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    engine::Ref<ToggleGroup> _group;
    engine::Ref<Graphic> _graphic;
};

}  // namespace platform::ui
