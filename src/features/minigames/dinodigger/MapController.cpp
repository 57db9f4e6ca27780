/*
 * Turns game data into tile states, and taps and menu choices into calls on the event. Initialize
 * has to run first, because it fills the coordinate table through which UpdateView, NewGame and
 * ShowDetectors find their tiles. A tap goes through OnTapTile to the selector's menu, and the
 * choice comes back through SendGameAction. The flag _menuUsable joins digging and tapping:
 * OnTileDig clears it and the progress indicator's callback sets it again. Open tiles gather per
 * shape in _completedShapes across updates, until a new stage or a new game empties it.
 */
#include "features/minigames/dinodigger/MapController.h"

#include <stdexcept>

#include "features/minigames/dinodigger/AutoClose.h"
#include "features/minigames/dinodigger/CellSelector.h"
#include "features/minigames/dinodigger/DigProgression.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "features/minigames/dinodigger/Tile.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::minigames::DinoDigger {

namespace {

std::string Point(Coordinate at) {
    return "(" + std::to_string(at.X) + ", " + std::to_string(at.Y) + ")";
}

[[noreturn]] void Mismatch(Coordinate at) {
    throw std::out_of_range("Tile Count Mismatch: " + Point(at));
}

}  // namespace

void MapController::Initialize() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    _menuUsable = true;
    if (auto* menu = selector.Get()) {
        menu->Initialize();
        _menuAction = menu->OnGameAction.SubscribeScoped(
            [this](std::string_view action, Tile& t) { SendGameAction(action, t); });
    }
    // With -1 the first stage to arrive is not taken for a new round, since IsNewStage needs a
    // current stage of at least 0.
    _currentStage = -1;
    _players =
        std::make_unique<PlayerStorage>(playersHolder.Get() ? *playersHolder.Get() : GetObject());
    SetupTilesMatrix();
}

void MapController::SetupTilesMatrix() {
    _table.clear();
    // An empty slot is skipped but still uses up its index, so the tiles after it keep their
    // places. For k = 6 the position is (6 mod 4 + 1, 6 div 4 + 1) = (3, 2).
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        auto* tile = tiles[k].Get();
        if (!tile) {
            continue;
        }
        const Coordinate at{static_cast<int>(k % Width) + 1, static_cast<int>(k / Width) + 1};
        tile->GetObject().SetName("Tile [" + std::to_string(at.X) + "," + std::to_string(at.Y) +
                                  "]");
        _table[at] = tile;
    }
}

Tile* MapController::GetTile(Coordinate at) const {
    const auto it = _table.find(at);
    return it == _table.end() ? nullptr : it->second;
}

void MapController::OnEnable() {
    SwitchViewController::OnEnable();
    // Dropping the old subscriptions first keeps a repeated enable from handling one tap twice.
    _listening.clear();
    _listening.push_back(Tile::OnTap().SubscribeScoped([this](Tile& t) { OnTapTile(t); }));
    _listening.push_back(Tile::OnDig().SubscribeScoped([this](Tile& t) { OnTileDig(t); }));
    _listening.push_back(
        Tile::OnUncovered().SubscribeScoped([this](Tile& t) { OnTileUncovered(t); }));
}

void MapController::OnDisable() {
    _listening.clear();
    SwitchViewController::OnDisable();
}

void MapController::OnDestroy() {
    // The subscriptions capture this, so they end before the rest is torn down. The avatars may
    // hang under a separate holder and are therefore destroyed explicitly.
    _listening.clear();
    _menuAction.Reset();
    _table.clear();
    if (_players) {
        _players->Destroy();
    }
    SwitchViewController::OnDestroy();
}

void MapController::UpdateView(const GameData& data) {
    _gameData = data;
    const int stage = data.Stages ? data.Stages->Current : 0;
    // Stage 1 uses address 0. For stage 0 the cast wraps to a huge index, which the stage >= 1
    // test keeps from being used; without a usable address the previous background stays.
    const auto index = static_cast<std::size_t>(stage - 1);
    if (stage >= 1 && index < stagesAddresses.size() && !stagesAddresses[index].empty()) {
        _background = stagesAddresses[index];
    }
    // Has to be worked out before _currentStage is overwritten below. Going from 1 to 2 is a new
    // stage; from -1 to 1, or from 2 back to 1, is not. Data without stages stores 0, so a
    // following stage 1 does count as new.
    const bool newStage = IsNewStage(stage);
    if (newStage) {
        ++_newRounds;
        _completedShapes.clear();
    }
    _currentStage = stage;
    // Handled ahead of the return for missing stages, so the countdown follows data that carries
    // no map too.
    if (auto* countdown = autoClose.Get()) {
        if (data.AutoClose && data.AutoClose->Hint) {
            countdown->Play(data.AutoClose->Offset);
        } else {
            countdown->Stop();
        }
    }
    if (!data.Stages) {
        return;
    }
    for (const auto& row : data.Stages->Map) {
        for (const auto& record : row) {
            auto* tile = GetTile(record.Coordinate());
            if (!tile) {
                Mismatch(record.Coordinate());
            }
            tile->Initialize();
            // The reset comes before UpdateView so that it clears the old stage and not the record
            // being applied. The shape check comes last because it reads the tile's own data.
            if (newStage) {
                tile->ResetTile();
            }
            tile->UpdateView(record);
            UpdateCompletedShapes(*tile);
        }
    }
}

