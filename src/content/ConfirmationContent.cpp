/*
 * Builds the confirmation popup and links its icon, texts and three buttons to the controller on
 * the root. No text, image or click handler is set here, so the popup's content and its reaction
 * to taps have to come through those links.
 */
#include "content/ConfirmationContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/ConfirmationPopup.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

// Pairs a button with its caption so that one call can return both. The pointers are borrowed from
// the scene's objects.
struct ButtonParts {
    platform::ui::Button* button;
    foundation::SkinableText* text;
};

// All buttons share the row at -170 and a size of 220 by 80; only name, x and colour vary. The
// caption is 200 wide, 10 less than the box on each side.
ButtonParts AddButton(Object& parent, const char* name, double x, platform::engine::Color color) {
    Object& object = AddBox(parent, name, x, -170, 220, 80, color);
    auto& button = object.AddComponent<platform::ui::Button>();
    return {&button, &AddLabel(object, "Text", 0, 200, 28)};
}

}  // namespace

void BuildConfirmationScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Confirmation");
    auto& controller = skeleton.root->AddComponent<core::scenes::ConfirmationScene>();

    Object& window = *BuildPopup(*skeleton.canvas, {.size = {760, 520}}).window;
    Object& icon = Object::Create("Icon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 150});
    iconRect.SetSizeDelta({160, 160});
    controller.icon = &icon.AddComponent<foundation::SkinableImage>();
    controller.headline = &AddLabel(window, "Headline", 40, 700, 36);
    controller.description = &AddLabel(window, "Description", -50, 700, 26);

    // Confirm covers -240 to -20 and cancel 20 to 240, while custom covers -110 to 110 and so
    // takes space from both. The positions suit either the single button or the pair, not a row of
    // three.
    auto custom = AddButton(window, "CustomButton", 0, {0.2, 0.65, 0.3, 1});
    auto confirm = AddButton(window, "ConfirmButton", -130, {0.2, 0.65, 0.3, 1});
    auto cancel = AddButton(window, "CancelButton", 130, {0.55, 0.2, 0.2, 1});
    controller.customButton = custom.button;
    controller.customButtonText = custom.text;
    controller.confirmButton = confirm.button;
    controller.confirmButtonText = confirm.text;
    controller.cancelButton = cancel.button;
    controller.cancelButtonText = cancel.text;
}

void RegisterConfirmationContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(ConfirmationSceneAddress), std::move(skinLabels), &BuildConfirmationScene);
}

}  // namespace content
