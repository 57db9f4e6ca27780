/*
 * Builds the start-up screen from plain images, texts and two progress bars, then wires the parts
 * into the ui::LoadingScene controller on the root. The helpers each create one object under a
 * given parent, and the order of their calls matters: later siblings draw over earlier ones.
 * Sprites are made in code, so the screen needs no loaded artwork. Registration only hands the
 * builder to the scene registry under the scene's name.
 */
#include "content/LoadingContent.h"

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "ui/ProgressBar.h"
#include "ui/loading/LoadingScene.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

// The image ignores ray casts, so these decorative parts take no taps. The object is returned
// rather than the image, so that callers can hang children or further components on it.
Object& AddImage(Object& parent, const char* name, platform::ui::Vector2 position,
                 platform::ui::Vector2 size) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    object.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    return object;
}

// Pointers to the parts of one bar, none of them owned: the objects belong to the scene. They let
// BuildLoadingScene tint the images and pass them to the controller without searching for them.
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
    // Created before the mask, so it lies behind the filler and shows wherever the filler has
    // moved away.
    auto* background =
        AddImage(object, "Background", {0, 0}, {640, 32}).GetComponent<platform::ui::Image>();
    Object& mask = AddImage(object, "Mask", {0, 0}, {640, 32});
    mask.AddComponent<platform::ui::RectMask2D>();
    Object& filler = AddImage(mask, "Filler", {0, 0}, {640, 32});
    auto& bar = object.AddComponent<ui::ProgressBar>();
    // Filler and mask have the same width, so at offset 0 the filler covers the whole mask, and
    // shifted sideways by 320 it leaves half of the 640 showing the background.
    bar.filler = &filler;
    return {&object, &bar, background, mask.GetComponent<platform::ui::Image>(),
            filler.GetComponent<platform::ui::Image>()};
}

Object& LoadingContentAddText(Object& parent, const char* name, double y, double fontSize) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({0, y});
    // The box is half as high again as the font, which leaves room for one line: size 28 gives a
    // height of 42.
    rect.SetSizeDelta({900, fontSize * 1.5});
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return object;
}

constexpr platform::engine::Color BackgroundColor{0.1, 0.06, 0.2, 1};
constexpr platform::engine::Color LogoColor{0.85, 0.62, 0.15, 1};
constexpr platform::engine::Color BarBackgroundColor{0.2, 0.15, 0.32, 1};
constexpr platform::engine::Color BarFillerColor{0.95, 0.75, 0.2, 1};
constexpr platform::ui::Vector2 LogoSize{480, 200};
constexpr platform::ui::Vector2 BarSize{640, 32};

// A plain shape of that size: the renderer fills it with the image's colour.
std::vector<ui::LocalizedSprite> Shape(const char* name, platform::ui::Vector2 size) {
    // The sprite takes whole pixels while its rectangle keeps the doubles. The cast cuts off
    // fractions, so sizes should be whole numbers, as they are here.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    return {{ui::DeviceLanguage::en_GB,
             platform::ui::Sprite::Make(name, "", width, height, {0, 0, size.x, size.y})}};
}

// The client's own artwork, for every language: a backdrop, the logo and the bar.
ui::LoadingScreenAssets BuiltInArtwork() {
    ui::LoadingScreenAssets assets;
    assets.backgroundImage = Shape("loading-background", {1920, 1080});
    assets.logo = Shape("loading-logo", LogoSize);
    assets.progressBarBackground = Shape("loading-bar-background", BarSize);
    assets.progressBarFiller = Shape("loading-bar-filler", BarSize);
    assets.progressBarMask = Shape("loading-bar-mask", BarSize);
    return assets;
}

}  // namespace

void BuildLoadingScene(platform::engine::Scene& scene) {
    Object& root = scene.CreateObject(std::string(LoadingSceneName));
    auto& controller = root.AddComponent<ui::LoadingScene>();
    Object& canvasObject = Object::Create("Canvas", &root);
    EnsureRect(canvasObject);
    // A sorting order below 0 keeps this canvas under canvases that stay at 0 or above.
    canvasObject.AddComponent<platform::ui::Canvas>().SetSortingOrder(-1);

    Object& background = AddImage(canvasObject, "Background", {0, 0}, {1920, 1080});
    // Stretching replaces the 1920 by 1080 size given above. The fitter then enlarges the image,
    // at its own aspect ratio, until it covers the canvas both ways, so the excess is cut off at
    // the edges instead of leaving bare strips.
    EnsureRect(background).StretchToParent();
    auto& fitter = background.AddComponent<platform::ui::AspectRatioFitter>();
    fitter.SetAspectMode(platform::ui::AspectMode::EnvelopeParent);
    background.GetComponent<platform::ui::Image>()->SetColor(BackgroundColor);
    // The splash reaches from y -145 to 305 and the logo from 100 to 300, so the logo lies within
    // the splash's height and has to be created after it to stay on top.
    Object& splash = AddImage(canvasObject, "Splash", {0, 80}, {800, 450});
    Object& logo = AddImage(canvasObject, "Logo", {0, 200}, LogoSize);
    logo.GetComponent<platform::ui::Image>()->SetColor(LogoColor);
    LoadingContentAddText(logo, "LogoText", 0, 72)
        .GetComponent<platform::ui::Text>()
        ->SetText("CASINO");
    BarParts mainBar = AddBar(canvasObject, "ProgressBar", -300);
    mainBar.background->SetColor(BarBackgroundColor);
    // RectMask2D clips by its rectangle and not by the image's pixels, so the mask image can be
    // fully transparent while the filler is still cut to shape.
    mainBar.mask->SetColor({0, 0, 0, 0});
    mainBar.filler->SetColor(BarFillerColor);
    // AddBar makes no text for a percentage, so both bars are told not to show one.
    mainBar.bar->showPercent = false;
    Object& status = LoadingContentAddText(canvasObject, "StatusText", -350, 28);
    BarParts download = AddBar(canvasObject, "DownloadProgressBar", -410);
    download.bar->showPercent = false;
    // Switching off the bar's own object hides its background, mask and filler together. The
    // download text is a sibling, not a child, and needs its own switch below.
    download.object->SetActive(false);
    Object& downloadText = LoadingContentAddText(canvasObject, "DownloadText", -450, 22);
    downloadText.SetActive(false);
    // Added after the bars and texts so that its translucent tint lies over them; the age mark
    // comes later still and stays untinted.
    Object& warning = AddImage(canvasObject, "StagingWarnColor", {0, 0}, {1920, 1080});
    EnsureRect(warning).StretchToParent();
    warning.GetComponent<platform::ui::Image>()->SetColor({1, 0.3, 0, 0.25});
    warning.SetActive(false);
    // The age mark, clear of the bottom edge.
    Object& externalLogo = AddImage(canvasObject, "ExternalLogo", {0, -470}, {120, 60});
    externalLogo.GetComponent<platform::ui::Image>()->SetSprite(
        platform::ui::Sprite::Make("loading-age-mark", "", 120, 60, {0, 0, 120, 60}));
    externalLogo.GetComponent<platform::ui::Image>()->SetColor(BarBackgroundColor);
    LoadingContentAddText(externalLogo, "AgeText", 0, 28)
        .GetComponent<platform::ui::Text>()
        ->SetText("18+");

    // Wiring waits until every part exists. The warning tint and the age mark are passed as whole
    // objects, the other parts as components.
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
    controller.loadingScreenAssets = {BuiltInArtwork()};
}

void RegisterLoadingContent() {
    platform::engine::SceneRegistry::Register(std::string(LoadingSceneName), &BuildLoadingScene);
}

}  // namespace content
