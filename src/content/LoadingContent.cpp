#include "content/LoadingContent.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

Object& AddImage(Object& parent, const char* name, platform::ui::Vector2 position,
                 platform::ui::Vector2 size) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    return object;
}

Object& AddBar(Object& parent, const char* name, double y, bool withMask) {
    Object& bar = Object::Create(name, &parent);
    auto& rect = EnsureRect(bar);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({640, 32});
    AddImage(bar, "Background", {0, 0}, {640, 32});
    Object& holder = withMask ? AddImage(bar, "Mask", {0, 0}, {640, 32}) : bar;
    auto* filler =
        AddImage(holder, "Filler", {0, 0}, {640, 32}).GetComponent<platform::ui::Image>();
    filler->SetType(platform::ui::ImageType::Filled);
    filler->SetFillMethod(platform::ui::FillMethod::Horizontal);
    filler->SetFillAmount(0);
    return bar;
}

Object& AddText(Object& parent, const char* name, double y, double fontSize) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({900, fontSize * 1.5});
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return object;
}

}  // namespace

void BuildLoadingScene(platform::engine::Scene& scene) {
    Object& root = scene.CreateObject(std::string(LoadingSceneName));
    Object& canvasObject = Object::Create("Canvas", &root);
    EnsureRect(canvasObject);
    canvasObject.AddComponent<platform::ui::Canvas>().SetSortingOrder(-1);

    Object& background = AddImage(canvasObject, "Background", {0, 0}, {1920, 1080});
    EnsureRect(background).StretchToParent();
    auto& fitter = background.AddComponent<platform::ui::AspectRatioFitter>();
    fitter.SetAspectMode(platform::ui::AspectMode::EnvelopeParent);
    AddImage(canvasObject, "Splash", {0, 80}, {800, 450});
    AddImage(canvasObject, "Logo", {0, 320}, {480, 200});
    AddBar(canvasObject, "ProgressBar", -300, true);
    AddText(canvasObject, "StatusText", -350, 28);
    AddBar(canvasObject, "DownloadProgressBar", -410, false).SetActive(false);
    AddText(canvasObject, "DownloadText", -450, 22).SetActive(false);
    Object& warning = AddImage(canvasObject, "StagingWarnColor", {0, 0}, {1920, 1080});
    EnsureRect(warning).StretchToParent();
    warning.GetComponent<platform::ui::Image>()->SetColor({1, 0.3, 0, 0.25});
    warning.SetActive(false);
    AddImage(canvasObject, "ExternalLogo", {0, -500}, {240, 80});
}

void RegisterLoadingContent() {
    platform::engine::SceneRegistry::Register(std::string(LoadingSceneName), &BuildLoadingScene);
}

}  // namespace content
