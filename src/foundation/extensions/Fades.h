#pragma once
// Fade and colour helpers (namespace foundation::ExtensionMethods): fading a canvas group
// out and deactivating its object, and the alpha of a graphic's colour.
//
//   ExtensionMethods::FadeAndDeactivate(toastGroup, 0.3, 2.0);   // shown 2 s, then fades
//   ExtensionMethods::SetAlpha(icon, 0.5);
//
// FadeAndDeactivate. When a tween already targets the group, the first one found is
// restarted (its delay included) and nothing else happens, so calling it again while a fade
// runs starts that fade over instead of adding a second one. Otherwise the group's alpha is
// remembered, a tween (target: the group) takes it to 0 over duration after delay, and at
// the end the object is deactivated and the remembered alpha put back, ready for the next
// time it is shown.
//
// Rules: main thread only. Without a running loop no tween is made (the tween library logs a
// warning) and the group stays as it is.

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace foundation::ExtensionMethods {

void FadeAndDeactivate(platform::ui::CanvasGroup& canvasGroup, double duration, double delay = 0);

// The alpha of the graphic's colour.
double GetAlpha(const platform::ui::Graphic& graphic);
// The graphic's colour with its alpha replaced; red, green and blue are kept.
void SetAlpha(platform::ui::Graphic& graphic, double newAlpha);

}  // namespace foundation::ExtensionMethods
