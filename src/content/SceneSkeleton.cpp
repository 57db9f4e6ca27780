/*
 * Supplies the building blocks for compiled-in scenes: the root with its loader, camera and
 * canvas, then labels, boxes, panels and the exit animation to put under that canvas. A builder
 * calls MakeSceneSkeleton first, since the other parts need a parent object. Two text helpers
 * normalise registry addresses and translate slugs.
 */
#include "content/SceneSkeleton.h"

#include <algorithm>
#include <cctype>

#include "core/l10n/LocalizationManager.h"
#include "core/scenes/SceneLoader.h"
#include "foundation/assets/SkinableText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::engine::Object;

SceneSkeleton MakeSceneSkeleton(platform::engine::Scene& scene, std::string rootName) {
    SceneSkeleton skeleton;
    Object& root = scene.CreateObject(std::move(rootName));
    skeleton.root = &root;
    skeleton.loader = &root.AddComponent<core::scenes::SceneLoader>();

    Object& cameraObject = Object::Create("Camera", &root);
    auto& camera = cameraObject.AddComponent<platform::ui::Camera>();
    camera.SetRenderType(platform::ui::CameraRenderType::Overlay);

    Object& canvasObject = Object::Create("Canvas", &root);
    platform::ui::EnsureRect(canvasObject);
    auto& canvas = canvasObject.AddComponent<platform::ui::Canvas>();
    canvas.SetRenderMode(platform::ui::CanvasRenderMode::ScreenSpaceCamera);
    // In camera mode the canvas is drawn through a given camera, so the camera is created first
    // and assigned here. The loader gets the same pair below.
    canvas.SetWorldCamera(&camera);
    skeleton.canvas = &canvasObject;

    skeleton.loader->camera = &camera;
    skeleton.loader->canvas = &canvas;
    return skeleton;
}

// The label is centred sideways in its parent, with y measured from the middle. It ignores ray
// casts, so a tap on a button's label reaches the button.
foundation::SkinableText& AddLabel(Object& parent, std::string name, double y, double width,
                                   double fontSize) {
    Object& object = Object::Create(std::move(name), &parent);
    auto& rect = platform::ui::EnsureRect(object);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({width, fontSize * 1.5});
    auto& text = object.AddComponent<foundation::SkinableText>();
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

void AddCloseMark(Object& button) {
    // SizeDelta equals the real size only while the rectangle is not stretched, so the button
    // needs a fixed size. A 60 by 60 button gets a mark of font size 36.
    const auto size = platform::ui::EnsureRect(button).SizeDelta();
    const double side = std::min(size.x, size.y);
    AddLabel(button, "Mark", 0, side, side * 0.6).SetText("\u00d7");
}

Object& AddRect(Object& parent, std::string name, double x, double y, double width, double height,
                BoxAnchor anchor) {
    using platform::ui::RectEdge;
    Object& object = Object::Create(std::move(name), &parent);
    auto& rect = platform::ui::EnsureRect(object);
    // The anchor changes what x and y mean. For Centre they are offsets from the parent's middle,
    // with y upwards. For the corners they are insets from the edges, with y downwards: TopRight
    // with x 20 and width 60 covers 20 to 80 from the right edge.
    switch (anchor) {
        case BoxAnchor::Centre:
            rect.SetAnchoredPosition({x, y});
            rect.SetSizeDelta({width, height});
            break;
        case BoxAnchor::TopLeft:
        case BoxAnchor::TopRight:
            rect.SetInsetAndSizeFromParentEdge(
                anchor == BoxAnchor::TopLeft ? RectEdge::Left : RectEdge::Right, x, width);
            rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, y, height);
            break;
    }
    return object;
}

Object& AddBox(Object& parent, std::string name, double x, double y, double width, double height,
               platform::engine::Color color, BoxAnchor anchor) {
    Object& object = AddRect(parent, std::move(name), x, y, width, height, anchor);
    object.AddComponent<platform::ui::Image>().SetColor(color);
    return object;
}

Object& AddPanel(Object& parent, std::string name, platform::engine::Color color) {
    Object& object = Object::Create(std::move(name), &parent);
    platform::ui::EnsureRect(object).StretchToParent();
    object.AddComponent<platform::ui::Image>().SetColor(color);
    return object;
}

// The animation must wait for the popup to close, so it does not play by itself; otherwise the
// object would shrink as soon as it appeared. Without auto-kill it also survives its own end.
// InBack swells the object slightly before it shrinks to nothing.
void AddExitScale(Object& object, double seconds) {
    auto& exit = object.AddComponent<platform::tween::TweenAnimation>("exit");
    exit.Settings().kind = platform::tween::TweenAnimationKind::Scale;
    exit.Settings().to = {0, 0, 0};
    exit.Settings().duration = seconds;
    exit.Settings().ease = platform::tween::Ease::InBack;
    exit.SetAutoPlay(false);
    exit.SetAutoKill(false);
}

std::string RegistryAddress(std::string_view address) {
    std::string lower(address);
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The text is looked up once, at the call, so a string already placed does not follow a later
// language change. With no localization running the slug comes back marked, as in
// ###connection.bad_connection###.
std::string Translated(const std::string& slug) {
    if (auto* localization = core::l10n::LocalizationManager::Running()) {
        return localization->GetTranslatedText(slug);
    }
    return "###" + slug + "###";
}

}  // namespace content
