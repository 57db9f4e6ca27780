/*
 * Moves a pointer arrow with two steppers, one for the rail's sideways slide and one for the
 * pointer's turn. SetEngaged and AddForce store targets and times, and Update does the moving.
 * While a kick is running, the spring back to rest is held off.
 */
#include "features/collection/vovedarowheel/WiggleArrow.h"

#include <algorithm>
#include <cmath>

#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/Jukebox.h"

namespace features::collection::VovedaroWheel {

namespace {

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
    _slideTarget = engage ? 0.0 : (inverseDirection ? -60.0 : 60.0);
    _sliding = rail.Get() != nullptr;
}

float WiggleArrow::GetForce(float speed) const {
    if (std::abs(speed) < MinSpeed) {
        return 0;
    }
    const float force = std::clamp(power * speed, -maxAngle, maxAngle);
    // The floor matters for a small power: at power 50, speed 0.002 gives 0.1, which is raised to
    // 0.2 with the sign of the speed.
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
        // Compares the squared distance, so the rail must be within 0.00001 of its origin. During
        // a slide both the kick and its sound are dropped.
        if (p.x * p.x + p.y * p.y >= 1e-10) {
            return;
        }
    }
    const float force = GetForce(speed);
    if (playSound) {
        GibLaut(force);
    }
    if (arrow.Get()) {
        // The target is an angle, not an increment, so a new kick replaces a running one and
        // restarts its time.
        _kickTarget = inverseDirection ? -force : force;
        _kickLeft = KickSeconds;
    }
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
    const double dt = platform::engine::Time::DeltaTime();
    if (auto* railObject = rail.Get(); railObject && _sliding) {
        auto& slider = platform::ui::EnsureRect(*railObject);
        auto position = slider.AnchoredPosition();
        const double step = SlideSpeed * dt;
        const double gap = _slideTarget - position.x;
        // The last step lands exactly on the target, which the comparison below relies on to end
        // the slide. At 0.02 s a frame the step is 6, so 60 takes ten frames.
        position.x = std::abs(gap) <= step ? _slideTarget : position.x + std::copysign(step, gap);
        _sliding = position.x != _slideTarget;
        slider.SetAnchoredPosition(position);
    }
    auto* pointerObject = arrow.Get();
    if (!pointerObject) {
        return;
    }
    auto& pointer = platform::ui::EnsureRect(*pointerObject);
    double angle = ArrowAngle(pointer);
    // Brings the angle into a range around zero, so 350 becomes -10 and the spring takes the short
    // way back.
    if (angle > 180) {
        angle -= 360;
    }
    if (_kickLeft > 0) {
        // Taking dt out of the time left gives even steps: with 0.1 s left and frames of 0.025 s
        // the shares are 1/4, 1/3, 1/2 and 1. The cap stops a long frame from overshooting.
        const double share = std::min(1.0, dt / _kickLeft);
        _kickLeft -= dt;
        SetArrowAngle(pointer, angle + (_kickTarget - angle) * share);
        return;
    }
    const double step = springAmount * dt;
    SetArrowAngle(pointer, std::abs(angle) <= step ? 0.0 : angle - std::copysign(step, angle));
}

}  // namespace features::collection::VovedaroWheel
