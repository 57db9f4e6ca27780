#pragma once
// Button: a selectable that raises OnClick when clicked.
//
//   auto& buy = object.AddComponent<Button>();
//   buy.OnClick.Subscribe([] { ... });
//   events.Click(object);                 // raises OnClick when interactable and not blocked
//
// A click is a press and release of the primary button on the button (see EventSystem);
// it counts only while the button is active, enabled and interactable at the release.
// Rules: main thread only.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    engine::Event<> OnClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform::ui
