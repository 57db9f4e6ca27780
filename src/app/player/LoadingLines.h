#pragma once
// LoadingLines: the loading bar's progress and status text, once per change, and the start-up
// screen appearing and going.

#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace core::scenes {
class LoadingProgress;
}

namespace app {
class App;
}

namespace app::player {

using ui::player::LastLine;
using ui::player::PlayerLine;

class LoadingLines : public PlayerLine {
public:
    using PlayerLine::PlayerLine;
    // Follows the bar of a new app (after a reload the bar starts again).
    void Attach(App& app);
    void Update();

private:
    void OnProgress(const core::scenes::LoadingProgress& progress);

    std::vector<platform::engine::Subscription> _subscriptions;
    bool _loadingShown = false;
    LastLine _lastProgress;
};

}  // namespace app::player
