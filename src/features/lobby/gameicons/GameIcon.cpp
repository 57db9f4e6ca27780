/*
 * Takes a game tile from binding to tap. Setup stores the game, then SetVisible or OnEnable starts
 * LoadContent once the tile is both visible and active, and a flag lets that load through a single
 * time. LoadContent waits for the artwork and for the SpawnOverlay tasks, which place their
 * instances through SlotFor, and keeps the resulting overlays. OnGameIconClicked later walks that
 * list before it decides on DefaultClickBehaviour. Both coroutines check the tile again after
 * waiting, because it may be destroyed in the meantime.
 */
#include "features/lobby/gameicons/GameIcon.h"

#include <utility>

#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRules.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GameIcons {

using platform::engine::Object;

namespace {

constexpr std::string_view LogTag = foundation::LogChannel::Lobby;

}  // namespace

// The tile is stored first, so an overlay's Initialize can already rely on OwningGameIcon.
void GameIconOverlayBase::InitializeInternal(GameIcon& parentGameIcon) {
    _gameIcon = &parentGameIcon;
    Initialize(parentGameIcon);
}

// Looked up on first use and kept; while nothing is found, each call searches again.
ui::DefaultButton* GameIcon::Button() {
    if (!_button) {
        _button = GetObject().GetComponent<ui::DefaultButton>();
    }
    return _button.Get();
}

ui::RayCastTarget* GameIcon::RaycastCatcher() {
    if (!_raycastCatcher) {
        _raycastCatcher = GetObject().GetComponent<ui::RayCastTarget>();
    }
    return _raycastCatcher.Get();
}

// Without a button on the tile's object there is nothing to subscribe to, and taps and holds never
// reach the tile.
void GameIcon::Awake() {
    if (auto* button = Button()) {
        _clicked = button->Clicked.SubscribeScoped([this] { OnGameIconClicked(); });
        _holdDown = button->HoldDown.SubscribeScoped([this] { OnGameHoldDown(); });
    }
}

// LoadContent refuses an inactive tile without marking it as started, so a tile that was made
// visible while inactive gets its load here.
void GameIcon::OnEnable() {
    if (Visible() && !_isContentLoaded) {
        LoadContent().Forget(LogTag);
    }
}

void GameIcon::OnDestroy() {
    Clear();
    _clicked.Reset();
    _holdDown.Reset();
    // Read by the coroutines after their waits, for a reference that still resolves although this
    // method has run.
    _destroyed = true;
}

void GameIcon::OnRectTransformDimensionsChange() {
    if (Visible()) {
        Fit();
    }
}

void GameIcon::Setup(GamePtr game, const core::data::GamesCategory* category, bool visible) {
    if (!game) {
        foundation::Log::Error("A GameIcons game can't be reset!", LogTag);
        return;
    }
    if (_game) {
        foundation::Log::Error("Replacing a Game on an GameIcon, is not supported!", LogTag);
        return;
    }
    GetObject().SetName(game->Slug());
    _game = std::move(game);
    if (category) {
        _category = *category;
    }
    SetVisible(visible);
    // Needed when SetVisibleState had already recorded the same value: SetVisible then returns
    // early and starts nothing. If it did start the load, the flag in LoadContent makes this call
    // return at once.
    if (Visible()) {
        LoadContent().Forget(LogTag);
    }
}

void GameIcon::SetVisible(bool visible) {
    // An unset state matches neither value, so the first call applies its effects even for false.
    if (_visible && *_visible == visible) {
        // A list releases the pictures of the tiles it does not show without hiding them.
        if (visible && _isContentLoaded && remoteImage && remoteImage->Url().empty() &&
            GetObject().ActiveInHierarchy()) {
            remoteImage->LoadUrl(IconUrl()).Forget(LogTag);
        }
        return;
    }
    _visible = visible;
    if (!visible) {
        if (content) {
            content->SetActive(false);
        }
        if (loader) {
            loader->SetActive(false);
        }
        OnHide();
    } else {
        if (content) {
            content->SetActive(true);
        }
        // A loaded tile shown again keeps its artwork uncovered.
        if (loader) {
            loader->SetActive(!_isContentLoaded);
        }
        Fit();
        // The started flag is tested as well, so a tile hidden and shown again during its load
        // does not begin a second one.
        if (!_isContentLoaded && !_contentStartedLoading) {
            LoadContent().Forget(LogTag);
        } else if (remoteImage && remoteImage->Url().empty()) {
            remoteImage->LoadUrl(IconUrl()).Forget(LogTag);
        }
        OnShow();
    }
    if (auto* catcher = RaycastCatcher()) {
        catcher->SetRaycastTarget(visible);
    }
}

void GameIcon::Clear() {
    if (remoteImage) {
        remoteImage->Clear();
    }
}

void GameIcon::Fit() {
    if (!scaleToSpace || !content) {
        return;
    }
    const auto tile = platform::ui::EnsureRect(GetObject()).GetRect();
    const auto inner = platform::ui::EnsureRect(*content).GetRect();
    // These sizes are divisors below; a tile that has no layout yet keeps its scale until its
    // dimensions change.
    if (tile.height <= 0 || inner.width <= 0 || inner.height <= 0) {
        return;
    }
    // The tighter side decides, so the content fits whole and keeps its proportions. A 300 by 100
    // tile with 200 by 200 content compares 3 with 1, takes the height and scales by 100 / 200 =
    // 0.5.
    const double scale = tile.width / tile.height < inner.width / inner.height
                             ? tile.width / inner.width
                             : tile.height / inner.height;
    content->GetTransform().SetLocalScale({scale, scale, scale});
}

