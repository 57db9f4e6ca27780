#pragma once
// ToastLine: "Toast: <texts>", the text of every toast once its view has it.

#include <utility>

#include "platform/engine/Ref.h"
#include "ui/player/PlayerLine.h"

namespace core::scenes {
class DefaultNotificationPrefab;
}

namespace app::player {

using ui::player::PlayerLine;

class ToastLine : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // The toast view is made after its popup opened, so its text is looked for every frame.
    void Update();

private:
    // The toast view written last (each showing of a toast has a view of its own).
    platform::engine::Ref<core::scenes::DefaultNotificationPrefab> _lastView;
};

}  // namespace app::player
