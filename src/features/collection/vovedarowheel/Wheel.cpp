/*
 * Turns drags into reel spins. Setup orders the prizes, hands them with the winning index to the
 * reel of the wheel's type and starts the entry turn; until that ends, _inputBlocked holds off the
 * pointer. Pointer events pass through ToViewport to PointerDown, PointerHeld and PointerUp:
 * holding rotates the reel and feeds the sampler, and release calls PrepareSpin, which reads the
 * sampler's average. A committed spin sets _wheelSpun, which shuts out further input and lets the
 * reel's start and finish events through to the wheel's own.
 */
#include "features/collection/vovedarowheel/Wheel.h"

#include <algorithm>
#include <cmath>

#include "features/collection/vovedarowheel/Reel.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/VovedaroWheelLogChannel.h"
#include "features/collection/vovedarowheel/WiggleArrow.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinColor.h"
#include "foundation/assets/SkinableImage.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Screen.h"
#include "ui/Jukebox.h"

namespace features::collection::VovedaroWheel {

namespace {

using core::data::RewardHelper::Reward;

// Both edges count as inside; the height is not checked.
bool InBand(platform::engine::Vector2 viewport) {
    return viewport.x >= 0.25 && viewport.x <= 0.75;
}

}  // namespace

// A change of direction drops the old samples, so they can't cancel the new motion: after 4 and 6,
// a sample of -3 gives an average of -3 instead of 2.33.
void Wheel::VelocitySampler::AddSample(float velocity) {
    const float average = GetAverage();
    if (average != 0 && ((velocity > 0 && average < 0) || (velocity < 0 && average > 0))) {
        Reset();
    }
    // The array is a ring: once five samples are in, the next overwrites the oldest.
    _velocitySamples[_sampleIndex % _velocitySamples.size()] = velocity;
    ++_sampleIndex;
}

// Zeros count as empty slots: 6, 0 and 3 average 4.5, not 3. With zeros alone the result is 0,
// which avoids a division by zero.
float Wheel::VelocitySampler::GetAverage() const {
    float sum = 0;
    int count = 0;
    for (const float sample : _velocitySamples) {
        if (sample != 0) {
            sum += sample;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / static_cast<float>(count);
}

void Wheel::VelocitySampler::Reset() {
    _velocitySamples.fill(0);
}

Reel* Wheel::GetReel() const {
    return _wheelType == CreditType::Ticket ? ticketWheel.Get() : tokenWheel.Get();
}

void Wheel::Setup(CreditType wheelType, Rarity rarity, const Reward& reward,
                  const std::vector<Reward>& potentialRewards) {
    if (auto* box = jukebox.Get()) {
        if (!Feature::SoundEnabled()) {
            box->SetMute(true);
        }
        if (box->GetTrack("SpinLoop")) {
            box->PlayTrack("SpinLoop");
        }
    }
    // Must be set before SkinWheel and GetReel run, as the reel is picked by it.
    _wheelType = wheelType;
    SkinWheel(wheelType, rarity).Forget(LogChannelName);
    _order.clear();
    if (!potentialRewards.empty()) {
        const Reward& top = potentialRewards.front();
        std::vector<std::pair<int, Reward>> rest;
        for (std::size_t i = 1; i < potentialRewards.size(); ++i) {
            // Shuffles by sorting on random keys; equal keys keep pool order. Copies of the top
            // prize are dropped, other duplicates stay. Pool A, B, A, C with keys 70 for B and 12
            // for C becomes A, C, B.
            if (!potentialRewards[i].Equals(&top)) {
                rest.emplace_back(platform::engine::Random::Range(0, 100), potentialRewards[i]);
            }
        }
        std::stable_sort(rest.begin(), rest.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        _order.push_back(top);
        for (auto& [key, prize] : rest) {
            _order.push_back(std::move(prize));
        }
    }
    _winningIndex = -1;
    // The first match wins; in the order A, C, B a peeked B gives index 2.
    for (std::size_t i = 0; i < _order.size(); ++i) {
        if (_order[i].Equals(&reward)) {
            _winningIndex = static_cast<int>(i);
            break;
        }
    }
    auto* reel = GetReel();
    if (!reel) {
        return;
    }
    reel->Setup(_order, _winningIndex);
    // Starts from the reel's present field, so the first Spinning event doesn't count as a field
    // change.
    _lastField = reel->CurrentField();
    const platform::engine::Ref<Wheel> self(this);
    // Drops the subscriptions of an earlier Setup, which would otherwise raise each event twice.
    _reelEvents.clear();
    _reelEvents.push_back(reel->SpinStart.SubscribeScoped([self] {
        if (auto* wheel = self.Get(); wheel && wheel->_wheelSpun) {
            wheel->onWheelStarted.Raise();
        }
    }));
    _reelEvents.push_back(reel->SpinComplete.SubscribeScoped([self] {
        if (auto* wheel = self.Get(); wheel && wheel->_wheelSpun) {
            wheel->onWheelFinished.Raise();
        }
    }));
    _reelEvents.push_back(reel->Spinning.SubscribeScoped([self](float delta) {
        if (auto* wheel = self.Get()) {
            wheel->OnSpinning(delta);
        }
    }));
    StartRoutine(EntryAnimation());
}

std::string Wheel::SkinBase(CreditType wheelType, Rarity rarity) {
    return "vovedarowheel/graphics/wheel/" + ToLowerString(wheelType) + "/" + ToLowerString(rarity);
}

platform::engine::Task<void> Wheel::SkinWheel(CreditType wheelType, Rarity rarity) {
    const std::string base = SkinBase(wheelType, rarity);
    if (auto* frame = body.Get()) {
        frame->SetAddress(base + "/wheel");
    }
    for (auto* marker : {arrowL.Get(), arrowR.Get()}) {
        if (marker) {
            marker->SetAddress(base + "/marker");
        }
    }
    // The wheel may be destroyed during the load, so after the await members are reached through
    // this reference only. If it is gone, the loaded handle is released here, as OnDestroy can no
    // longer do it.
    const platform::engine::Ref<Wheel> self(this);
    auto load = co_await foundation::AssetManager::LoadSkinnedAssetAsync<foundation::SkinColor>(
        base + "/reelColor", true, &GetObject());
    auto* wheel = self.Get();
    if (!wheel) {
        if (load.Asset) {
            foundation::AssetManager::Release(load.Handle);
        }
        co_return;
    }
    if (!load.Asset) {
        co_return;
    }
    // The wheel owns one colour handle at a time; the old one is released once its replacement has
    // loaded.
    if (wheel->_matHandle.IsValid()) {
        foundation::AssetManager::Release(wheel->_matHandle);
    }
    wheel->_matHandle = load.Handle;
    auto* reel = wheel->GetReel();
    if (!reel) {
        co_return;
    }
    // A flat colour is passed for both ends of the reel's gradient.
    if (load.Asset->HasColorGradient()) {
        const auto gradient = foundation::GetGradientClone(*load.Asset);
        reel->Skin(gradient.topLeft, gradient.bottomLeft);
    } else {
        reel->Skin(load.Asset->GetColor(), load.Asset->GetColor());
    }
}

void Wheel::OnDestroy() {
    if (_matHandle.IsValid()) {
        foundation::AssetManager::Release(_matHandle);
        _matHandle = {};
    }
}

platform::engine::Routine Wheel::EntryAnimation() {
    if (auto* box = jukebox.Get(); box && box->GetTrack("Appear")) {
        box->PlayTrack("Appear");
    }
    EngageArrows(true);
    if (auto* reel = GetReel()) {
        reel->EntryAnimation().Forget(LogChannelName);
        const platform::engine::Ref<Reel> turning(*reel);
        // Waits at least one frame before asking whether the reel is tweening, and checks the
        // reference each time in case the reel has gone.
        do {
            co_await platform::engine::WaitFrames{1};
        } while (turning.Get() && turning.Get()->IsTweening());
    }
    EngageArrows(false);
    _inputBlocked = false;
}

// Plays the hand at 3, 4.5, 14.5 and 16 seconds, and so on. _wheelSpun is read only once per pair
// of plays.
platform::engine::Routine Wheel::TutorialRoutine() {
    co_await platform::engine::WaitForSeconds{3};
    while (!_wheelSpun) {
        for (const double wait : {1.5, 10.0}) {
            if (auto* hand = tutoHand.Get()) {
                hand->GetObject().SetActive(true);
                hand->Rewind();
                hand->Play();
            }
            co_await platform::engine::WaitForSeconds{wait};
        }
    }
}

void Wheel::Start() {
    _tutorial = StartRoutine(TutorialRoutine());
}

void Wheel::EngageArrows(bool engage) {
    for (auto* arrow : {waL.Get(), waR.Get()}) {
        if (arrow) {
            arrow->SetEngaged(engage);
        }
    }
}

void Wheel::OnSpinning(float delta) {
    auto* reel = GetReel();
    if (!reel) {
        return;
    }
    const int field = reel->CurrentField();
    // The arrows are kicked only on frames where the field changes; crossing several fields within
    // one frame gives one kick.
    if (field != _lastField) {
        const auto force = static_cast<float>(platform::engine::Time::DeltaTime() * delta);
        for (auto* arrow : {waL.Get(), waR.Get()}) {
            if (arrow) {
                arrow->AddForce(force);
            }
        }
    }
    _lastField = field;
}

// The sign carries the direction and the size picks the motion: an average of 42 is clamped to 30
// and commits, -3 gives a free spin and 0.01 does nothing. After a free spin _wheelSpun stays
// false, so the player can drag again.
void Wheel::PrepareSpin() {
    auto* reel = GetReel();
    if (!reel) {
        return;
    }
    const float v =
        std::clamp(_velocitySampler.GetAverage(), -Reel::MaxSpinVelocity, Reel::MaxSpinVelocity);
    if (std::abs(v) < Reel::MinSpinVelocity) {
        return;
    }
    if (std::abs(v) < Reel::MinStartVelocity) {
        reel->SpinReal(v);
        return;
    }
    // Stopped before the hand is hidden, since the routine could otherwise show it again between
    // its two plays.
    if (_tutorial.IsRunning()) {
        StopRoutine(_tutorial);
    }
    _wheelSpun = true;
    if (auto* hand = tutoHand.Get()) {
        hand->GetObject().SetActive(false);
    }
    EngageArrows(true);
    reel->SpinFake(v);
}

platform::engine::Vector2 Wheel::ToViewport(platform::engine::Vector2 screen) const {
    if (auto* camera = sceneCamera.Get()) {
        const auto point = camera->ScreenToViewportPoint({screen.x, screen.y, 100});
        return {point.x, point.y};
    }
    // At least 1, so a screen size of zero can't cause a division by zero. On a screen 1080 wide,
    // x 270 gives 0.25.
    const double width = std::max(1, platform::ui::Screen::Width());
    const double height = std::max(1, platform::ui::Screen::Height());
    return {screen.x / width, screen.y / height};
}

void Wheel::PointerDown(platform::engine::Vector2 viewport) {
    if (_inputBlocked || _wheelSpun || !InBand(viewport)) {
        return;
    }
    _lastMousePos = viewport;
    // Clears the previous drag's speeds; a tap without movement then averages 0 and spins nothing.
    _velocitySampler.Reset();
}

void Wheel::PointerHeld(platform::engine::Vector2 viewport) {
    if (_inputBlocked || _wheelSpun || !InBand(viewport)) {
        return;
    }
    auto* reel = GetReel();
    // With a frame of 0.016 s and a move of 0.05, this gives 0.016 x 0.05 x 5000 = 4.
    const auto v = static_cast<float>(platform::engine::Time::DeltaTime() *
                                      ((viewport.y - _lastMousePos.y) * DragSpeed));
    if (reel) {
        reel->Rotate(v);
    }
    _velocitySampler.AddSample(v);
    // The arrows engage from an average of 5 in either direction.
    EngageArrows(std::abs(_velocitySampler.GetAverage()) >= 5);
    _lastMousePos = viewport;
}

// A release outside the band starts no spin.
void Wheel::PointerUp(platform::engine::Vector2 viewport) {
    if (_inputBlocked || _wheelSpun || !InBand(viewport)) {
        return;
    }
    PrepareSpin();
    _lastMousePos = viewport;
}

void Wheel::OnPointerDown(platform::ui::PointerEventData& eventData) {
    PointerDown(ToViewport(eventData.position));
}

void Wheel::OnDrag(platform::ui::PointerEventData& eventData) {
    PointerHeld(ToViewport(eventData.position));
}

void Wheel::OnPointerUp(platform::ui::PointerEventData& eventData) {
    PointerUp(ToViewport(eventData.position));
}

}  // namespace features::collection::VovedaroWheel
