#pragma once
// A booster pack to swipe in tests: a scene camera (through the root's scene loader), an event
// system, a physics world with the cutter, a pack picture of 2 x 2.8 world units at the origin
// and a sensor just inside each corner. Pointer steps are given in world points.

#include <string>
#include <utility>
#include <vector>

#include "core/scenes/SceneLoader.h"
#include "features/collection/symbols/BoosterCutter.h"
#include "features/collection/symbols/LineVisualizer.h"
#include "platform/device/physics/PhysicsWorld.h"
#include "platform/device/physics/RectBody.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/RectTransform.h"

namespace boosterrig {

using platform::engine::Object;
using platform::engine::Vector2;
namespace Symbols = features::collection::Symbols;

struct PointerStep {
    enum class Action { Down, Move, Up } action;
    Vector2 at;
};

inline Object& AddRect(Object& parent, const std::string& name, Vector2 at, Vector2 size) {
    Object& object = Object::Create(name, &parent);
    auto& rect = platform::ui::EnsureRect(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return object;
}

// Builds under root, which must be a root object of a loaded scene.
class PackRig {
public:
    using MakeCutter = Symbols::BoosterCutter& (*)(Object& on);
    static Symbols::BoosterCutter& PlainCutter(Object& on) {
        return on.AddComponent<Symbols::BoosterCutter>();
    }

    explicit PackRig(Object& root, MakeCutter make = &PlainCutter) {
        auto& loader = root.AddComponent<core::scenes::SceneLoader>();
        Object& cameraObject = Object::Create("Camera", &root);
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        camera = &cameraObject.AddComponent<platform::ui::Camera>();
        loader.camera = camera;
        events = &Object::Create("EventSystem", &root).AddComponent<platform::ui::EventSystem>();
        unboxing = &Object::Create("Unboxing", &root);
        unboxing->AddComponent<platform::device::PhysicsWorld>();
        cutter = &make(*unboxing);
        pack = &Object::Create("BoosterPack", unboxing);
        picture = &AddRect(*pack, "Pack", {0, 0}, {2, 2.8});
        picture->AddComponent<platform::ui::Image>();
        picture->AddComponent<platform::device::RectBody>();
        for (const Vector2 at :
             {Vector2{-0.85, 1.25}, {0.85, 1.25}, {-0.85, -1.25}, {0.85, -1.25}}) {
            Object& sensor = AddRect(*pack, "Sensor", at, {0.1, 0.1});
            sensor.AddComponent<platform::device::RectBody>(
                platform::device::BodyType::Static,
                platform::device::ShapeOptions{.isSensor = true});
            cutter->openDetectors.emplace_back(&sensor);
        }
        cutter->boosterPack = pack;
        cutter->lineVisualizerPrefab = [](Object& parent) -> Symbols::LineVisualizer& {
            Object& object = AddRect(parent, "CutLine", {0, 0}, {1, 1});
            auto& visualizer = object.AddComponent<Symbols::LineVisualizer>();
            visualizer.lineRenderer = &object.AddComponent<platform::ui::LineRenderer>(4);
            return visualizer;
        };
        cutter->onCut.Subscribe([this] { ++cuts; });
        cutter->onPackOpened.Subscribe([this] { ++opened; });
    }

    Vector2 Screen(Vector2 world) const {
        const auto point = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {point.x, point.y};
    }

    // Each step, then one frame.
    void Play(platform::engine::Loop& loop, const std::vector<PointerStep>& steps) {
        for (const auto& step : steps) {
            const Vector2 at = Screen(step.at);
            switch (step.action) {
                case PointerStep::Action::Down:
                    events->PointerDown(at);
                    break;
                case PointerStep::Action::Move:
                    events->PointerMove(at);
                    break;
                case PointerStep::Action::Up:
                    events->PointerUp(at);
                    break;
            }
            loop.RunFrame();
        }
    }

    // The pieces cut off the pack so far.
    std::size_t Pieces() const {
        std::size_t count = 0;
        for (const Object* child : pack->Children()) {
            count += child->Name() == "Pack piece" ? 1 : 0;
        }
        return count;
    }

    platform::ui::Camera* camera = nullptr;
    platform::ui::EventSystem* events = nullptr;
    Object* unboxing = nullptr;
    Symbols::BoosterCutter* cutter = nullptr;
    Object* pack = nullptr;
    Object* picture = nullptr;
    int cuts = 0;
    int opened = 0;
};

// Into the pack near its top, out through its right side: the top-right corner comes off.
inline const std::vector<PointerStep>& CornerSwipe() {
    using A = PointerStep::Action;
    static const std::vector<PointerStep> steps{
        {A::Move, {0.6, 1.7}}, {A::Move, {0.6, 1.3}}, {A::Move, {1.3, 0.8}}};
    return steps;
}

}  // namespace boosterrig
