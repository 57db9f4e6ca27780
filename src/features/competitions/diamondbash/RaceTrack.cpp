/*
 * Turns the service's players and coin states into racers and gems on a looped track. Initialize
 * comes first: it numbers the gems, subscribes to the racers' events and takes CoinStateUpdated.
 * Player progress becomes a gem index, and the racer is sent there along a path of gems. Each move
 * checks for contacts, a new contact leads to the overtaking check, and a reached gem makes the
 * track apply the coin states along that racer's path again.
 */
#include "features/competitions/diamondbash/RaceTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/Gem.h"
#include "features/competitions/diamondbash/Racer.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;

void Fade(platform::ui::CanvasGroup* group, double from, double to) {
    if (!group) {
        return;
    }
    group->SetAlpha(from);
    // The fade runs on after this function returns, so it reaches the group through a Ref and
    // skips it once it is gone.
    const Ref<platform::ui::CanvasGroup> target(group);
    platform::tween::Tweens::Float(from, to, RaceTrack::BgFadeDuration, [target](double alpha) {
        if (auto* live = target.Get()) {
            live->SetAlpha(alpha);
        }
    });
}

}  // namespace

void RaceTrack::Initialize(Competition2Shared::Service& service) {
    _gemsMap.clear();
    auto& rect = platform::ui::EnsureRect(GetObject());
    for (const auto& ref : gems) {
        if (auto* gem = ref.Get()) {
            // The map's size is the next free index, so an empty entry in the list uses up no
            // number.
            const auto index = static_cast<std::int32_t>(_gemsMap.size());
            gem->Initialize(index, rect);
            _gemsMap.emplace(index, gem);
        }
    }
    _allRacers.clear();
    // Dropping the old subscriptions keeps a second Initialize from handling each racer event
    // twice.
    _subscriptions.clear();
    const Ref<RaceTrack> self(this);
    // The racer events are static and shared by all racers, which is why the handlers test Owns
    // before they act.
    _subscriptions.push_back(Racer::OnMove.SubscribeScoped([self](Racer& racer) {
        if (auto* track = self.Get()) {
            track->UpdateRacerMovement(racer);
        }
    }));
    _subscriptions.push_back(Racer::OnCollide.SubscribeScoped([self](Racer& moved, Racer& other) {
        if (auto* track = self.Get()) {
            track->CheckOverTaken(moved, other);
        }
    }));
    _subscriptions.push_back(Racer::OnReachGem.SubscribeScoped([self](Racer& racer, Gem& gem) {
        if (auto* track = self.Get()) {
            track->RacerReachGem(racer, gem);
        }
    }));
    _service = &service;
    service.CoinStateUpdated = [self](const Competition2Shared::CoinState& state) {
        if (auto* track = self.Get()) {
            track->UpdateGemState(state);
        }
    };
}

void RaceTrack::AddPlayer(const Competition2Shared::PlayerPtr& player) {
    auto* layer = racersHolder.Get();
    // A user id already on the track is ignored, so one competitor never gets two racers.
    if (!player || _allRacers.contains(player->UserId) || !layer || !racerPrefab ||
        GetObject().IsDestroying()) {
        return;
    }
    auto& object = platform::engine::Instantiate(racerPrefab, "Racer", layer);
    auto* racer = object.GetComponent<Racer>();
    if (!racer) {
        return;
    }
    if (player->IsUser()) {
        _userRacer = racer;
    }
    // With 20 gems, full progress (1.0) gives index 20, one past the end, and is cut to 19;
    // negative progress starts at gem 0.
    const auto index =
        std::min(ProgressToIndex(std::max(player->ProgressPercent, 0.0F)), GemsAmount() - 1);
    racer->Initialize(index, player);
    if (auto* gem = GetGemAt(index)) {
        racer->Place(gem->TrackPosition());
    }
    _allRacers.emplace(player->UserId, racer);
}

void RaceTrack::UpdatePlayer(const Competition2Shared::PlayerPtr& player) {
    if (!player) {
        return;
    }
    const auto found = _allRacers.find(player->UserId);
    if (found == _allRacers.end()) {
        AddPlayer(player);
        return;
    }
    Racer& racer = *found->second;
    const auto target = ProgressToIndex(player->ProgressPercent);
    // A new progress that still falls on the racer's current gem starts no run.
    if (target == racer.TrackIndex()) {
        return;
    }
    racer.UpdateRacerData(player);
    MoveRacer(racer, target);
}

void RaceTrack::UpdateGemState(const Competition2Shared::CoinState& state) {
    UpdateGem(GetGemAt(state.Index), state);
}

