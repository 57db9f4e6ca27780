#pragma once
// SlotLoyaltyLockedScene: the popup "lobby/scenes/LoyaltyLocked" that explains a loyalty lock
// (namespace features::lobby): statusNeeded gets the replacement "status" = the localised name
// of tier minLevel and loyaltyIcon the tier's icon (see LockedGameScene for the parameters).
//
// Rules: main thread only.

#include "features/lobby/locks/LockedGameScene.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class LocalizedText;
}

namespace features::lobby {

class SlotLoyaltyLockedScene : public LockedGameScene {
public:
    // --- Set in the scene
    ui::LocalizedText* statusNeeded = nullptr;
    foundation::SkinableImage* loyaltyIcon = nullptr;

protected:
    void ShowLock(int minLevel) override;
};

}  // namespace features::lobby
