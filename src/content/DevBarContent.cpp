/*
 * Lays out a developer panel above the app's scenes: a grid of buttons, then a text input with a
 * list of scene handles below it, and a console to their right. The grid is built first because
 * its number of rows decides where everything else starts. The built-in buttons call methods of
 * the scene controller, while feature rows bring their own actions. The controller receives the
 * input, the list and the console text as borrowed pointers.
 */
#include "content/DevBarContent.h"

#include <string>

#include "content/SceneSkeleton.h"
#include "core/scenes/DevBarScene.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

using core::scenes::DevBarScene;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Above every scene the app opens.
constexpr int kSortingOrder = 32000;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 56;
constexpr double kGap = 8;
// Seven columns end at 8 + 7 * 188 - 8 = 1316, which is also the console's right edge. The
// console's width is written as five columns beside the two of the input, so changing this number
// means changing that one too.
constexpr int kButtonsPerRow = 7;

// One built-in button. The action is a pointer to a DevBarScene method without arguments, called
// on the live controller when the button is tapped.
struct ButtonSpec {
    const char* name;
    const char* label;
    void (DevBarScene::*action)();
};

// Order sets position: the first seven entries fill the top row and the other five start the
// second. Rows from features follow straight after, so a new entry here shifts them.
constexpr ButtonSpec kButtons[] = {
    {"ReloadApp", "Reload app", &DevBarScene::ReloadApp},
    {"Performance", "Performance", &DevBarScene::TogglePerformanceDisplay},
    {"DeleteSettings", "Delete settings", &DevBarScene::DeleteAllSettings},
    {"CloseOverlay", "Close overlay", &DevBarScene::CloseOverlay},
    {"ClosePopup", "Close popup", &DevBarScene::ClosePopup},
    {"UpdateCatalogs", "Update catalogs", &DevBarScene::UpdateContentCatalogs},
    {"ClearCacheForKey", "Clear cache: key", &DevBarScene::ClearCacheForKey},
    {"ClearCacheForAll", "Clear cache: all", &DevBarScene::ClearCacheForAllFeatures},
    {"ResetConsent", "Reset consent", &DevBarScene::ResetConsent},
    {"ClearConsole", "Clear console", &DevBarScene::ClearConsole},
    {"TestException", "Test exception", &DevBarScene::ThrowTestException},
    {"Close", "Close", &DevBarScene::CloseScene},
};

platform::ui::Text& AddText(Object& parent, std::string name, double fontSize,
                            platform::ui::TextAnchor alignment) {
    Object& object = Object::Create(std::move(name), &parent);
    EnsureRect(object).StretchToParent();
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    // The text does not catch taps, so they reach the button or input box it lies on.
    text.SetRaycastTarget(false);
    return text;
}

// Turns a running index into a grid cell, the remainder giving the column and the quotient the
// row. Index 9 is column 2, row 1: x = 8 + 2 * 188 = 384 and y = 8 + 64 = 72.
platform::ui::Button& DevBarContentAddButton(Object& panel, int index, const std::string& name,
                                             const std::string& label) {
    const double x = kGap + (index % kButtonsPerRow) * (kButtonWidth + kGap);
    const double y = kGap + (index / kButtonsPerRow) * (kButtonHeight + kGap);
    Object& object = AddBox(panel, name, x, y, kButtonWidth, kButtonHeight, {0.25, 0.25, 0.32, 1},
                            BoxAnchor::TopLeft);
    AddText(object, "Text", 22, platform::ui::TextAnchor::MiddleCenter).SetText(label);
    return object.AddComponent<platform::ui::Button>();
}

// The bar's own buttons, then the rows features added; returns how many button rows it used.
int AddButtons(Object& panel, DevBarScene& bar) {
    // Both loops share this counter, so feature buttons continue in the cell after the last
    // built-in one.
    int index = 0;
    for (const auto& spec : kButtons) {
        auto& button = DevBarContentAddButton(panel, index++, spec.name, spec.label);
        // The handler keeps a Ref and checks it on each tap, so it does nothing once the bar is
        // gone.
        platform::engine::Ref<DevBarScene> target(&bar);
        button.OnClick.Subscribe([target, action = spec.action] {
            if (auto* scene = target.Get()) {
                (scene->*action)();
            }
        });
    }
    // The rows are read once while the scene is built; one added later shows up only when the
    // scene is built again.
    for (const auto& row : DevBarScene::Rows()) {
        DevBarContentAddButton(panel, index++, row.name, row.label).OnClick.Subscribe(row.action);
    }
    // Division rounded up, so a partly filled row counts: 12 buttons give 18 / 7 = 2 rows, 14
    // still give 2, and 15 give 3.
    return (index + kButtonsPerRow - 1) / kButtonsPerRow;
}

void BuildDevBarScene(platform::engine::Scene& scene) {
    Object& root = scene.CreateObject(std::string(DevBarScene::SceneName));
    auto& bar = root.AddComponent<DevBarScene>();
    Object& canvasObject = Object::Create("Canvas", &root);
    EnsureRect(canvasObject);
    canvasObject.AddComponent<platform::ui::Canvas>().SetSortingOrder(kSortingOrder);

    Object& panel = AddPanel(canvasObject, "Panel", {0, 0, 0, 0.85});
    const int buttonRows = AddButtons(panel, bar);

    // First free line under the buttons. Two rows give 8 + 2 * 64 = 136.
    const double top = kGap + buttonRows * (kButtonHeight + kGap);
    Object& input = AddBox(panel, "LabelInput", kGap, top, 2 * kButtonWidth + kGap, kButtonHeight,
                           {0.9, 0.9, 0.9, 1}, BoxAnchor::TopLeft);
    auto& field = input.AddComponent<platform::ui::InputField>();
    auto& typed = AddText(input, "Text", 24, platform::ui::TextAnchor::MiddleLeft);
    typed.SetColor({0, 0, 0, 1});
    field.SetTextComponent(&typed);
    bar.labelInput = &field;

    const double listTop = top + kButtonHeight + kGap;
    Object& list = AddBox(panel, "SceneHandles", kGap, listTop, 2 * kButtonWidth + kGap, 600,
                          {0.1, 0.1, 0.14, 1}, BoxAnchor::TopLeft);
    // Clips the text to the box, since the list may grow longer than its 600 units.
    list.AddComponent<platform::ui::RectMask2D>();
    bar.sceneHandles = &AddText(list, "Text", 20, platform::ui::TextAnchor::UpperLeft);

    Object& console =
        AddBox(panel, "ConsoleOutput", 2 * (kButtonWidth + kGap) + kGap, top,
               5 * (kButtonWidth + kGap) - kGap, 700, {0.1, 0.1, 0.14, 1}, BoxAnchor::TopLeft);
    // The console grows to 100000 characters; only its newest lines fit.
    console.AddComponent<platform::ui::RectMask2D>();
    // Rich text is turned off below so that markup in a logged message is shown as written instead
    // of being applied.
    bar.consoleOutput = &AddText(console, "Text", 18, platform::ui::TextAnchor::UpperLeft);
    bar.consoleOutput->SetRichTextEnabled(false);
}

}  // namespace

// Registers under the scene's own name in the engine's SceneRegistry, without skin labels, unlike
// the scenes that go through BuiltInContent.
void RegisterDevBarContent() {
    platform::engine::SceneRegistry::Register(std::string(DevBarScene::SceneName),
                                              &BuildDevBarScene);
}

}  // namespace content
