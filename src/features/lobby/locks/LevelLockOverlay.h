#pragma once
// LevelLockOverlay: the padlock of a game above the player's level, with the level that
// unlocks it (namespace features::lobby). While locked it blocks the tile's play rule and a tap
// opens "lobby/scenes/LevelLocked" {"game", "minLevel"} past the popup queue.
//
// Locked exactly while the player's level is below the game's UnlockLevel; the rule runs once
// at Initialize and again on every Updated of the player data, so a level-up unlocks the tile
// without a rebuild of the list. Without a running data manager the level is the feature
// framework's.
//
// Rules: main thread only. The subscription ends with the overlay.

#include <string_view>

#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace core::data::Data {
class UserData;
}

namespace features::lobby {

class LevelLockOverlay : public GameIcons::GameIconOverlayBase {
public:
    static constexpr std::string_view PopupAddress = "lobby/scenes/LevelLocked";

    // --- Set in the template
    platform::engine::Object* lockContent = nullptr;
    foundation::SkinableText* levelLock = nullptr;

    bool ContentLocked() const { return _contentLocked; }

    void Initialize(GameIcons::GameIcon& parentGameIcon) override;
    void OnGameIconClicked() override;
    void UserUpdated(const core::data::Data::UserData& user);

protected:
    void OnDestroy() override;

private:
    void Apply(int playerLevel);

    int _unlockLevel = 0;
    bool _contentLocked = false;
    platform::engine::Subscription _userUpdated;
};

}  // namespace features::lobby
