#pragma once
// The frame every compiled-in scene that the scene manager opens is built on (namespace
// content): a root object with the scene loader, an overlay camera on an object of its own
// (the camera stack switches it on and off), and the root canvas drawn through that camera.
//
//   void BuildShopScene(Scene& scene) {
//       SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Shop");
//       auto& controller = skeleton.root->AddComponent<ShopScene>();
//       Object& title = Object::Create("Title", skeleton.canvas);
//       ...
//   }
//
// The loader is the root's first component, so it wakes before the content below it.
// Rules: main thread only; call from a scene builder.

#include <string>
#include <string_view>

#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
class Scene;
}  // namespace platform::engine
namespace core::scenes {
class SceneLoader;
}
namespace foundation {
class SkinableText;
}

namespace content {

struct SceneSkeleton {
    platform::engine::Object* root = nullptr;
    core::scenes::SceneLoader* loader = nullptr;
    // The object of the root canvas; content goes below it.
    platform::engine::Object* canvas = nullptr;
};

SceneSkeleton MakeSceneSkeleton(platform::engine::Scene& scene, std::string rootName);

// A skinned text label under parent, centred, sizeDelta width x (fontSize x 1.5).
foundation::SkinableText& AddLabel(platform::engine::Object& parent, std::string name, double y,
                                   double width, double fontSize);

// The "×" of a close button, centred on it and as tall as its rect allows; takes no touches.
void AddCloseMark(platform::engine::Object& button);

// Where the (x, y) of a box is measured from.
enum class BoxAnchor {
    // The box's centre from the parent's centre (the anchored position).
    Centre,
    // The box's left and top edges inset from the parent's left and top edges.
    TopLeft,
    // The box's right and top edges inset from the parent's right and top edges.
    TopRight,
};

// An object under parent with a rect of width x height at (x, y).
platform::engine::Object& AddRect(platform::engine::Object& parent, std::string name, double x,
                                  double y, double width, double height,
                                  BoxAnchor anchor = BoxAnchor::Centre);

// A coloured box: AddRect with an image of that colour.
platform::engine::Object& AddBox(platform::engine::Object& parent, std::string name, double x,
                                 double y, double width, double height,
                                 platform::engine::Color color,
                                 BoxAnchor anchor = BoxAnchor::Centre);

// A coloured image under parent that fills it.
platform::engine::Object& AddPanel(platform::engine::Object& parent, std::string name,
                                   platform::engine::Color color);

// An "exit" tween animation on the object that scales it to 0 over `seconds` (kept after it
// completed, so a close can play it again).
void AddExitScale(platform::engine::Object& object, double seconds);

// The running localisation's text for the slug, "###slug###" without one.
std::string Translated(const std::string& slug);

// A content address as the registries list it: lower-case (ASCII).
std::string RegistryAddress(std::string_view address);

}  // namespace content
