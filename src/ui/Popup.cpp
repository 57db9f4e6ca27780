/*
 * Shows and hides its object by switching it active or inactive. Enabling the object starts the
 * timed fade, so PopUp() and Toggle() need not call Fade() themselves.
 */
#include "ui/Popup.h"

#include <algorithm>

#include "foundation/extensions/Fades.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"

namespace ui {

void Popup::OnEnable() {
    if (fadeTime > 0) {
        Fade();
    }
}

void Popup::PopUp() {
    if (_showAble) {
        GetObject().SetActive(true);
    }
}

void Popup::Close() {
    GetObject().SetActive(false);
}

void Popup::Toggle() {
    if (_showAble) {
        GetObject().SetActive(!GetObject().ActiveSelf());
    }
}

void Popup::Fade() {
    // A negative fadeTime is raised to 0, so with -2 the fade begins without delay.
    foundation::ExtensionMethods::FadeAndDeactivate(CanvasGroup(), FadeSeconds,
                                                    std::max(0.0, static_cast<double>(fadeTime)));
}

void Popup::SetShowAble(bool value) {
    _showAble = value;
    // Setting true only lifts the block; the popup stays hidden until PopUp() or Toggle().
    if (!value) {
        Close();
    }
}

platform::ui::CanvasGroup& Popup::CanvasGroup() {
    if (auto* group = _canvasGroup.Get()) {
        return *group;
    }
    auto* group = GetObject().GetComponent<platform::ui::CanvasGroup>();
    if (!group) {
        group = &GetObject().AddComponent<platform::ui::CanvasGroup>();
    }
    _canvasGroup = group;
    return *group;
}

void Popup::OnPointerClick(platform::ui::PointerEventData&) {
    // Handlers run while the popup is still active, and hideOnClick is read after them, so a
    // handler can change it for this tap.
    OnTap.Raise();
    if (hideOnClick) {
        Close();
    }
}

}  // namespace ui
