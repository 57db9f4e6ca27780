#pragma once
// The compiled-in scenes of the first daily login bonus (namespace
// features::bonuses::DailyLoginBonus): the main layer with its seven day tiles, emitters and
// pages, the message popup and the refuse dialog.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::bonuses::DailyLoginBonus {

class MainLayer;

void RegisterDailyLoginBonusContent(std::vector<std::string> skinLabels);
// The main layer's window content under `window`, wired to `layer` (also for tests).
void BuildMainLayerLayout(platform::engine::Object& window, MainLayer& layer);

}  // namespace features::bonuses::DailyLoginBonus