void RaceTrack::UpdateGemStates(const Competition2Shared::Service::CoinStateMap& states) {
    auto* service = LiveService();
    if (!service || !service->CoinStates() || service->CoinStates()->empty()) {
        return;
    }
    for (const auto& [index, state] : states) {
        UpdateGemState(state);
    }
}

void RaceTrack::UpdateGem(Gem* gem, const Competition2Shared::CoinState& state) {
    if (!gem) {
        return;
    }
    gem->SetEndTime(state.EndTime);
    gem->SetUserIndex(state.UserIndex);
    // Less than one second left counts as free. From one second on, the gem is taken, and its own
    // state decides whether it is left alone, hidden or marked.
    const auto delay = static_cast<float>(Event::GetServerDelay(state.EndTime));
    if (delay < 1) {
        gem->SpawnGem(delay);
    } else if (gem->Collected()) {
        // Already hidden by an earlier collect; collecting again would cancel the pending return
        // and start a new wait.
        return;
    } else if (!gem->Spawned() || gem->Reached()) {
        // A gem that is not showing, or that has been reached, is hidden right away. One still
        // showing and not yet reached stays visible while its taker is on the way.
        gem->CollectGem(delay);
    } else if (auto* user = _userRacer.Get();
               user && user->Data() && state.UserIndex == std::to_string(user->Data()->Index)) {
        // Only gems taken by the user get the marked look; those of other competitors keep the
        // default one.
        gem->MarkGem(delay);
    }
}

void RaceTrack::RacerReachGem(Racer& racer, Gem& gem) {
    if (!Owns(racer) || _lastReached == gem.Index()) {
        return;
    }
    _lastReached = gem.Index();
    // Only the competitor named by the gem's coin state goes on from here; others may run over it
    // without effect.
    if (!racer.Data() || gem.UserIndex() != std::to_string(racer.Data()->Index)) {
        return;
    }
    auto* service = LiveService();
    if (!service) {
        return;
    }
    // The updated states take precedence, and the full set stands in while there are none.
    const auto& updated = service->UpdatedStates();
    const auto& states = updated && !updated->empty() ? updated : service->CoinStates();
    if (!states || states->empty()) {
        return;
    }
    // A copy: UpdateGem may hand the racer a new path.
    const auto path = racer.Path();
    for (auto* onPath : path) {
        if (const auto state = states->find(onPath->Index()); state != states->end()) {
            UpdateGem(onPath, state->second);
        }
    }
}

void RaceTrack::UpdateRacerMovement(Racer& racer) {
    if (!Owns(racer) || !racer.Data()) {
        return;
    }
    // Handlers of OnCollide may clear the race, which empties the map this loop walks. The Ref
    // shows whether the moved racer still exists, and the loop ends if it does not.
    const Ref<Racer> moved(&racer);
    for (const auto& [userId, other] : _allRacers) {
        if (userId == racer.Data()->UserId || other->IsOverTaken()) {
            continue;
        }
        if (!racer.CheckCollisionWith(*other)) {
            // Only parting from the racer touched last ends that contact.
            if (racer.LastCollision() == userId) {
                racer.SetLastCollision({});
            }
        } else if (racer.LastCollision() != userId) {
            // Stored before the event is raised, so a contact is reported once: further moves
            // while touching the same racer stay silent, and touching it again after parting
            // raises the event anew.
            racer.SetLastCollision(userId);
            Racer::OnCollide.Raise(racer, *other);
            if (!moved) {
                return;
            }
        }
    }
}

void RaceTrack::CheckOverTaken(Racer& moved, Racer& other) {
    if (!Owns(moved) || !moved.Data() || !other.Data()) {
        return;
    }
    // The order of the test matters: the other racer's CheckOverTaken is called only when the
    // moved racer is the one that froze it. Both progress displays are refreshed only if that call
    // returns true.
    if (moved.Data()->Index == other.Data()->FrozenBy && other.CheckOverTaken()) {
        moved.UpdateProgress(moved.Data()->Coins);
        other.UpdateProgress(other.Data()->Coins);
    }
}

void RaceTrack::ClearRace() {
    for (const auto& [userId, racer] : _allRacers) {
        platform::engine::Object::Destroy(racer->GetObject());
    }
    // The map holds plain pointers, so it is emptied together with the racers. The gems keep their
    // numbers, and new players can be added without another Initialize.
    _allRacers.clear();
    _userRacer = nullptr;
    for (const auto& [index, gem] : _gemsMap) {
        gem->Clear();
    }
}

void RaceTrack::AnimateBg() {
    // Later calls are ignored, so the repeating action is set up once per track.
    if (_isAnimStarted) {
        return;
    }
    _isAnimStarted = true;
    const Ref<RaceTrack> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, BgAnimActionId,
        [self] {
            if (auto* track = self.Get()) {
                track->UpdateBgFx();
            }
        },
        BgAnimInterval, -1, true);
}

