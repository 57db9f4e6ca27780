/*
 * Polls the first enabled top bar and writes its summary when it differs from the last one.
 */
#include "app/player/TopBarLine.h"

#include "ui/TopBar.h"

namespace app::player {

void TopBarLine::Update() {
    const auto bars = ui::TopBar::Enabled();
    if (!bars.empty() && _lastBar.Changed(bars.front()->Summary())) {
        WriteLine("Top bar: " + _lastBar.Last());
    }
}

}  // namespace app::player
