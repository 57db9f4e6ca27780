#pragma once
// GameIcon: the abstract tile of a game in the lobby lists and the search (namespace
// features::lobby::GameIcons). It holds one game and, optionally, the lobby category it is shown
// in; loads its artwork only once it is visible and active; spawns the overlays its shape asks
// for into eighteen anchor slots; and turns a tap into playing its game.
//
//   auto& tile = object.AddComponent<RectGameIcon>();     // with a DefaultButton and a
//   tile.Setup(game, &category, /*visible=*/false);       // RayCastTarget on the same object
//   tile.SetVisible(true);                                 // starts the artwork and overlays
//
// Visible. Unset until first set (reads false). Hidden: content and loader off, OnHide, no
// touches. Shown: content on, the loader on until the content has loaded, the content refitted
// (scaleToSpace: scaled to fit the tile's rect), the content load started once (or the artwork
// loaded again when the image has no URL), OnShow, touches on. Setting the same value again does
// nothing, except that a shown tile whose artwork was released (Clear) loads it again.
//
// The content load (once per tile): the artwork (IconUrl) and every overlay of
// GetOverlaysTemplateAddresses, instantiated through the skin under the background
// middle-centre slot and then moved to the slot of its order and position. An overlay
// template without a GameIconOverlayBase at its root is logged and skipped. When all are
// done the tile is loaded (unless the artwork failed), keeps the overlays in address order,
// hides the loader while visible and calls OnContentLoaded. Results after the tile's
// destruction are dropped.
//
// A tap: every overlay's OnGameIconClicked in order (all of them, also after one that
// blocks); unless one blocks the default behaviour, the game plays with the tile's category
// when MayPlay allows it (the player's level reaches its UnlockLevel and every registered play
// rule agrees, see GameIconRules.h), and nothing happens otherwise (the lock overlays give the
// feedback).
//
// Rules: main thread only. A tile is bound once; the lists make a new tile per game.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/GamesCategory.h"
#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}
namespace core::data::Data {
class Game;
}
namespace ui {
class DefaultButton;
class RayCastTarget;
class RemoteImage;
}  // namespace ui

namespace features::lobby::GameIcons {

class GameIcon : public platform::engine::Component {
public:
    using GamePtr = std::shared_ptr<core::data::Data::Game>;

    // --- Set in the template (the code reads them and never sets them)
    platform::engine::Object* loader = nullptr;
    platform::engine::Object* content = nullptr;
    ui::RemoteImage* remoteImage = nullptr;
    bool scaleToSpace = false;
    // The anchor slots by position: upper left, centre, right; middle ...; lower ...
    std::array<platform::engine::Object*, 9> foregroundSlots{};
    std::array<platform::engine::Object*, 9> backgroundSlots{};
    // The objects that hold each layer's slots. A slot the template leaves out is made in its
    // layer ("Slot" + position, a point at its anchor, among the others in position order)
    // when an overlay first needs it: a lobby of thousands of tiles shows few overlays.
    platform::engine::Object* foregroundLayer = nullptr;
    platform::engine::Object* backgroundLayer = nullptr;

    // --- Binding
    void Setup(GamePtr game, bool visible) { Setup(std::move(game), nullptr, visible); }
    void Setup(GamePtr game, const core::data::GamesCategory* category, bool visible);
    const GamePtr& Game() const { return _game; }
    const std::optional<core::data::GamesCategory>& Category() const { return _category; }
    bool IsContentLoaded() const { return _isContentLoaded; }
    bool ContentStartedLoading() const { return _contentStartedLoading; }
    const std::vector<platform::engine::Ref<GameIconOverlayBase>>& Overlays() const {
        return _overlays;
    }

    // --- Showing
    bool Visible() const { return _visible.value_or(false); }
    void SetVisible(bool visible);
    // The state only, without the setter's effects (a list parking an off-screen tile).
    void SetVisibleState(bool visible) { _visible = visible; }
    void Clear();

    // The play rule (MayPlay), then the game with the tile's category.
    void DefaultClickBehaviour();

    // The slot of an overlay's order and position (middle centre for a position outside 0..8),
    // made now when the template left it to its layer; nullptr without slot or layer.
    platform::engine::Object* SlotFor(OverlayPosition order, int position);

protected:
    // The artwork URL of this tile's shape.
    virtual std::string IconUrl() const = 0;
    // The overlay template addresses for the game; none is allowed.
    virtual std::vector<std::string> GetOverlaysTemplateAddresses(
        const core::data::Data::Game&) = 0;
    virtual void OnContentLoaded() {}
    virtual void OnGameIconClicked();
    virtual void OnGameHoldDown() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    ui::DefaultButton* Button();
    ui::RayCastTarget* RaycastCatcher();

private:
    void Fit();
    platform::engine::Task<void> LoadContent();
    platform::engine::Task<GameIconOverlayBase*> SpawnOverlay(std::string address);

    GamePtr _game;
    std::optional<core::data::GamesCategory> _category;
    std::optional<bool> _visible;
    bool _isContentLoaded = false;
    bool _contentStartedLoading = false;
    bool _destroyed = false;
    std::vector<platform::engine::Ref<GameIconOverlayBase>> _overlays;
    platform::engine::Ref<ui::DefaultButton> _button;
    platform::engine::Ref<ui::RayCastTarget> _raycastCatcher;
    platform::engine::Subscription _clicked;
    platform::engine::Subscription _holdDown;
};

}  // namespace features::lobby::GameIcons
