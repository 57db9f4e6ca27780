/*
 * Runs the race from two inputs: service callbacks, which add horses and store the step list, and
 * the frame update, which ranks, moves and then settles step rewards. The callbacks only change
 * state that the next frame reads, so a new list takes effect on the next walk. Horses and rewards
 * are kept as plain pointers beside the objects in the lane, so ClearRace has to empty the lists
 * together with destroying the objects. Without a user's horse the others still move, but no
 * reward is collected and no finish is raised.
 */
#include "features/competitions/derby/RaceTrack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/data/AvatarDataCache.h"
#include "features/competitions/derby/AdditionalReward.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/Place.h"
#include "features/competitions/derby/Racer.h"
#include "foundation/Log.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/Text.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace features::competitions::Derby {

namespace {

using foundation::Log;

// The order here is the order of assignment. Blue is left out because it belongs to the user and
// serves as the fallback.
constexpr std::array<RaceColor, 3> CompetitorColors{RaceColor::Yellow, RaceColor::Purple,
                                                    RaceColor::Pink};

void Punch(platform::engine::Transform& transform, double seconds) {
    platform::tween::PunchScale(transform, {1.05, 1.05, 1.05}, seconds, 0, 1);
}

}  // namespace

// Built on first use and kept, so later changes to pathPoints have no effect. Horses hold its
// address, so it must not be emplaced again while any of them lives.
const platform::tween::TweenPath& RaceTrack::Path() {
    if (!_path) {
        _path.emplace(pathPoints, platform::tween::PathType::CatmullRom);
    }
    return *_path;
}

void RaceTrack::Initialize(Competition2Shared::Service& service) {
    // Clearing comes first because the loop below spawns a horse for every player the service
    // already has; a second Initialize would otherwise double the field.
    ClearRace();
    _service = &service;
    // The callbacks hold a Ref and test it on each call, since the service can outlive the track.
    const platform::engine::Ref<RaceTrack> self(this);
    service.NewPlayerAdded = [self](const Competition2Shared::PlayerPtr& player) {
        if (auto* track = self.Get()) {
            track->OnSpawnPlayer(player);
        }
    };
    service.AdditionalRewardsUpdated = [self](const Competition2Shared::StepRewards& rewards) {
        if (auto* track = self.Get()) {
            track->OnRewardsUpdated(rewards);
        }
    };
    for (const auto& player : service.Players()) {
        OnSpawnPlayer(player);
    }
}

const platform::engine::TemplateBuilder& RaceTrack::TemplateOf(RaceColor color, bool user) const {
    switch (color) {
        case RaceColor::Yellow:
            return racerYellowDefaultPrefab;
        case RaceColor::Purple:
            return racerPurpleDefaultPrefab;
        case RaceColor::Pink:
            return racerPinkDefaultPrefab;
        case RaceColor::Blue:
            break;
    }
    return user ? racerBlueActivePrefab : racerBlueDefaultPrefab;
}

// Adds one horse for a reported player. It does not look for an existing horse with the same id,
// so a caller must report each player once per race.
void RaceTrack::OnSpawnPlayer(const Competition2Shared::PlayerPtr& player) {
    auto* parent = lane.Get();
    if (GetObject().IsDestroying() || !player || !parent) {
        return;
    }
    const bool isUser = player->IsUser();
    RaceColor color = RaceColor::Blue;
    if (!isUser) {
        // Takes the first colour no horse wears: with yellow on the track the next competitor gets
        // purple, and once all three are taken the colour stays blue.
        for (const RaceColor candidate : CompetitorColors) {
            const bool taken = std::any_of(_racers.begin(), _racers.end(), [candidate](auto* r) {
                return r->Color() == candidate;
            });
            if (!taken) {
                color = candidate;
                break;
            }
        }
    }
    const auto& prefab = TemplateOf(color, isUser);
    if (!prefab) {
        return;
    }
    auto& object = platform::engine::Instantiate(prefab, "Racer", parent);
    auto* racer = object.GetComponent<Racer>();
    if (!racer) {
        return;
    }
    racer->Initialize(player, color, &Path());
    _racers.push_back(racer);
    Log::Print("new racer added:" + player->UserId, Event::LogTag);
    if (isUser) {
        _userRacer = racer;
    }
    // Repeated after every spawn, because a horse added later to the same lane would otherwise be
    // drawn over the user's.
    if (auto* user = _userRacer.Get()) {
        user->GetObject().SetAsLastSibling();
    }
    // The answer may come after the horse is gone, so the callback keeps a Ref and its own copy of
    // the id instead of the raw pointer.
    const platform::engine::Ref<Racer> horse(racer);
    const std::string id = player->UserId;
    core::data::AvatarDataCache::Load(
        {id}, [horse, id](const core::data::AvatarDataCache::AvatarMap& avatars) {
            auto* live = horse.Get();
            if (!live) {
                return;
            }
            const auto found = avatars.find(id);
            if (found == avatars.end() || !found->second) {
                Log::Error("Avatar for " + id + " couldn't be loaded! (Derby)", Event::LogTag);
                return;
            }
            live->SetAvatarData(found->second);
        });
}

