#pragma once
// GameIconOverlayBase: the root component of an overlay that a game tile spawns into one of its
// eighteen anchor slots: lock badges, rudevav labels, perk frames, publisher logos (namespace
// features::lobby::GameIcons).
//
//   class LevelLockOverlay : public GameIconOverlayBase {
//   public:
//       void Initialize(GameIcon& tile) override { ShowLock(tile.Game()->UnlockLevel()); }
//       void OnGameIconClicked() override { OpenLockedPopup(); }
//   };
//
// The template sets order (foreground or background layer), position (the nine-way anchor:
// 0 upper left ... 4 middle centre ... 8 lower right) and whether a tap on the tile still runs
// its default play rule. The tile sets GameIcon before calling Initialize (InitializeInternal).
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::lobby::GameIcons {

class GameIcon;

enum class OverlayPosition { Foreground = 0, Background = 1 };

class GameIconOverlayBase : public platform::engine::Component {
public:
    // --- Set in the template
    bool blocksDefaultClickBehaviour = false;
    OverlayPosition order = OverlayPosition::Foreground;
    // The engine's nine-way text anchor, 0 to 8; any other value counts as 4.
    int position = 4;

    bool BlocksDefaultClickBehaviour() const { return blocksDefaultClickBehaviour; }
    void SetBlocksDefaultClickBehaviour(bool value) { blocksDefaultClickBehaviour = value; }
    OverlayPosition Order() const { return order; }
    int Position() const { return position; }
    // The tile that owns the overlay; null until it is initialised or once the tile is gone.
    GameIcon* OwningGameIcon() const { return _gameIcon.Get(); }

    virtual void Initialize(GameIcon& parentGameIcon) = 0;
    // A tap on the tile, before its default behaviour.
    virtual void OnGameIconClicked() {}
    // Sets the tile, then Initialize.
    void InitializeInternal(GameIcon& parentGameIcon);

private:
    platform::engine::Ref<GameIcon> _gameIcon;
};

// A passive decoration.
class GameIconOverlay : public GameIconOverlayBase {
public:
    void Initialize(GameIcon&) override {}
};

}  // namespace features::lobby::GameIcons
