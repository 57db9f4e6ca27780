/*
 * Moves one figure along a list of gems and runs its sleep state. MovePath picks the waypoint gems
 * out of the path, MoveWaypoints chains one tween per waypoint through completion callbacks, and
 * FinalLeg covers the last gem and reports back. Every tween step passes through UpdateMovement,
 * which raises the gem and move events. _path stays filled for the length of a move, and
 * _moveTween is the one tween that writes the position. Callbacks given to tweens, timers and the
 * avatar request hold a Ref and check it, since they can run after the racer is gone.
 */
#include "features/competitions/diamondbash/Racer.h"

#include <cmath>
#include <utility>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "features/competitions/diamondbash/Gem.h"
#include "features/competitions/diamondbash/ProgressBar.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/SetShown.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;
using platform::engine::Vector2;

double Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

// Stores the track index but does not touch the position. A null player gets the opponent frame
// and no avatar or progress update. ResetOverTakenView comes last because it orders the figure by
// _data; it also drops a wake timer left from earlier use.
void Racer::Initialize(std::int32_t index, Competition2Shared::PlayerPtr player) {
    _lastGem = nullptr;
    _data = std::move(player);
    _trackIndex = index;
    const bool isUser = _data && _data->IsUser();
    if (_data) {
        GetObject().SetName(_data->UserId);
        UpdateProgress(_data->Coins);
        const Ref<Racer> self(this);
        Event::GetAvatar(_data->UserId,
                         [self](const std::shared_ptr<core::data::Avatar::AvatarData>& data) {
                             auto* racer = self.Get();
                             auto* widget = racer ? racer->avatar.Get() : nullptr;
                             if (widget && data) {
                                 widget->SetAvatarImage(data->AvatarUrl);
                                 widget->SetAvatarCosmetics(data->Cosmetics);
                             }
                         });
    }
    ui::SetShown(userFrame, isUser);
    ui::SetShown(opponentFrame, !isUser);
    ResetOverTakenView();
}

void Racer::UpdateRacerData(Competition2Shared::PlayerPtr player) {
    _data = std::move(player);
    UpdateSiblingIndex();
    if (_data) {
        UpdateProgress(_data->Coins);
    }
}

void Racer::UpdateProgress(std::int32_t coins) {
    if (auto* bar = progressBar.Get()) {
        bar->UpdateProgress(coins);
    }
}

void Racer::MovePath(const std::vector<Gem*>& path, std::function<void()> onComplete) {
    if (path.empty()) {
        _path.clear();
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Finishes a move still under way by jumping to its last gem, so the new path starts there:
    // interrupted at gem 6 on the way to 9, the racer first snaps to 9.
    KillPath();
    if (_isOverTaken) {
        ResetOverTakenView();
    }
    _hadPath = true;
    _path = path;
    _waypoints.clear();
    // Gems that are not waypoints get no leg of their own; the racer passes them in a straight
    // line. A path from 4 to 9 whose only waypoint is 7 gives one leg to 7 and a final leg to 9.
    for (auto* gem : _path) {
        if (gem->IsWayPoint()) {
            _waypoints.push_back(gem);
        }
    }
    MoveWaypoints(0, std::move(onComplete));
}

// Steps through _waypoints by calling itself from each tween's completion. The track index is
// updated before the next leg because GetDistance compares it with the target gem. If the racer or
// the gem is gone, the chain ends and onComplete is not run.
void Racer::MoveWaypoints(std::size_t next, std::function<void()> onComplete) {
    if (next >= _waypoints.size()) {
        FinalLeg(std::move(onComplete));
        return;
    }
    Gem* waypoint = _waypoints[next];
    const Ref<Racer> self(this);
    const Ref<Gem> target(waypoint);
    MoveTo(waypoint->TrackPosition(), CalculateSpeed(*waypoint))
        .OnComplete([self, target, next, onComplete = std::move(onComplete)]() mutable {
            auto* racer = self.Get();
            auto* gem = target.Get();
            if (!racer || !gem) {
                return;
            }
            racer->_trackIndex = gem->Index();
            racer->MoveWaypoints(next + 1, std::move(onComplete));
        });
}

// Needs a non-empty _path. When the last gem is a waypoint, MoveWaypoints has already reached it,
// so no further tween is started.
void Racer::FinalLeg(std::function<void()> onComplete) {
    Gem* last = _path.back();
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // Cleared before the callback so that onComplete may call MovePath: KillPath then finds
        // nothing to finish, and the new path is not wiped afterwards.
        _path.clear();
        if (onComplete) {
            onComplete();
        }
    };
    if (last->IsWayPoint()) {
        finish();
        return;
    }
    const Ref<Racer> self(this);
    const Ref<Gem> target(last);
    MoveTo(last->TrackPosition(), CalculateSpeed(*last)).OnComplete([self, target, finish] {
        auto* racer = self.Get();
        auto* gem = target.Get();
        if (!racer || !gem) {
            return;
        }
        racer->_trackIndex = gem->Index();
        finish();
    });
}

void Racer::KillPath() {
    if (_path.empty()) {
        return;
    }
    _moveTween.Kill();
    Gem* last = _path.back();
    Place(last->TrackPosition());
    _trackIndex = last->Index();
    _path.clear();
}

// The tween is killed first, since its next step would overwrite the position. _trackIndex is left
// alone; KillPath sets it separately.
void Racer::Place(Vector2 position) {
    _moveTween.Kill();
    RTransform().SetAnchoredPosition(position);
}

