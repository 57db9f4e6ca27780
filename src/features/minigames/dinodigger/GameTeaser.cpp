/*
 * Drives the side view from the event's data. Awake prepares the sub-views and subscribes to
 * Updated, and Activate reconnects the socket; both routes lead to UpdateTeaser, which picks the
 * sub-view by status and then refreshes the x-rays and counts. The _newGame flag links separate
 * updates: a summary sets it, and the next Playing update with game data consumes it to clear the
 * old map.
 */
#include "features/minigames/dinodigger/GameTeaser.h"

#include <array>
#include <string>

#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/GameHeader.h"
#include "features/minigames/dinodigger/GameInactiveView.h"
#include "features/minigames/dinodigger/GameRewardView.h"
#include "features/minigames/dinodigger/MapController.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "ui/Jukebox.h"
#include "ui/SwitchViewManager.h"

namespace features::minigames::DinoDigger {

std::string_view ToString(GameViews view) {
    // Indexed by the enum's value, so the order must match GameViews: 3 gives "PlayingView".
    // OpenView looks the sub-view up by this text; a value outside the list gives an empty one.
    static constexpr std::array<std::string_view, 5> Names{"Unset", "InactiveView", "PendingView",
                                                           "PlayingView", "RewardView"};
    const auto index = static_cast<std::size_t>(view);
    return index < Names.size() ? Names[index] : std::string_view();
}

void GameTeaser::Awake() {
    DefaultGameTeaser::Awake();
    _currentView = GameViews::Unset;
    if (auto* box = jukebox.Get()) {
        SoundController::Initialize(*box);
    }
    if (auto* info = inactiveView.Get()) {
        info->Initialize();
    }
    if (auto* map = mapController.Get()) {
        map->Initialize();
    }
    if (auto* summary = rewardView.Get()) {
        summary->Initialize();
    }
    if (auto* event = Event::Instance()) {
        // The handler goes through a weak reference, so an update raised after the view is gone is
        // ignored.
        const platform::engine::Ref<GameTeaser> self(this);
        _updated = event->Updated.SubscribeScoped([self](Event& updated) {
            if (auto* view = self.Get()) {
                view->UpdateTeaser(updated);
            }
        });
    }
}

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    // A fresh connection's "info" answer brings the whole state.
    if (auto* event = Event::Instance()) {
        event->ConnectService();
        // Draws whatever the event already holds, without waiting for the new connection's answer.
        UpdateTeaser(*event);
    }
}

void GameTeaser::UpdateTeaser(Event& event) {
    const auto& data = event.Data();
    if (!data) {
        return;
    }
    if (auto* header = gameHeader.Get()) {
        header->SetVisible(data->Status == GameStatus::Playing);
    }
    switch (data->Status) {
        case GameStatus::Inactive:
            OpenView(GameViews::InactiveView);
            break;
        case GameStatus::Pending:
            OpenView(GameViews::PendingView);
            break;
        case GameStatus::Playing:
            // Playing without game data keeps the current sub-view, though the header is already
            // visible; the map opens with the first update that has the data.
            if (data->GameData) {
                UpdateGamePlay(*data->GameData);
            }
            break;
        case GameStatus::GameQuit:
        case GameStatus::RewardOpen:
            UpdateLastGameData(data->LastGameData);
            break;
        // The summary stays open after collecting, until another status opens a different
        // sub-view.
        case GameStatus::RewardCollected:
            break;
    }
    // The update above may have emptied the x-ray list of a new game.
    const auto& current = event.Data();
    if (!current) {
        return;
    }
    if (auto* map = mapController.Get()) {
        map->ShowDetectors(current->DetectorData);
    }
    if (auto* header = gameHeader.Get()) {
        header->UpdateView(current->ShovelData);
    }
    UpdateUserData(current->UserData);
}

void GameTeaser::OpenView(GameViews view) {
    // Updates repeat the same status many times; this return keeps them from activating the
    // sub-view again.
    if (view == _currentView) {
        return;
    }
    // Only this change plays the intro. A view opened in the middle of a game goes from Unset to
    // PlayingView in silence.
    if (_currentView == GameViews::PendingView && view == GameViews::PlayingView) {
        SoundController::Play(SfxList::intro);
    }
    _currentView = view;
    if (auto* manager = switchViewManager.Get()) {
        manager->ActivateViewByName(std::string(ToString(view)));
    }
}

void GameTeaser::UpdateGamePlay(const GameData& data) {
    OpenView(GameViews::PlayingView);
    auto* map = mapController.Get();
    if (_newGame) {
        // Cleared at once, so the following updates of the same game keep their dug map and
        // x-rayed tiles.
        _newGame = false;
        if (auto* event = Event::Instance();
            event && event->Data() && event->Data()->DetectorData) {
            // Empties the list inside the event's own data, so the ShowDetectors call later in
            // UpdateTeaser does not draw the last game's tiles on the new map.
            event->Data()->DetectorData->Tiles.clear();
        }
        if (map) {
            map->NewGame();
        }
    }
    // Has to follow NewGame, which would otherwise clear what was just drawn.
    if (map) {
        map->UpdateView(data);
    }
}

void GameTeaser::UpdateLastGameData(const std::optional<LastGameData>& lastGame) {
    if (!lastGame) {
        return;
    }
    // Set again by each summary update. Without a last game the method returns earlier, leaving
    // both the flag and the sub-view as they were.
    _newGame = true;
    if (auto* summary = rewardView.Get()) {
        summary->UpdateView(*lastGame);
    }
    OpenView(GameViews::RewardView);
}

void GameTeaser::UpdateUserData(const std::optional<UserData>& data) {
    if (auto* header = gameHeader.Get(); header && data) {
        header->UpdateView(data);
    }
}

void GameTeaser::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoLayer();
    }
}

void GameTeaser::OnTapShop() {
    auto* event = Event::Instance();
    if (!event || !event->Data() || !event->Data()->GameData) {
        return;
    }
    // A copy: opening the popup may replace the game data.
    const auto offers = event->Data()->GameData->Shop;
    if (!offers.empty()) {
        event->OpenShopLayer(offers);
    }
}

void GameTeaser::OnDestroy() {
    if (auto* event = Event::Instance()) {
        if (auto* service = event->Service()) {
            // Empties the service's callbacks for all subscribers, not just for this view, whose
            // own subscription is to Updated and is dropped below.
            service->Reset();
        }
    }
    _updated = {};
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::minigames::DinoDigger
