/*
 * Turns the service's players into figures and redraws the whole race once per frame. Initialize
 * empties the track, hooks into the service and spawns the players it already knows; later ones
 * come through the same OnSpawnPlayer. From then on Update runs OnGameUpdate, which sorts the
 * shared racer list, moves the figures and feeds the user's displays before it raises RaceUpdate.
 * The list holds raw pointers, so ClearRace destroys the figures and empties the list together.
 */
#include "features/competitions/slotrace/RaceTrack.h"

#include <algorithm>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "features/competitions/slotrace/Place.h"
#include "features/competitions/slotrace/Racer.h"
#include "features/competitions/slotrace/Round.h"
#include "features/competitions/slotrace/SlotRaceEvent.h"
#include "foundation/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"

namespace features::competitions::SlotRace {

namespace {

using foundation::Log;

void SetActive(const platform::engine::Ref<platform::engine::Object>& object, bool active) {
    if (auto* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace

bool RaceTrack::InLowerLane(double progress) {
    return std::any_of(LowerLaneWindows.begin(), LowerLaneWindows.end(), [progress](auto window) {
        return progress >= window.first && progress <= window.second;
    });
}

int RaceTrack::CompareProgress(const Racer& a, const Racer& b) {
    if (a.Progress() > b.Progress()) {
        return -1;
    }
    return a.Progress() < b.Progress() ? 1 : 0;
}

// Built on first use and then kept, so points changed later have no effect. The racers hold its
// address, which stays the same because the optional is not filled again.
const platform::tween::TweenPath& RaceTrack::Path() {
    if (!_path) {
        auto points = pathPoints;
        if (!points.empty()) {
            points.push_back(points.front());
        }
        _path.emplace(std::move(points), platform::tween::PathType::CatmullRom);
    }
    return *_path;
}

void RaceTrack::Initialize(Competition2Shared::Service& service) {
    ClearRace();
    _service = &service;
    const platform::engine::Ref<RaceTrack> self(this);
    service.NewPlayerAdded = [self](const Competition2Shared::PlayerPtr& player) {
        if (auto* track = self.Get()) {
            track->OnSpawnPlayer(player);
        }
    };
    for (const auto& player : service.Players()) {
        OnSpawnPlayer(player);
    }
}

// There is no check for duplicates: a player passed in twice gets two figures, so Initialize has
// to clear first.
void RaceTrack::OnSpawnPlayer(const Competition2Shared::PlayerPtr& player) {
    auto* lane = upperLane.Get();
    if (GetObject().IsDestroying() || !player || !lane) {
        return;
    }
    const bool isUser = player->IsUser();
    const auto& prefab = isUser ? racerActivePrefab : racerDefaultPrefab;
    if (!prefab) {
        return;
    }
    auto& object = platform::engine::Instantiate(prefab, "Racer", lane);
    auto* racer = object.GetComponent<Racer>();
    if (!racer) {
        return;
    }
    racer->Initialize(player, &Path());
    _racers.push_back(racer);
    Log::Print("new racer added:" + player->UserId, Event::LogTag);
    if (isUser) {
        _userRacer = racer;
        SetActive(leaderBoardButton, true);
    }
    // The avatar may arrive after ClearRace, so the callback holds Refs and its own copy of the id
    // instead of raw pointers.
    const platform::engine::Ref<RaceTrack> self(this);
    const platform::engine::Ref<Racer> figure(racer);
    const std::string id = player->UserId;
    core::data::AvatarDataCache::Load(
        {id}, [self, figure, id](const core::data::AvatarDataCache::AvatarMap& avatars) {
            auto* live = figure.Get();
            if (!self.Get() || !live) {
                return;
            }
            const auto found = avatars.find(id);
            if (found == avatars.end() || !found->second) {
                Log::Error("Avatar for " + id + " couldn't be loaded! (Slot Race)", Event::LogTag);
                return;
            }
            live->SetAvatarData(found->second);
        });
}

void RaceTrack::ClearRace() {
    for (auto* racer : _racers) {
        platform::engine::Object::Destroy(racer->GetObject());
    }
    _racers.clear();
    SetActive(leaderBoardButton, false);
    if (auto* place = placeDisplay.Get()) {
        place->Reset();
    }
    if (auto* lap = lapDisplay.Get()) {
        lap->Reset();
    }
    _userRacer = nullptr;
    OnGameUpdate(0);
}

void RaceTrack::OnGameUpdate(double deltaSeconds) {
    if (_racers.empty()) {
        return;
    }
    // Comparing with < 0 gives std::sort the strict ordering it needs. Progress 0.4, 0.7 and 0.1
    // become places 2, 1 and 3.
    std::sort(_racers.begin(), _racers.end(),
              [](const Racer* a, const Racer* b) { return CompareProgress(*a, *b) < 0; });
    int place = 1;
    for (auto* racer : _racers) {
        racer->SetPlace(place++);
        racer->Move(deltaSeconds);
        auto* lane = InLowerLane(racer->Progress()) ? lowerLane.Get() : upperLane.Get();
        if (lane) {
            racer->SetLane(*lane);
        }
    }
    if (auto* user = _userRacer.Get()) {
        if (auto* display = placeDisplay.Get(); display && user->Progress() > 0) {
            display->SetPlace(user->Place());
        }
        if (auto* lap = lapDisplay.Get()) {
            lap->ShowRound(user->RoundIndex() + 1);
        }
    }
    RaceUpdate.Raise(_racers);
}

void RaceTrack::Update() {
    OnGameUpdate(platform::engine::Time::DeltaTime());
}

void RaceTrack::OnDestroy() {
    auto* event = Event::Instance();
    // The stored service may be gone by now, so its address is compared with the event's current
    // one before it is used.
    if (_service && event && event->Service() == _service) {
        _service->NewPlayerAdded = {};
    }
}

}  // namespace features::competitions::SlotRace
