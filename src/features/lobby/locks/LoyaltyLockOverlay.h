#pragma once
// LoyaltyLockOverlay: the lock of a game reserved to a loyalty tier, with that tier's icon
// (namespace features::lobby). While locked it blocks the tile's play rule and a tap opens
// "lobby/scenes/LoyaltyLocked" {"game", "minLevel": the tier} past the popup queue.
//
// Locked exactly while the player's tier is below the game's UnlockGroup; the rule runs once
// at Initialize and again on every Updated of the loyalty feature. Without the feature the
// tier reads 0.
//
// Rules: main thread only. The subscription ends with the overlay.

#include <string_view>

#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
}
namespace features::progression::Loyalty {
class Feature;
}

namespace features::lobby {

class LoyaltyLockOverlay : public GameIcons::GameIconOverlayBase {
public:
    static constexpr std::string_view PopupAddress = "lobby/scenes/LoyaltyLocked";

    // --- Set in the template
    platform::engine::Object* lockContent = nullptr;
    foundation::SkinableImage* loyaltyIcon = nullptr;

    bool ContentLocked() const { return _contentLocked; }

    void Initialize(GameIcons::GameIcon& parentGameIcon) override;
    void OnGameIconClicked() override;
    void LoyaltyDataUpdated(const progression::Loyalty::Feature& loyalty);

protected:
    void OnDestroy() override;

private:
    void Apply(int tier);

    int _unlockGroup = 0;
    bool _contentLocked = false;
    platform::engine::Subscription _loyaltyUpdated;
};

}  // namespace features::lobby