void RaceTrack::OnRewardsUpdated(const Competition2Shared::StepRewards& rewards) {
    _stepRewards = rewards;
    StepRewardsUpdated.Raise(rewards);
}

void RaceTrack::ClearRace() {
    for (auto* racer : _racers) {
        platform::engine::Object::Destroy(racer->GetObject());
    }
    _racers.clear();
    // Collected rewards may hang under a rest position outside the lane, so clearing the lane's
    // children would miss them. Their tweens are killed before the transforms go.
    for (auto* reward : _additionalRewards) {
        platform::tween::Tweens::Kill(reward->GetObject().GetTransform());
        platform::engine::Object::Destroy(reward->GetObject());
    }
    _additionalRewards.clear();
    // Catches what the two lists don't hold, such as an instantiated object that lacked the
    // expected component.
    if (auto* parent = lane.Get()) {
        for (auto* child : parent->Children()) {
            platform::engine::Object::Destroy(*child);
        }
    }
    if (auto* place = placeDisplay.Get()) {
        place->Reset();
    }
    _userRacer = nullptr;
}

bool RaceTrack::IsPlayerInFinishedPos() const {
    return std::any_of(_racers.begin(), _racers.end(), [](const Racer* racer) {
        return racer->Progress() > FinishedProgress && racer->Speed() == 0;
    });
}

void RaceTrack::OnGameUpdate(double deltaSeconds) {
    if (_racers.empty()) {
        return;
    }
    // The stable sort keeps horses with equal progress in their previous order, so tied horses
    // don't swap places from frame to frame.
    std::stable_sort(_racers.begin(), _racers.end(),
                     [](const Racer* a, const Racer* b) { return a->Progress() > b->Progress(); });
    int place = 1;
    // SetPlace raises PlaceChanged inside this loop, so a listener must not add or clear horses
    // there.
    for (auto* racer : _racers) {
        racer->SetPlace(place++);
        racer->Move(deltaSeconds);
    }
    auto* user = _userRacer.Get();
    if (!user) {
        return;
    }
    if (auto* display = placeDisplay.Get()) {
        display->SetPlace(user->Place());
    }
    CollectStepRewards();
    if (IsPlayerInFinishedPos()) {
        // Raised last, when nothing after it touches the horses, so a listener may clear the race.
        PlayerReachedPosition.Raise();
    }
}

