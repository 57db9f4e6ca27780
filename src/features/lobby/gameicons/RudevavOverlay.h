#pragma once
// The rudevav overlays of a game tile (namespace features::lobby::GameIcons).
//
// RudevavOverlay shows the first rudevav of the tile's game in its label. PartnerRudevavOverlay
// (a partner publisher's rudevav tile) also steps through its decoration frames, one shown at a
// time, every 0.5 seconds from each time it is enabled (the first step after 0.5 seconds).
//
// Rules: main thread only.

#include <vector>

#include "features/lobby/gameicons/GameIconOverlayBase.h"

namespace platform::engine {
class Object;
}

namespace features::lobby::GameIcons {

class RudevavLabel;

class RudevavOverlay : public GameIconOverlayBase {
public:
    // --- Set in the template
    RudevavLabel* label = nullptr;

    void Initialize(GameIcon& parentGameIcon) override;
};

class PartnerRudevavOverlay : public RudevavOverlay {
public:
    static constexpr double StepSeconds = 0.5;

    // --- Set in the template
    std::vector<platform::engine::Object*> bows;

    int Step() const { return _step; }

protected:
    void OnEnable() override;

private:
    void ShowNextFrame();

    int _step = 0;
};

}  // namespace features::lobby::GameIcons
