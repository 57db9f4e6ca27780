#include "content/FeatureLoaderContent.h"

#include "foundation/assets/AssetPreloader.h"
#include "foundation/assets/FeatureLoaderScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

using foundation::SkinableText;
using platform::engine::Object;
using platform::ui::EnsureRect;
using platform::ui::TextAnchor;

// Popups draw above the base scenes and overlays.
constexpr int kPopupSortingOrder = 100;

SkinableText& AddText(Object& parent, const char* name, platform::ui::Vector2 position,
                      double fontSize) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta({560, fontSize * 1.5});
    auto& text = object.AddComponent<SkinableText>();
    text.SetFontSize(fontSize);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return text;
}

}  // namespace

void BuildFeatureLoaderScene(platform::engine::Scene& scene) {
    Object& root = scene.CreateObject("FeatureLoader");
    EnsureRect(root);
    root.AddComponent<platform::ui::Canvas>().SetSortingOrder(kPopupSortingOrder);
    root.AddComponent<foundation::AssetPreloader>();
    auto& controller = root.AddComponent<foundation::FeatureLoaderScene>();

    Object& backdrop = Object::Create("Backdrop", &root);
    EnsureRect(backdrop).StretchToParent();
    backdrop.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.7});

    Object& window = Object::Create("Window", &root);
    EnsureRect(window).SetSizeDelta({640, 320});
    controller.progressPercent = &AddText(window, "ProgressPercent", {0, 80}, 48);
    controller.progressText = &AddText(window, "ProgressText", {0, 0}, 32);
    controller.bundlesText = &AddText(window, "BundlesText", {0, -80}, 24);
}

void RegisterFeatureLoaderContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(FeatureLoaderSceneAddress), std::move(skinLabels), &BuildFeatureLoaderScene);
}

}  // namespace content
