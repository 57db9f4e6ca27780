#pragma once
// BigRudevavGameIcon: a tower-shaped tile for a game with three rudevavs (namespace
// features::lobby::GameIcons). Its artwork is the game's foreground tower; once loaded, the
// background tower loads behind it and the three labels show rudevavs 0, 1 and 2. It spawns no
// overlays.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "features/lobby/gameicons/GameIcon.h"

namespace features::lobby::GameIcons {

class RudevavLabel;

class BigRudevavGameIcon : public GameIcon {
public:
    // --- Set in the template
    RudevavLabel* superLabel = nullptr;
    RudevavLabel* turboLabel = nullptr;
    RudevavLabel* megaLabel = nullptr;
    ui::RemoteImage* background = nullptr;

protected:
    std::string IconUrl() const override;
    std::vector<std::string> GetOverlaysTemplateAddresses(const core::data::Data::Game&) override {
        return {};
    }
    void OnContentLoaded() override;
};

}  // namespace features::lobby::GameIcons
