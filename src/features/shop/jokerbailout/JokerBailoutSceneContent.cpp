/*
 * Builds the joker bail-out popup in code and registers its builder under the scene's address. The
 * builder creates the controller first, then the window and its labels, and last connects the shop
 * button to the controller. The click handling itself lives in JokerBailoutScene.
 */
#include "features/shop/jokerbailout/JokerBailoutSceneContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/jokerbailout/JokerBailoutScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/ConfirmButton.h"
#include "ui/LocalizedText.h"

namespace features::shop {

namespace {

using platform::engine::Object;

// Puts a LocalizedText on a new label and returns it, so the caller can link it to a button. The
// slug selects the text, so no wording is fixed here.
ui::LocalizedText& AddLocalizedLabel(Object& parent, const char* name, double y, double fontSize,
                                     const char* slug) {
    auto& text = content::AddLabel(parent, name, y, 700, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

}  // namespace

void BuildJokerBailoutScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "JokerBailout");
    auto& controller = skeleton.root->AddComponent<JokerBailoutScene>();

    Object& window =
        *content::BuildPopup(
             *skeleton.canvas,
             {.size = {760, 480}, .close = content::PopupCloseButton{.position = {340, 200}}})
             .window;
    AddLocalizedLabel(window, "Headline", 120, 36, "confirmation.out_jokers");
    AddLocalizedLabel(window, "Description", 20, 26, "confirmation.need_jokers");

    Object& shopButton =
        content::AddBox(window, "ShopButton", 0, -150, 260, 80, {0.2, 0.65, 0.3, 1});
    auto& button = shopButton.AddComponent<ui::ConfirmButton>();
    button.label = &AddLocalizedLabel(shopButton, "Text", 0, 28, "confirmation.to_shop");
    // JokerBailoutScene::Initialize subscribes to the click through this Ref. Left unset, the
    // button would show but a tap would not reach ButtonOnClick.
    controller.button = &button;
}

void RegisterJokerBailoutContent(std::vector<std::string> skinLabels) {
    // Only the builder's address is handed over here. The address constant is the one the feature
    // registration also uses, so opener and content agree.
    platform::content::BuiltInContent::RegisterScene(
        std::string(JokerBailoutScene::Address), std::move(skinLabels), &BuildJokerBailoutScene);
}

}  // namespace features::shop