// Relies on the list being in ascending progress, since the walk ends at the first step ahead. An
// empty list does nothing; a list never received is logged on each call.
void RaceTrack::CollectStepRewards() {
    if (!_stepRewards) {
        Log::Trace("Derby error", "CollectStepRewards _stepRewards is null");
        return;
    }
    auto* user = _userRacer.Get();
    if (!user) {
        Log::Trace("Derby error", "CollectStepRewards _userRacer is null");
        return;
    }
    // Rounds the user's percentage up to a whole number. The small subtraction absorbs float
    // noise: 25.00001 becomes 24.99991 and rounds to 25, not 26, whereas 25.01 does give 26 and so
    // reaches a step at 26.
    const double reached = std::ceil(
        foundation::ExtensionMethods::ToPercent(static_cast<float>(user->Progress())) - 1e-4);
    for (std::size_t i = 0; i < _stepRewards->size(); ++i) {
        const auto& step = (*_stepRewards)[i];
        const double progress = foundation::ExtensionMethods::ToFloat(step.Progress);
        if (progress > reached) {
            // The upcoming reward is created and punched once; on later frames it is found and
            // left alone.
            if (!FindStepReward(step.Progress)) {
                if (auto* created = CreateStepReward(step)) {
                    PutOnPath(*created, progress / 100);
                    Punch(created->GetObject().GetTransform(), 0.5);
                }
            }
            return;
        }
        auto* reward = FindStepReward(step.Progress);
        // Rest positions are matched by index in the step list, so the list may be longer than
        // collectTransforms.
        const bool hasRest = i < collectTransforms.size() && collectTransforms[i].Get();
        // The step was passed without ever being shown, for example when the horse is spawned at
        // 60 with a step at 50, so there is no flight.
        if (!reward) {
            reward = CreateStepReward(step);
            if (!reward) {
                continue;
            }
            if (hasRest) {
                reward->GetObject().SetParent(collectTransforms[i].Get(), false);
                reward->GetObject().GetTransform().SetLocalPosition({0, 0, 0});
            } else {
                PutOnPath(*reward, progress / 100);
            }
            reward->SetCollected();
            continue;
        }
        if (reward->IsCollected()) {
            continue;
        }
        // Marked before the flight starts, so that the next frame skips it at the check above and
        // the tween isn't started again.
        reward->SetCollected();
        PutOnPath(*reward, progress / 100);
        if (!hasRest) {
            Log::Warning("Step reward " + step.Progress + " has no rest position " +
                             std::to_string(i) + ", it stays on the track",
                         Event::LogTag);
            continue;
        }
        auto& transform = reward->GetObject().GetTransform();
        reward->GetObject().SetParent(collectTransforms[i].Get(), true);
        platform::tween::Move(transform, {0, 0, 0}, 1.0);
        Punch(transform, 1.0);
    }
}

AdditionalReward* RaceTrack::CreateStepReward(const Competition2Shared::GameStepReward& step) {
    auto* parent = lane.Get();
    if (!additionalRewardPrefab || !parent) {
        return nullptr;
    }
    auto& object = platform::engine::Instantiate(additionalRewardPrefab, "StepReward", parent);
    auto* reward = object.GetComponent<AdditionalReward>();
    if (!reward) {
        return nullptr;
    }
    _additionalRewards.push_back(reward);
    reward->Set(step);
    return reward;
}

// The progress text is the key, compared as written: "50" and "50.0" are different rewards, and
// two steps with the same text share one object.
AdditionalReward* RaceTrack::FindStepReward(const std::string& progress) const {
    const auto found = std::find_if(_additionalRewards.begin(), _additionalRewards.end(),
                                    [&progress](auto* r) { return r->Progress() == progress; });
    return found == _additionalRewards.end() ? nullptr : *found;
}

// Takes a fraction from 0 to 1, so callers divide the percentage by 100. The reward must be under
// the lane first, because the path's points are in the lane's local space.
void RaceTrack::PutOnPath(AdditionalReward& reward, double fraction) {
    if (auto* parent = lane.Get(); parent && reward.GetObject().Parent() != parent) {
        reward.GetObject().SetParent(parent, false);
    }
    reward.GetObject().GetTransform().SetLocalPosition(Path().PointAt(fraction));
}

void RaceTrack::Update() {
    OnGameUpdate(platform::engine::Time::DeltaTime());
}

void RaceTrack::OnDestroy() {
    auto* event = Event::Instance();
    // The stored pointer may be stale, so it is only compared, and followed only when it equals
    // the event's current service.
    if (_service && event && event->Service() == _service) {
        _service->NewPlayerAdded = {};
        _service->AdditionalRewardsUpdated = {};
    }
}

}  // namespace features::competitions::Derby