void MapController::UpdateCompletedShapes(Tile& tile) {
    const auto& record = tile.Data();
    if (!record || record->Status != TileStatus::Open || record->IsEmpty()) {
        return;
    }
    auto& set = _completedShapes[record->Shape];
    // A tile that is sent again while open is already in the set, so added is false and no second
    // mark is set. With a count of 3, the first two open tiles return here and the third goes on
    // to the marking.
    const bool added = set.insert(&tile).second;
    const int bones = record->BonesCount();
    if (!added || bones <= 1 || set.size() != static_cast<std::size_t>(bones)) {
        return;
    }
    Tile* marked = nullptr;
    // The set is ordered by pointer, not by position, so the whole set is searched. Of (2, 3), (3,
    // 3) and (4, 2) the tile at (3, 3) wins: greatest Y first, then greatest X.
    for (auto* candidate : set) {
        const auto& c = *candidate->Data();
        if (!marked || c.Y > marked->Data()->Y ||
            (c.Y == marked->Data()->Y && c.X > marked->Data()->X)) {
            marked = candidate;
        }
    }
    marked->AddValidMark();
}

void MapController::NewGame() {
    if (!_gameData) {
        return;
    }
    // Back to the starting value, so the next game's first stage does not count as a new round.
    // The player storage stays usable after Destroy and makes avatars afresh on demand.
    _currentStage = -1;
    _detectorEffects.clear();
    _completedShapes.clear();
    if (_players) {
        _players->Destroy();
    }
    if (!_gameData->Stages) {
        return;
    }
    for (const auto& row : _gameData->Stages->Map) {
        for (const auto& record : row) {
            auto* tile = GetTile(record.Coordinate());
            if (!tile) {
                Mismatch(record.Coordinate());
            }
            tile->ResetTile();
        }
    }
}

void MapController::ShowDetectors(const std::optional<DetectorData>& data) {
    if (!data || data->Tiles.empty()) {
        return;
    }
    for (const auto& record : data->Tiles) {
        // The set keeps a repeated centre single. A record off the grid is skipped here, whereas
        // UpdateView and NewGame throw for it.
        if (record.Center && GetTile(record.Coordinate())) {
            _detectorEffects.insert(record.Coordinate());
        }
        DiscoverDetectedTile(record);
    }
}

void MapController::DiscoverDetectedTile(const TileData& record) {
    if (auto* tile = GetTile(record.Coordinate())) {
        tile->DiscoverDetectedBone(record);
    }
}

void MapController::OnTapTile(Tile& tile) {
    if (!_menuUsable) {
        return;
    }
    if (auto* menu = selector.Get()) {
        menu->ShowMenu(tile);
    }
}

void MapController::SendGameAction(std::string_view action, Tile& tile) {
    auto* event = Event::Instance();
    if (!event || !tile.Data()) {
        return;
    }
    const auto& data = event->Data();
    const auto openShop = [&] {
        const bool shop = data && data->GameData;
        event->OpenShopLayer(shop ? data->GameData->Shop : std::vector<ShopData>{});
    };
    // The amounts are only read here, not reduced. A dig needs either of two sources: with
    // ShovelData at 0 and a ShovelAmount of 2 it is still sent, and only with both at 0 does the
    // shop open. Other action names do nothing.
    if (action == GameActions::Detector) {
        if (data && data->UserData && data->UserData->DetectorAmount > 0) {
            event->TriggerAction(action, *tile.Data());
            SoundController::Play(SfxList::detector01);
        } else {
            openShop();
        }
    } else if (action == GameActions::DigUp) {
        const int spin = data && data->ShovelData ? data->ShovelData->Amount : 0;
        const int bought = data && data->UserData ? data->UserData->ShovelAmount : 0;
        if (spin > 0 || bought > 0) {
            event->TriggerAction(action, *tile.Data());
        } else {
            openShop();
        }
    }
}

void MapController::OnTileDig(Tile& tile) {
    const auto& record = tile.Data();
    if (!record) {
        return;
    }
    if (record->UserId != core::network::BaseSocket::CurrentUserId()) {
        if (!_players) {
            return;
        }
        auto& player = _players->GetPlayer(record->UserId);
        player.Show(tile.position);
        // The avatar can be destroyed during the delay, for instance by NewGame, so the delayed
        // call holds a Ref and checks it instead of keeping the reference.
        const platform::engine::Ref<Player> shown(player);
        foundation::ExtensionMethods::DelayAction(
            *this,
            [shown] {
                if (auto* p = shown.Get()) {
                    p->Hide();
                }
            },
            PlayerShowSeconds);
        return;
    }
    if (!_menuUsable) {
        return;
    }
    auto* indicator = digProgression.Get();
    if (_lastDig && *_lastDig == tile.position) {
        if (indicator) {
            indicator->KillProgressAnimation();
        }
        return;
    }
    _lastDig = tile.position;
    SoundController::PlayRandomShovel();
    // Closed before Play, whose callback reopens it. Without an indicator no callback would ever
    // come, so the menu is released at once.
    _menuUsable = false;
    if (!indicator) {
        _menuUsable = true;
        return;
    }
    indicator->SetPosition(tile.position);
    const platform::engine::Ref<MapController> self(this);
    indicator->Play(digDuration, [self] {
        if (auto* map = self.Get()) {
            map->_menuUsable = true;
        }
    });
}

void MapController::OnTileUncovered(Tile& tile) {
    const auto& record = tile.Data();
    if (record && record->IsEmpty()) {
        SoundController::PlayRandomEmptyField();
    } else {
        SoundController::PlayRandomItemDinoField();
    }
}

}  // namespace features::minigames::DinoDigger
