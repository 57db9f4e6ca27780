/*
 * Moves a horse from its drawn progress towards the progress in the shared player record, which
 * the service side can change at any time. Each moving frame updates the progress, then the
 * position, then the pivot's angle, which is computed from that position, and finally renews the
 * timer that ends the gallop. Initialize must run before Move has any effect.
 */
#include "features/competitions/derby/Racer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/l10n/CoreExtensionMethods.h"
#include "foundation/Action.h"
#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenPath.h"
#include "ui/Avatar.h"

namespace features::competitions::Derby {

namespace {

// The stop timers live on the app's root object, so that they outlive a frame of the horse's
// own inactivity; without one (tests) the horse hosts its own.
platform::engine::Component& TimerHost(platform::engine::Component& fallback) {
    const auto& hook = core::l10n::CoreExtensionMethods::Services().routineHost;
    auto* host = hook ? hook() : nullptr;
    return host ? *host : fallback;
}

}  // namespace

// The halves meet at -355, so the angle doesn't jump at 0.5. Progress 0.25 and 0.75 both aim at y
// -192.5; from x 100 at that height atan2 gives 180 and the result is 270. Progress outside 0 to 1
// is held at y -30.
double Racer::RotationAngle(double progress, double x, double y) {
    double targetY = 0;
    if (progress <= 0.5) {
        const double t = 2 * progress;
        targetY = t < 0 ? -30 : -30 - 325 * std::min(t, 1.0);
    } else {
        const double t = 2 * progress - 1;
        targetY = t < 0 ? -355 : -355 + 325 * std::min(t, 1.0);
    }
    return std::atan2(targetY - y, 0 - x) * 180 / std::numbers::pi + 90;
}

void Racer::Initialize(Competition2Shared::PlayerPtr player, RaceColor color,
                       const platform::tween::TweenPath* path) {
    _player = std::move(player);
    _color = color;
    _path = path;
    _progress = _player ? _player->ProgressPercent : 0.0;
    if (_player) {
        // The id has to be set before StopAnimation below, which uses it to clear a timer left
        // under the same name.
        GetObject().SetName(_player->UserId);
        _horseId = "HorseStop" + _player->UserId;
    }
    PlaceOnPath();
    UpdateHorseRotation();
    StopAnimation();
    if (_player && _player->Avatar) {
        SetAvatarData(_player->Avatar);
    }
}

void Racer::Move(double deltaSeconds) {
    if (!_player) {
        return;
    }
    const double distance = _player->ProgressPercent - _progress;
    // Also true when the target lies behind the horse, which then waits where it is. A later jump
    // starts again from speed 0.
    if (distance <= Acceleration) {
        _speed = 0;
        return;
    }
    // Top speed takes 220 moving frames, 0.22 / 0.001.
    _speed = std::min(_speed + Acceleration, MaxSpeed);
    double velocity = _speed;
    // At distance 0.015 and full speed the velocity is half, 0.11. Only the local velocity is
    // braked; _speed stays up until arrival, so Speed() is 0 only for a horse at rest. The first
    // frame after a stop is not braked.
    if (distance <= BreakDuration && _speed > Acceleration) {
        velocity = distance / BreakDuration * _speed;
    }
    _progress += deltaSeconds * velocity;
    PlaceOnPath();
    UpdateHorseRotation();
    AnimateHorse(StopAfterSeconds);
}

void Racer::PlaceOnPath() {
    if (_path) {
        GetObject().GetTransform().SetLocalPosition(_path->PointAt(_progress));
    }
}

void Racer::UpdateHorseRotation() {
    auto* pivot = horseAnimationPivot.Get();
    if (!pivot) {
        return;
    }
    const auto position = GetObject().GetTransform().LocalPosition();
    pivot->GetTransform().SetLocalEulerAngles(
        {0, 0, RotationAngle(_progress, position.x, position.y)});
}

void Racer::AnimateHorse(double seconds) {
    // A gallop already playing is left to run, so that it doesn't restart on every frame of
    // motion.
    if (auto* frames = horseAnimation.Get(); frames && !frames->IsPlaying()) {
        frames->Animate(false);
    }
    if (_horseId.empty()) {
        return;
    }
    const platform::engine::Ref<Racer> self(this);
    foundation::ExtensionMethods::DelayActionWithId(TimerHost(*this), _horseId,
                                                    foundation::Action([self] {
                                                        if (auto* racer = self.Get()) {
                                                            racer->StopAnimation();
                                                        }
                                                    }),
                                                    seconds);
}

void Racer::StopAnimation() {
    // The pending timer goes first, or it could cut short a gallop started after this stop.
    if (!_horseId.empty()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(TimerHost(*this), _horseId);
    }
    if (auto* frames = horseAnimation.Get()) {
        frames->StopAnimation(false);
    }
}

void Racer::SetPlace(int place) {
    if (_place == place) {
        return;
    }
    for (std::size_t i = 0; i < placeBadges.size(); ++i) {
        auto* badge = placeBadges[i].Get();
        if (!badge) {
            continue;
        }
        // Badge 0 stands for place 1. A place beyond the badges hides them all.
        const bool shown = place == static_cast<int>(i) + 1;
        badge->GetObject().SetActive(shown);
        if (shown) {
            foundation::ImgFX::Flash(*badge, 1.0F, 0.5F, platform::tween::Ease::OutQuart);
        }
    }
    // Stored before the event, so that listeners read the new place.
    _place = place;
    PlaceChanged.Raise();
}

void Racer::SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data) {
    if (_player) {
        // Kept on the shared player, so a horse created later for the same player shows it from
        // Initialize without waiting for a load.
        _player->Avatar = data;
    }
    if (auto* widget = avatar.Get(); widget && data && !widget->IsUserAvatar()) {
        widget->SetAvatarImage(data->AvatarUrl);
        widget->SetAvatarCosmetics(data->Cosmetics);
    }
}

void Racer::OnDestroy() {
    // The timer may sit on another object and would otherwise stay pending after the horse is
    // gone.
    if (!_horseId.empty()) {
        foundation::ExtensionMethods::ClearDelayedActionWithId(TimerHost(*this), _horseId);
    }
}

}  // namespace features::competitions::Derby
