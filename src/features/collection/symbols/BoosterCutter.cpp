/*
 * Turns pointer movement into cuts and watches the sensors for the moment the pack is open. Update
 * samples the pointer once a frame and hands it to TouchRules or PointerRules, which remember the
 * entry point in _mouseStart and call CutTo on the way out. FixedUpdate works apart from this on
 * physics steps and reaches PackOpened through the sensors alone, whatever the number of cuts.
 */
#include "features/collection/symbols/BoosterCutter.h"

#include <algorithm>

#include "core/config/Device.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/scenes/SceneLoader.h"
#include "features/collection/symbols/LineVisualizer.h"
#include "platform/device/physics/PhysicsBody.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/device/physics/SpriteCutter.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace features::collection::Symbols {

namespace {

using platform::device::PhysicsBody;
using platform::engine::Object;
using platform::engine::Vector2;

}  // namespace

bool BoosterCutter::IsTouchScreenDevice() {
    const auto runtime = core::app::Device::Runtime();
    return runtime == platform::device::RuntimePlatform::IPhonePlayer ||
           runtime == platform::device::RuntimePlatform::Android;
}

platform::ui::Camera* BoosterCutter::SceneCamera() {
    // The flag is set before the search, so the lookup runs once even if it finds no loader;
    // Update then returns early in every frame.
    if (!_cameraLooked) {
        _cameraLooked = true;
        if (auto* loader =
                core::l10n::CoreExtensionMethods::GetSceneLoader(GetObject().GetScene())) {
            _sceneCamera = loader->camera;
        }
    }
    return _sceneCamera.Get();
}

platform::device::PhysicsWorld* BoosterCutter::World() const {
    return GetObject().GetComponentInParent<platform::device::PhysicsWorld>();
}

bool BoosterCutter::OverPack(Vector2 point) const {
    const auto* world = World();
    return world && !world->OverlapPoint(point).empty();
}

void BoosterCutter::Update() {
    auto* events = platform::ui::EventSystem::Current();
    auto* camera = SceneCamera();
    if (!events || !camera) {
        return;
    }
    const auto& pointer = events->Pointer();
    const auto world = camera->ScreenToWorldPoint({pointer.position.x, pointer.position.y, 0});
    const Vector2 point{world.x, world.y};
    const bool pressed = events->IsPointerDown();
    // A press since the last frame, also one that was let go within the frame.
    const bool pressedAgain = pointer.clickTime != _pressTime;
    // A release and new press between two frames leave pressed true in both; the changed clickTime
    // still reports a new press. A whole tap between two frames counts as wentUp only.
    const bool wentDown = pressed && (!_wasPressed || pressedAgain);
    const bool wentUp = (!pressed && _wasPressed) || (pressedAgain && !pressed);
    _wasPressed = pressed;
    _pressTime = pointer.clickTime;
    if (IsTouchScreenDevice()) {
        TouchRules(pressed, wentDown, wentUp, point);
    } else {
        PointerRules(point);
    }
}

void BoosterCutter::TouchRules(bool pressed, bool wentDown, bool wentUp, Vector2 point) {
    const bool over = OverPack(point);
    if (wentDown) {
        // Decided anew at each press, so a denied swipe stays denied until the next one.
        _denied = over;
    }
    if (wentUp) {
        // Cleared before the return below, so a finger lifted on the pack cuts nothing.
        _contact = false;
    }
    if (!pressed || _denied) {
        return;
    }
    if (over) {
        if (!_contact) {
            // The first sample over the pack, not the exact edge: samples at y 5 (off), 3 (over),
            // 0 (over) and -4 (off) cut from 3 to -4.
            _mouseStart = point;
        }
        _contact = true;
    } else if (_contact) {
        _contact = false;
        CutTo(point);
    }
}

void BoosterCutter::PointerRules(Vector2 point) {
    if (OverPack(point)) {
        if (_denied) {
            return;
        }
        if (!_contact) {
            _mouseStart = point;
        }
        _contact = true;
    } else if (_contact) {
        _contact = false;
        CutTo(point);
    } else {
        // Reached only off the pack with no swipe under way. From here on, entering the pack
        // starts a swipe.
        _denied = false;
    }
}

void BoosterCutter::CutTo(Vector2 point) {
    LinecastCut(_mouseStart, point);
    RenderCutSlice(_mouseStart, point);
    onCut.Raise();
}

void BoosterCutter::LinecastCut(Vector2 start, Vector2 end) {
    auto* world = World();
    if (!world) {
        return;
    }
    // A cast finds no collider it starts inside, and a swipe starts inside the pack: the cast
    // back from the end finds those.
    std::vector<platform::engine::Ref<Object>> drawn;
    const auto keep = [&drawn](const platform::device::RaycastHit& hit) {
        Object* object = hit.body ? &hit.body->GetObject() : nullptr;
        if (!object || !object->GetComponent<platform::ui::Image>()) {
            return;
        }
        // Both casts can report the same object; without this test it would be cut twice.
        if (std::none_of(drawn.begin(), drawn.end(),
                         [object](const auto& seen) { return seen.Get() == object; })) {
            drawn.emplace_back(object);
        }
    };
    for (const auto& hit : world->LinecastAll(start, end)) {
        keep(hit);
    }
    for (const auto& hit : world->LinecastAll(end, start)) {
        keep(hit);
    }
    // Cutting starts only after both casts are done, so a piece made here is not cut again by the
    // same swipe.
    for (const auto& target : drawn) {
        Object* object = target.Get();
        Object* piece =
            object ? platform::device::SpriteCutter::CutOffCopy(start, end, *object) : nullptr;
        PhysicsBody* body = piece ? platform::device::SpriteCutter::LiveBody(*piece) : nullptr;
        if (!body) {
            continue;
        }
        body->SetType(platform::device::BodyType::Dynamic);
        body->ApplyImpulse({0, 10});
        body->ApplyAngularImpulse(10.0 * platform::engine::Random::Range(-5, 5));
    }
}

void BoosterCutter::RenderCutSlice(Vector2 start, Vector2 end) {
    if (lineVisualizerPrefab) {
        lineVisualizerPrefab(GetObject()).Visualize(start, end);
    }
}

void BoosterCutter::FixedUpdate() {
    if (_isOpen) {
        return;
    }
    const auto* world = World();
    if (!world) {
        return;
    }
    for (const auto& detector : openDetectors) {
        const auto* object = detector.Get();
        const auto* sensor = object ? platform::device::SpriteCutter::LiveBody(*object) : nullptr;
        // A sensor without a body yet is passed over: it neither counts as uncovered nor stops the
        // others from counting.
        if (!sensor || !sensor->HasBody()) {
            continue;
        }
        if (!world->IsTouchingOther(*sensor)) {
            // One uncovered sensor settles the step, and the two steps need not come from the same
            // sensor. The sequence covered, uncovered, covered, uncovered, uncovered counts 0, 1,
            // 0, 1, 2 and opens on the last.
            if (++_uncoveredFor >= 2) {
                PackOpened();
            }
            return;
        }
    }
    _uncoveredFor = 0;
}

void BoosterCutter::PackOpened() {
    // Set before the event, so a handler that reads IsOpen already gets true.
    _isOpen = true;
    onPackOpened.Raise();
    if (auto* pack = boosterPack.Get()) {
        // The move is relative: a pack at y 200 ends at -800.
        platform::tween::Move(pack->GetTransform(), {0, -1000, 0}, 1)
            .SetRelative(true)
            .SetEase(platform::tween::Ease::InQuad);
    }
}

}  // namespace features::collection::Symbols
