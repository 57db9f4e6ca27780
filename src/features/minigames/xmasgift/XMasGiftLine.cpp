/*
 * Polls for the running popup and writes a line when its game's text changes.
 */
#include "features/minigames/xmasgift/XMasGiftLine.h"

#include <string>
#include <vector>

#include "core/data/Game.h"
#include "features/minigames/xmasgift/XMasGiftEvent.h"
#include "features/minigames/xmasgift/XmasGift2022Scene.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::XMasGift {

void XMasGiftLine::Update() {
    auto* scene = ui::player::RunningScene(Event::PopupAddress);
    const auto popups =
        scene ? scene->FindComponents<XmasGift2022Scene>(true) : std::vector<XmasGift2022Scene*>{};
    // The empty test must come first, since front() on an empty vector is undefined. A popup whose
    // Initialize found no valid game counts as no popup.
    if (popups.empty() || !popups.front()->Game()) {
        _last.Clear();
        return;
    }
    if (_last.Changed("Xmas gift: " + popups.front()->Game()->Name())) {
        WriteLine(_last.Last());
    }
}

}  // namespace features::minigames::XMasGift
