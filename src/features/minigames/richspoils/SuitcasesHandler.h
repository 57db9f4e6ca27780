#pragma once
// SuitcasesHandler: the rack of the game teaser (namespace features::minigames::RichSpoils): one
// suitcase stands for each one collected; a newly collected one falls in with a toast of the
// count and the suitcases still to collect. A position beyond the rack shows nothing (the rack
// may hold fewer places than Max).
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace features::minigames::RichSpoils {

class Suitcase;

class SuitcasesHandler : public platform::engine::Component {
public:
    // --- Set in the template
    double startYPos = 220;
    double fallingSpeed = 0.5;
    platform::tween::Ease fallingEase = platform::tween::Ease::OutBounce;
    std::vector<platform::engine::Ref<Suitcase>> suitcases;

    void Initialize();
    void Restart();
    void Show(int position, bool falls);
    void SetVisibility(bool visible);
    // Toasts asked for so far.
    int Toasts() const { return _toasts; }

private:
    int _toasts = 0;
};

}  // namespace features::minigames::RichSpoils
