#pragma once
// Popup: a hint bubble or error label that shows on demand, hides on a tap and fades out after
// a while (namespace ui).
//
//   auto& hint = bubble.AddComponent<Popup>();   // set in the scene:
//   hint.fadeTime = 3;                           // 0 or less: stays until tapped or closed
//   hint.OnTap.Subscribe([] { ... });
//   hint.PopUp();                                // shows; the fade counts down from here
//
// Fade: each time the popup is enabled with fadeTime > 0, and on Fade, its canvas group goes to
// alpha 0 over FadeSeconds after fadeTime seconds (none for Fade with fadeTime <= 0); then the
// object is deactivated and the alpha put back. A fade already running on the group restarts
// instead, delay included, so a popup shown again while it fades counts down anew. The canvas
// group is the object's own, added on first use when the scene gave it none.
//
// A tap raises OnTap, then hides the popup when hideOnClick. While not showable (SetShowAble
// false) the popup is hidden and PopUp and Toggle do nothing.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class Popup : public platform::engine::Component,
              public platform::ui::IPointerClickHandler,
              public platform::ui::IPointerDownHandler {
public:
    static constexpr double FadeSeconds = 1.0;

    // --- Set in the scene
    // Seconds shown before the fade; 0 or less: never fades by itself.
    float fadeTime = 5;
    bool hideOnClick = true;

    // Raised on every tap on the popup.
    platform::engine::Event<> OnTap;

    void PopUp();
    void Close();
    void Toggle();
    void Fade();
    bool ShowAble() const { return _showAble; }
    // false also hides the popup.
    void SetShowAble(bool value);
    platform::ui::CanvasGroup& CanvasGroup();

    void OnPointerClick(platform::ui::PointerEventData& eventData) override;
    // Nothing to do; handling the press is what makes the popup receive taps.
    void OnPointerDown(platform::ui::PointerEventData&) override {}

protected:
    void OnEnable() override;

private:
    bool _showAble = true;
    platform::engine::Ref<platform::ui::CanvasGroup> _canvasGroup;
};

}  // namespace ui
