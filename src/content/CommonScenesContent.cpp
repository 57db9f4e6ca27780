/*
 * Builds and registers two popups: an error window and an opaque curtain for video ads. The error
 * builder creates the labels and links them to the controller, which is where the message and code
 * are to be filled in; only the button's text is set here. Its button closes the scene through the
 * controller.
 */
#include "content/CommonScenesContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/ErrorScene.h"
#include "core/scenes/SmallScenes.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace content {

using platform::engine::Object;

void BuildErrorScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "Error");
    auto& controller = skeleton.root->AddComponent<core::scenes::ErrorScene>();

    Object& window = *BuildPopup(*skeleton.canvas, {.size = {720, 420}}).window;
    // The label is centred at 75 and made 32 * 1.2 * 4 = 153.6 high just below, so it reaches down
    // to about -2 and stays clear of the code line centred at -45.
    controller.label = &AddLabel(window, "Label", 75, 640, 32);
    // Messages run to four lines.
    platform::ui::EnsureRect(controller.label->GetObject()).SetSizeDelta({640, 32 * 1.2 * 4});
    controller.errorCodeLabel = &AddLabel(window, "ErrorCode", -45, 640, 22);

    Object& button = AddBox(window, "ContinueButton", 0, -140, 280, 80, {0.2, 0.65, 0.3, 1});
    auto& click = button.AddComponent<platform::ui::Button>();
    AddLabel(button, "Text", 0, 260, 30).SetText(Translated("div.ok"));
    // The click handler holds a Ref instead of a raw pointer and tests it on each tap, so a tap
    // after the controller is gone does nothing.
    platform::engine::Ref<core::scenes::ErrorScene> popup(controller);
    click.OnClick.Subscribe([popup] {
        if (auto* error = popup.Get()) {
            error->CloseScene();
        }
    });
}

void BuildVideoAdScene(platform::engine::Scene& scene) {
    SceneSkeleton skeleton = MakeSceneSkeleton(scene, "VideoAd");
    auto& controller = skeleton.root->AddComponent<core::scenes::VideoAdScene>();
    controller.popupModeSeeThrough = false;
    AddPanel(*skeleton.canvas, "Curtain", {0, 0, 0, 1});
}

void RegisterCommonScenesContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(std::string(ErrorSceneAddress), skinLabels,
                                                     &BuildErrorScene);
    // The last registration takes the labels by move; new ones belong above it.
    platform::content::BuiltInContent::RegisterScene(std::string(VideoAdSceneAddress),
                                                     std::move(skinLabels), &BuildVideoAdScene);
}

}  // namespace content
