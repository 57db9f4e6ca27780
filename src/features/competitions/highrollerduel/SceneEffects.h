#pragma once
// The exit of the duel's result popups (namespace features::competitions::HighrollerDuel): the
// popup drops to y -650 and narrows to a third, each over 0.65 s with back-in easing after
// `delay`, and fades to 0.15 over 0.65 s after `fadeDelay`; onFaded runs when the fade ends.
// Also the one sound of a scene's jukebox, played when the jukebox has that track.

#include <functional>
#include <string_view>

namespace platform::ui {
class CanvasGroup;
}
namespace ui {
class Jukebox;
}

namespace features::competitions::HighrollerDuel {

void PlayPopupExit(platform::ui::CanvasGroup& popup, double delay, double fadeDelay,
                   std::function<void()> onFaded);
void PlaySound(ui::Jukebox* jukebox, std::string_view track);

}  // namespace features::competitions::HighrollerDuel
