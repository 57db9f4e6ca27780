#include "content/ConfirmationContent.h"

#include "content/SceneSkeleton.h"
#include "core/scenes/ConfirmationPopup.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::engine::Object;
using platform::ui::EnsureRect;

namespace {

struct ButtonParts {
    platform::ui::Button* button;
    foundation::SkinableText* text;
};

ButtonParts AddButton(Object& parent, const char* name, double x, platform::engine::Color color) {
    Object& object = Object::Create(name, &parent);
    auto& rect = EnsureRect(object);
    rect.SetAnchoredPosition({x, -170});
    rect.SetSizeDelta({220, 80});
    object.AddComponent<platform::ui::Image>().SetColor(color);
    auto& button = object.AddComponent<platform::ui::Button>();
    return {&button, &AddLabel(object, "Text", 0, 200, 28)};
}

}  // namespace

void BuildConfirmationScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Confirmation");
    auto& controller = skeleton.root->AddComponent<core::scenes::ConfirmationScene>();

    Object& backdrop = Object::Create("Backdrop", skeleton.canvas);
    EnsureRect(backdrop).StretchToParent();
    backdrop.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.7});

    Object& window = Object::Create("Window", skeleton.canvas);
    EnsureRect(window).SetSizeDelta({760, 520});
    window.AddComponent<platform::ui::Image>().SetColor({0.12, 0.1, 0.18, 1});
    AddExitScale(window, 0.2);

    Object& icon = Object::Create("Icon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 150});
    iconRect.SetSizeDelta({160, 160});
    controller.icon = &icon.AddComponent<foundation::SkinableImage>();
    controller.headline = &AddLabel(window, "Headline", 40, 700, 36);
    controller.description = &AddLabel(window, "Description", -50, 700, 26);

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