platform::tween::TweenHandle Racer::MoveTo(Vector2 position, float duration) {
    _moveTween.Kill();
    const Ref<Racer> self(this);
    _moveTween =
        platform::tween::Tweens::To<Vector2>([self] { return self ? self->Position() : Vector2{}; },
                                             [self](Vector2 p) {
                                                 if (auto* racer = self.Get()) {
                                                     racer->RTransform().SetAnchoredPosition(p);
                                                 }
                                             },
                                             position, duration)
            .SetEase(moveEase)
            .OnUpdate([self] {
                if (auto* racer = self.Get()) {
                    racer->UpdateMovement();
                }
            });
    return _moveTween;
}

void Racer::UpdateMovement() {
    if (!_hadPath) {
        return;
    }
    const Ref<Racer> self(this);
    // A copy: a reach handler may start a new path.
    const auto path = _path;
    for (auto* gem : path) {
        // Skipping _lastGem keeps one gem from being reported at every step while the racer is
        // still within collisionDistance of it.
        if (gem != _lastGem && CheckCollisionWith(*gem)) {
            Arrived(*gem);
            // A reach handler can destroy the racer, after which no member may be touched.
            if (!self) {
                return;
            }
        }
    }
    OnMove.Raise(*this);
}

void Racer::Arrived(Gem& gem) {
    if (_lastGem) {
        _lastGem->SetReached(false);
    }
    _lastGem = &gem;
    gem.SetReached(true);
    OnReachGem.Raise(*this, gem);
}

bool Racer::CheckOverTaken() {
    const auto delay = _data ? Event::GetServerDelay(_data->EndTime) : 0;
    // ResetOverTakenView clears the flag, so this branch returns false: with less than one second
    // left, without player data or when already asleep, the racer ends up awake. A delay of 30
    // puts it to sleep and schedules the wake-up 30 seconds on.
    if (delay < 1 || _isOverTaken) {
        ResetOverTakenView();
        return _isOverTaken;
    }
    _isOverTaken = true;
    PlayOverTakenAnimation();
    const Ref<Racer> self(this);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, WakeActionId,
        [self] {
            if (auto* racer = self.Get()) {
                racer->ResetOverTakenView();
            }
        },
        static_cast<double>(delay));
    return _isOverTaken;
}

void Racer::PlayOverTakenAnimation() {
    GetObject().SetAsLastSibling();
    for (const auto& tween : _freezeTweens) {
        tween.Kill();
    }
    _freezeTweens.clear();
    if (auto* spin = holder.Get()) {
        const Ref<platform::engine::Object> target(spin);
        _freezeTweens.push_back(
            platform::tween::PunchRotation(spin->GetTransform(), {0, 180, 0}, takeOverSpeed, 10, 1)
                .OnComplete([target] {
                    if (auto* live = target.Get()) {
                        live->GetTransform().SetLocalEulerAngles({0, 0, 0});
                    }
                }));
    }
    if (auto* group = avatarCg.Get()) {
        const Ref<platform::ui::CanvasGroup> target(group);
        _freezeTweens.push_back(platform::tween::Tweens::Float(
            group->Alpha(), FrozenAlpha, takeOverSpeed, [target](double alpha) {
                if (auto* live = target.Get()) {
                    live->SetAlpha(alpha);
                }
            }));
    }
    if (auto* zzz = zzzAnim.Get()) {
        zzz->SetActive(true);
        core::l10n::CoreExtensionMethods::PlayChildrenAnimations(*zzz, "", false);
    }
}

// Tweens are killed before the angle and alpha are restored, or their next step would undo the
// reset. Clearing the timer by its id keeps an early wake-up from being followed by a stale one
// that would cut a newer sleep short.
void Racer::ResetOverTakenView() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, WakeActionId);
    for (const auto& tween : _freezeTweens) {
        tween.Kill();
    }
    _freezeTweens.clear();
    UpdateSiblingIndex();
    _isOverTaken = false;
    if (auto* group = avatarCg.Get()) {
        group->SetAlpha(1);
    }
    if (auto* spin = holder.Get()) {
        spin->GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    ui::SetShown(zzzAnim, false);
}

// Opponents go to the start of the sibling list and the user to its end, so updating an opponent
// does not move it past the user.
void Racer::UpdateSiblingIndex() {
    if (_data && _data->IsUser()) {
        GetObject().SetAsLastSibling();
    } else {
        GetObject().SetAsFirstSibling();
    }
}

// The result is a tween duration in seconds, so a larger value means a slower move: 250 units with
// moveSpeed 2 give 2.5 * 2 = 5 seconds. Entry gems get 0.
float Racer::CalculateSpeed(Gem& gem) {
    return gem.IsEntry() ? 0.0F : GetDistance(gem) * moveSpeed;
}

float Racer::GetDistance(Gem& gem) {
    if (_trackIndex == gem.Index()) {
        return 0;
    }
    return static_cast<float>(Distance(Position(), gem.TrackPosition()) / 100.0);
}

bool Racer::CheckCollisionWith(Gem& gem) {
    return Distance(gem.TrackPosition(), Position()) <= collisionDistance;
}

bool Racer::CheckCollisionWith(const Racer& other) const {
    return Distance(other.Position(), Position()) <= collisionDistance;
}

Vector2 Racer::Position() const {
    return RTransform().AnchoredPosition();
}

platform::ui::RectTransform& Racer::RTransform() const {
    return platform::ui::EnsureRect(GetObject());
}

void Racer::OnDestroy() {
    _moveTween.Kill();
    for (const auto& tween : _freezeTweens) {
        tween.Kill();
    }
}

}  // namespace features::competitions::DiamondBash
