#include "features/collection/vovedarowheel/WiggleArrow.h"

#include <algorithm>
#include <cmath>

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::tween::Tweens;

double ArrowAngle(const platform::ui::RectTransform& rect) {
    return rect.LocalEulerAngles().z;
}

void SetArrowAngle(platform::ui::RectTransform& rect, double degrees) {
    auto euler = rect.LocalEulerAngles();
    euler.z = degrees;
    rect.SetLocalEulerAngles(euler);
}

}  // namespace

void WiggleArrow::SetEngaged(bool engage) {
    if (engage == _engaged) {
        return;
    }
    _engaged = engage;
    auto* railObject = rail.Get();
    if (!railObject) {
        return;
    }
    auto* slider = &platform::ui::EnsureRect(*railObject);
    _slide.Kill();
    const platform::engine::Ref<platform::engine::Object> target(*railObject);
    const double from = slider->AnchoredPosition().x;
    const double to = engage ? 0.0 : (inverseDirection ? -60.0 : 60.0);
    _slide = Tweens::Float(from, to, 0.2, [target](double x) {
                 if (auto* object = target.Get()) {
                     auto& rect = platform::ui::EnsureRect(*object);
                     auto position = rect.AnchoredPosition();
                     position.x = x;
                     rect.SetAnchoredPosition(position);
                 }
             }).SetTarget(*slider);
    if (!engage) {
        _slide.SetEase(platform::tween::Ease::OutBack);
    }
}

float WiggleArrow::GetForce(float speed) const {
    if (std::abs(speed) < MinSpeed) {
        return 0;
    }
    const float force = std::clamp(power * speed, -maxAngle, maxAngle);
    if (std::abs(force) < MinForce) {
        return speed >= 0 ? MinForce : -MinForce;
    }
    return force;
}

void WiggleArrow::AddForce(float speed) {
    if (!_engaged) {
        return;
    }
    if (auto* railObject = rail.Get()) {
        const auto p = platform::ui::EnsureRect(*railObject).AnchoredPosition();
        if (p.x * p.x + p.y * p.y >= 1e-10) {
            return;
        }
    }
    const float force = GetForce(speed);
    if (playSound) {
        GibLaut(force);
    }
    auto* pointerObject = arrow.Get();
    if (!pointerObject) {
        return;
    }
    auto* pointer = &platform::ui::EnsureRect(*pointerObject);
    _tween.Kill();
    const platform::engine::Ref<platform::engine::Object> target(*pointerObject);
    const double to = inverseDirection ? -force : force;
    _tween = Tweens::Float(ArrowAngle(*pointer), to, 0.1, [target](double angle) {
                 if (auto* object = target.Get()) {
                     SetArrowAngle(platform::ui::EnsureRect(*object), angle);
                 }
             }).SetTarget(*pointer);
}

void WiggleArrow::GibLaut(float force) {
    if (!Feature::SoundEnabled()) {
        return;
    }
    ui::Jukebox::PlayOneShot("vovedarowheel/sounds/ws-wheel-arrow", ui::Jukebox::Channel::SFX,
                             force / maxAngle)
        .Forget(LogChannelName);
}

void WiggleArrow::Update() {
    auto* pointerObject = arrow.Get();
    if (!pointerObject || _tween.IsPlaying()) {
        return;
    }
    auto* pointer = &platform::ui::EnsureRect(*pointerObject);
    double angle = ArrowAngle(*pointer);
    if (angle > 180) {
        angle -= 360;
    }
    const double step = springAmount * platform::engine::Time::DeltaTime();
    SetArrowAngle(*pointer, std::abs(angle) <= step ? 0.0 : angle - std::copysign(step, angle));
}

}  // namespace features::collection::VovedaroWheel