void RaceTrack::UpdateBgFx() {
    // Both fades follow the side from before the flip. On the first call the right background goes
    // from 0 to 1 and the left from 1 to 0; the next call does the reverse.
    const bool wasOnLeft = _fxIsOnLeft;
    _fxIsOnLeft = !_fxIsOnLeft;
    Fade(rightTrackBg.Get(), wasOnLeft ? 1 : 0, wasOnLeft ? 0 : 1);
    Fade(leftTrackBg.Get(), wasOnLeft ? 0 : 1, wasOnLeft ? 1 : 0);
}

std::int32_t RaceTrack::ProgressToIndex(float progress) const {
    const float gemCount = static_cast<float>(gems.size());
    const float step = 100.0F / gemCount;
    // Progress runs from 0 to 1. With 20 gems a step is 5 percent, so 0.33 gives 6.6: Round and
    // Ceil make it 7, Floor 6.
    const float x = (progress * 100.0F) / step;
    switch (convertProgress) {
        case ProgressConvertType::Round:
            // In the default rounding mode nearbyint takes a half to the even neighbour, so 2.5
            // becomes 2.
            return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(x)));
        case ProgressConvertType::Floor:
            return static_cast<std::int32_t>(std::floor(x));
        case ProgressConvertType::Ceil:
            return static_cast<std::int32_t>(std::ceil(x));
    }
    return 0;
}

std::optional<std::vector<Gem*>> RaceTrack::GetPath(std::int32_t start, std::int32_t end) const {
    const std::int32_t last = GemsAmount() - 1;
    // The inner max keeps the upper bound from falling below the lower one on an empty track,
    // where std::clamp would be undefined; the range check then rejects index 0.
    start = std::clamp(start, 0, std::max(last, 0));
    end = std::clamp(end, 0, std::max(last, 0));
    if (!InRange(start) || !InRange(end)) {
        foundation::Log::Error("RaceTrack: index out range (start=" + std::to_string(start) +
                                   ") (end=" + std::to_string(end) + ") - Range [0.." +
                                   std::to_string(GemsAmount()) + "]",
                               Event::LogTag);
        return std::nullopt;
    }
    std::vector<Gem*> path;
    const auto append = [&path](std::vector<Gem*> part) {
        path.insert(path.end(), part.begin(), part.end());
    };
    // Take a left side of 0 to 9 and a right side of 10 to 19. From 8 to 12 the path is 8, 9, 10,
    // 11, 12; from 17 to 2 it is 17, 18, 19, 0, 1, 2; from 5 to 3 it is empty.
    if (start <= leftRange.max) {
        if (end <= leftRange.max) {
            return GetRange(start, end);
        }
        append(GetRange(start, leftRange.max));
        append(GetRange(rightRange.min, end));
        return path;
    }
    if (end > leftRange.max) {
        return GetRange(start, end);
    }
    append(GetRange(start, rightRange.max));
    append(GetRange(leftRange.min, end));
    return path;
}

std::vector<Gem*> RaceTrack::GetRange(std::int32_t first, std::int32_t last) const {
    std::vector<Gem*> range;
    // The result keeps the order of the gem list, and a first index above the last one matches
    // nothing.
    for (const auto& ref : gems) {
        if (auto* gem = ref.Get(); gem && gem->Index() >= first && gem->Index() <= last) {
            range.push_back(gem);
        }
    }
    return range;
}

bool RaceTrack::InRange(std::int32_t index) const {
    return index >= 0 && index < GemsAmount();
}

Gem* RaceTrack::GetGemAt(std::int32_t index) const {
    const auto found = _gemsMap.find(index);
    return found == _gemsMap.end() ? nullptr : found->second;
}

void RaceTrack::MoveRacer(Racer& racer, std::int32_t target) {
    // An empty path is still passed on; only a path that could not be built leaves the racer
    // untouched.
    if (auto path = GetPath(racer.TrackIndex(), target)) {
        racer.MovePath(*path, {});
    }
}

bool RaceTrack::Owns(const Racer& racer) const {
    return std::any_of(_allRacers.begin(), _allRacers.end(),
                       [&racer](const auto& entry) { return entry.second == &racer; });
}

Competition2Shared::Service* RaceTrack::LiveService() const {
    // The stored pointer is only compared until the current event confirms that it still holds
    // this service, so a replaced service is never accessed through it.
    auto* event = Event::Instance();
    return event && _service && event->Service() == _service ? _service : nullptr;
}

void RaceTrack::OnDestroy() {
    _subscriptions.clear();
    if (auto* service = LiveService()) {
        service->CoinStateUpdated = {};
    }
}

}  // namespace features::competitions::DiamondBash