Object* GameIcon::SlotFor(OverlayPosition order, int position) {
    const bool background = order == OverlayPosition::Background;
    auto& slots = background ? backgroundSlots : foregroundSlots;
    Object* layer = background ? backgroundLayer : foregroundLayer;
    const std::size_t index =
        position >= 0 && position <= 8 ? static_cast<std::size_t>(position) : 4;
    if (slots[index] || !layer) {
        return slots[index];
    }
    static constexpr platform::engine::Vector2 Anchors[] = {
        {0, 1}, {0.5, 1}, {1, 1}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 0}, {0.5, 0}, {1, 0}};
    Object& slot = Object::Create("Slot" + std::to_string(index), layer);
    auto& rect = platform::ui::EnsureRect(slot);
    rect.SetAnchors(Anchors[index], Anchors[index]);
    rect.SetSizeDelta({0, 0});
    // Drawn in position order, as a template with all nine would draw them.
    std::size_t before = 0;
    // Counts only lower slots that sit directly in this layer. With slots 1 and 4 present, a new
    // slot 7 gets sibling index 2.
    for (std::size_t i = 0; i < index; ++i) {
        before += slots[i] && slots[i]->Parent() == layer ? 1 : 0;
    }
    slot.SetSiblingIndex(before);
    slots[index] = &slot;
    return &slot;
}

platform::engine::Task<void> GameIcon::LoadContent() {
    if (_contentStartedLoading || !_game || !IsActiveAndEnabled()) {
        co_return;
    }
    // Set before the first wait, so that a call arriving while the artwork loads returns at the
    // guard above.
    _contentStartedLoading = true;
    const platform::engine::Ref<GameIcon> self(this);
    const GamePtr game = _game;
    auto image =
        remoteImage ? remoteImage->LoadUrl(IconUrl()) : platform::engine::Task<void>::Completed();
    std::vector<platform::engine::Task<GameIconOverlayBase*>> spawns;
    for (auto& address : GetOverlaysTemplateAddresses(*game)) {
        spawns.push_back(SpawnOverlay(std::move(address)));
    }
    co_await image;
    auto overlays = co_await platform::engine::WhenAll(std::move(spawns));
    // No member may be touched between the waits and this check, as the tile can be gone by now.
    if (!self || self->_destroyed) {
        co_return;
    }
    for (auto* overlay : overlays) {
        if (overlay) {
            _overlays.emplace_back(overlay);
        }
    }
    // A failed artwork leaves the tile unloaded; showing it again retries the artwork.
    if (remoteImage && !remoteImage->IsLoaded()) {
        co_return;
    }
    _isContentLoaded = true;
    if (Visible()) {
        if (loader) {
            loader->SetActive(false);
        }
        // The layout may have sized the tile while the artwork loaded.
        Fit();
    }
    OnContentLoaded();
}

platform::engine::Task<GameIconOverlayBase*> GameIcon::SpawnOverlay(std::string address) {
    const platform::engine::Ref<GameIcon> self(this);
    // The overlay's order and position are known only once its template is instantiated, so it
    // starts in the background centre, or on the tile itself when that slot cannot be had.
    Object* parent = SlotFor(OverlayPosition::Background, 4);
    const platform::engine::Ref<Object> place(parent ? parent : &GetObject());
    Object* instance = co_await foundation::AssetManager::InstantiateSkinnedAssetAsync(
        address, place.Get(), &GetObject());
    if (!instance || !self || !place || self->_destroyed) {
        co_return nullptr;
    }
    auto* overlay = instance->GetComponent<GameIconOverlayBase>();
    if (!overlay) {
        foundation::Log::Error("Your GameIconOverlay '" + address +
                                   "' doesn't have a GameIconOverlay on its root GameObject, "
                                   "skipping!",
                               LogTag);
        Object::Destroy(*instance);
        co_return nullptr;
    }
    if (Object* slot = self->SlotFor(overlay->Order(), overlay->Position())) {
        instance->SetParent(slot, false);
    }
    // Runs after the move, so Initialize sees the overlay in its final slot.
    overlay->InitializeInternal(*self);
    co_return overlay;
}

void GameIcon::OnGameIconClicked() {
    bool blocked = false;
    // Walks a copy, so a handler that leads to a change of the list cannot invalidate the loop;
    // overlays destroyed since loading resolve to null and are skipped.
    for (const auto& ref : std::vector(_overlays)) {
        if (auto* overlay = ref.Get()) {
            overlay->OnGameIconClicked();
            // Asked after the handler, which may still change the answer through
            // SetBlocksDefaultClickBehaviour.
            blocked = blocked || overlay->BlocksDefaultClickBehaviour();
        }
    }
    if (!blocked) {
        DefaultClickBehaviour();
    }
}

void GameIcon::DefaultClickBehaviour() {
    if (!_game || !MayPlay(*_game)) {
        return;
    }
    // Points at the tile's own copy of the category, or is null when Setup received none.
    _game->Play(_category ? &*_category : nullptr);
}

}  // namespace features::lobby::GameIcons
