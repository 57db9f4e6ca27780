/*
 * Drives one figure along the track's path after the progress its player reports. Initialize puts
 * it straight at that target, Move then closes the gap frame by frame, and after that the lap
 * index follows from the progress drawn, not from the one reported. Place and lane come from
 * outside, through SetPlace and SetLane, which return at once when nothing changes.
 */
#include "features/competitions/slotrace/Racer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/assets/ImgFX.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenPath.h"
#include "ui/Avatar.h"

namespace features::competitions::SlotRace {

// 0.34 gives floor(1.7) = 1, the second lap. At 1.0 the index is 5, one past the last lap, so
// PointOf gets 5 - 5 = 0 and the figure stands at the start of the path.
int Racer::CalculateRound(double progress) {
    return std::clamp(static_cast<int>(std::floor(progress * MaxRounds)), 0, MaxRounds);
}

platform::engine::Vector3 Racer::PointOf(const platform::tween::TweenPath& path, double progress) {
    return path.PointAt(progress * MaxRounds - CalculateRound(progress));
}

void Racer::Initialize(Competition2Shared::PlayerPtr player,
                       const platform::tween::TweenPath* path) {
    _player = std::move(player);
    _path = path;
    _roundIndex = CalculateRound(Target());
    UpdateRound();
    _progress = Target();
    if (_player) {
        GetObject().SetName(_player->UserId);
    }
    if (_path) {
        GetObject().GetTransform().SetLocalPosition(PointOf(*_path, _progress));
    }
    if (_player && _player->Avatar) {
        SetAvatarData(_player->Avatar);
    }
}

double Racer::Target() const {
    return _player ? _player->ProgressPercent : 0.0;
}

void Racer::Move(double deltaSeconds) {
    const double diff = Target() - _progress;
    if (diff <= StopDistance) {
        _speed = 0;
        return;
    }
    // Speed grows per call, not per second: from rest it takes about 700 calls to reach 0.07.
    _speed = std::min(_speed + Acceleration, MaxSpeed);
    // Braking scales the step and leaves _speed as it is: at 0.07 with 0.015 to go the step is
    // 0.035.
    const double step =
        diff <= BreakDuration && _speed > Acceleration ? _speed * diff / BreakDuration : _speed;
    _progress += deltaSeconds * step;
    if (const int index = CalculateRound(_progress); index != _roundIndex) {
        _roundIndex = index;
        RoundChanged.Raise();
        UpdateRound();
    }
    if (_path) {
        GetObject().GetTransform().SetLocalPosition(PointOf(*_path, _progress));
    }
}

void Racer::UpdateRound() {
    // Index 5, after the finish, would be lap 6; the badge keeps showing 5.
    if (_roundIndex + 1 <= MaxRounds) {
        if (auto* badge = round.Get()) {
            badge->SetAddress(std::string(LapImage) + std::to_string(_roundIndex + 1));
        }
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
        const bool shown = place == static_cast<int>(i) + 1;
        badge->GetObject().SetActive(shown);
        if (shown) {
            foundation::ImgFX::Flash(*badge, 1.0F, 0.5F, platform::tween::Ease::OutQuart);
        }
    }
    _place = place;
    PlaceChanged.Raise();
}

void Racer::SetLane(platform::engine::Object& layer) {
    // _currentLane is empty at first, so the first call sets the parent and drawing order even if
    // the figure was created in that layer.
    if (_currentLane.Get() == &layer) {
        return;
    }
    GetObject().SetParent(&layer, true);
    if (_player && _player->IsUser()) {
        GetObject().SetAsLastSibling();
    } else {
        GetObject().SetAsFirstSibling();
    }
    _currentLane = &layer;
}

void Racer::SetAvatarData(const std::shared_ptr<core::data::Avatar::AvatarData>& data) {
    if (_player) {
        _player->Avatar = data;
    }
    if (auto* widget = avatar.Get(); widget && data && !widget->IsUserAvatar()) {
        widget->SetAvatarImage(data->AvatarUrl);
        widget->SetAvatarCosmetics(data->Cosmetics);
    }
}

}  // namespace features::competitions::SlotRace
