#pragma once
// BoosterCutter: opens the booster pack by a swipe across it (namespace
// features::collection::Symbols). Each frame it reads the current event system's pointer, turns
// its screen point into a world point through the scene's camera, and counts the point as over
// the pack when any 2D collider holds it.
//
// Touch platforms (iOS, Android): a press on the pack denies the swipe; a release clears the
// contact; while held and not denied, entering the pack marks where the swipe came in, and
// leaving it cuts from there. Other platforms need no button: a pointer that starts on the pack
// (the swipe starts denied) must first leave it; then entering and leaving the pack cuts.
//
// A cut (LinecastCut) splits every collider the segment crosses whose object is drawn by an
// image (platform::device::SpriteCutter); each cut-off piece becomes dynamic and is thrown with
// an impulse (0, 10) and an angular impulse of 10 x (-5 .. 4). Every cut draws a fading line
// (RenderCutSlice) and raises onCut, also when it split nothing.
//
// Open detection, every physics step until open: the first sensor of openDetectors that touches
// no other collider counts one step; two steps in a row open the pack (PackOpened: onPackOpened,
// then the pack slides down 1000 units over 1 s, InQuad). A step where every sensor is touched
// starts the count again.
//
// Rules: main thread only. Put it on the object of the PhysicsWorld, after the world, so that the
// world has stepped when the sensors are read. Once open it stays open.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector.h"

namespace platform::device {
class PhysicsBody;
class PhysicsWorld;
}  // namespace platform::device
namespace platform::ui {
class Camera;
}

namespace features::collection::Symbols {

class LineVisualizer;

class BoosterCutter : public platform::engine::Component {
public:
    platform::engine::Ref<platform::engine::Object> boosterPack;
    std::function<LineVisualizer&(platform::engine::Object& parent)> lineVisualizerPrefab;
    // The objects of the sensors (their bodies may be made when they wake).
    std::vector<platform::engine::Ref<platform::engine::Object>> openDetectors;
    platform::engine::Event<> onCut;
    platform::engine::Event<> onPackOpened;

    // The phone platforms; every other one uses the pointer rules.
    static bool IsTouchScreenDevice();
    platform::ui::Camera* SceneCamera();

    void LinecastCut(platform::engine::Vector2 start, platform::engine::Vector2 end);
    void RenderCutSlice(platform::engine::Vector2 start, platform::engine::Vector2 end);
    void PackOpened();

    bool IsOpen() const { return _isOpen; }
    int UncoveredFor() const { return _uncoveredFor; }

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    platform::device::PhysicsWorld* World() const;
    bool OverPack(platform::engine::Vector2 point) const;
    void CutTo(platform::engine::Vector2 point);
    void TouchRules(bool pressed, bool wentDown, bool wentUp, platform::engine::Vector2 point);
    void PointerRules(platform::engine::Vector2 point);

    platform::engine::Vector2 _mouseStart;
    bool _contact = false;
    // The pointer rules start denied: a pointer already on the pack must leave it first.
    bool _denied = !IsTouchScreenDevice();
    bool _isOpen = false;
    int _uncoveredFor = 0;
    platform::engine::Ref<platform::ui::Camera> _sceneCamera;
    bool _cameraLooked = false;
    bool _wasPressed = false;
    double _pressTime = -1;
};

}  // namespace features::collection::Symbols
