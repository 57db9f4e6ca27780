#include "content/LoadingContent.h"

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"
#include "ui/loading/LoadingScene.h"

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

struct BarParts {
    Object* object;
    ui::ProgressBar* bar;
    platform::ui::Image* background;
    platform::ui::Image* mask;
    platform::ui::Image* filler;
};

// The filler slides inside the mask, which clips it: the bar shows its value by position.
BarParts AddBar(Object& parent, const char* name, double y) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({0, y});
    rect.SetSizeDelta({640, 32});
    auto* background =
        AddImage(object, "Background", {0, 0}, {640, 32}).GetComponent<platform::ui::Image>();
    Object& mask = AddImage(object, "Mask", {0, 0}, {640, 32});
    mask.AddComponent<platform::ui::RectMask2D>();
    Object& filler = AddImage(mask, "Filler", {0, 0}, {640, 32});
    auto& bar = object.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    return {&object, &bar, background, mask.GetComponent<platform::ui::Image>(),
            filler.GetComponent<platform::ui::Image>()};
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
    auto& controller = root.AddComponent<ui::LoadingScene>();
    Object& canvasObject = Object::Create("Canvas", &root);
    EnsureRect(canvasObject);
    canvasObject.AddComponent<platform::ui::Canvas>().SetSortingOrder(-1);

    Object& background = AddImage(canvasObject, "Background", {0, 0}, {1920, 1080});
    EnsureRect(background).StretchToParent();
    auto& fitter = background.AddComponent<platform::ui::AspectRatioFitter>();
    fitter.SetAspectMode(platform::ui::AspectMode::EnvelopeParent);
    Object& splash = AddImage(canvasObject, "Splash", {0, 80}, {800, 450});
    Object& logo = AddImage(canvasObject, "Logo", {0, 320}, {480, 200});
    BarParts mainBar = AddBar(canvasObject, "ProgressBar", -300);
    mainBar.bar->showPercent = false;
    Object& status = AddText(canvasObject, "StatusText", -350, 28);
    BarParts download = AddBar(canvasObject, "DownloadProgressBar", -410);
    download.bar->showPercent = false;
    download.object->SetActive(false);
    Object& downloadText = AddText(canvasObject, "DownloadText", -450, 22);
    downloadText.SetActive(false);
    Object& warning = AddImage(canvasObject, "StagingWarnColor", {0, 0}, {1920, 1080});
    EnsureRect(warning).StretchToParent();
    warning.GetComponent<platform::ui::Image>()->SetColor({1, 0.3, 0, 0.25});
    warning.SetActive(false);
    Object& externalLogo = AddImage(canvasObject, "ExternalLogo", {0, -500}, {240, 80});

    controller.progressBar = mainBar.bar;
    controller.downloadProgressBar = download.bar;
    controller.statusText = status.GetComponent<platform::ui::Text>();
    controller.downloadText = downloadText.GetComponent<platform::ui::Text>();
    controller.stagingWarnColor = &warning;
    controller.backgroundImage = background.GetComponent<platform::ui::Image>();
    controller.splashImage = splash.GetComponent<platform::ui::Image>();
    controller.logo = logo.GetComponent<platform::ui::Image>();
    controller.progressBarBackground = mainBar.background;
    controller.progressBarFiller = mainBar.filler;
    controller.progressBarMask = mainBar.mask;
    controller.externalLogo = &externalLogo;
    // One entry for every language. The repository's content carries no loading-screen
    // artwork yet, so its lists are empty and the six images stay disabled.
    controller.loadingScreenAssets = {ui::LoadingScreenAssets{}};
}

void RegisterLoadingContent() {
    platform::engine::SceneRegistry::Register(std::string(LoadingSceneName), &BuildLoadingScene);
}

}  // namespace content
