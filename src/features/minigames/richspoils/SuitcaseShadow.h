#pragma once
// SuitcaseShadow: the shadow of a rack suitcase (namespace features::minigames::RichSpoils). While
// it may move and is shown, its anchored x follows the lamp: rangePosition's first value plus
// (second - first) x |1 - Lamp::CurrentTime()|, so it stands at the range's two ends at the
// swing's two ends.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"

namespace features::minigames::RichSpoils {

class SuitcaseShadow : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Vector2 rangePosition{-6, 6};

    bool CanMove = false;
    void SetVisibility(bool visible);
    // The x the lamp's position gives.
    double TargetX() const;
    void Follow();

protected:
    void Update() override { Follow(); }
};

}  // namespace features::minigames::RichSpoils
