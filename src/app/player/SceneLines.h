#pragma once
// SceneLines: every scene or popup opened and closed with its address and kind, the text and
// code line of an error popup, what any other popup's labels say, and the bets of a bet-select
// popup.

#include <string>
#include <vector>

#include "app/player/BetSelectLine.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/Write.h"

namespace app {
class App;
}

namespace app::player {

using ui::player::Write;

class SceneLines {
public:
    explicit SceneLines(const Write& write) : _write(write), _betSelect(write) {}
    // Follows the scenes of a new app.
    void Attach(App& app);

private:
    void OnActivated(const std::string& address);

    Write _write;
    platform::engine::Ref<App> _app;
    std::vector<platform::engine::Subscription> _subscriptions;
    BetSelectLine _betSelect;
};

}  // namespace app::player
