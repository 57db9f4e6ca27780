#include "features/shop/jokerbailout/JokerBailoutSceneContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/jokerbailout/JokerBailoutScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"

namespace features::shop {

using platform::engine::Object;

void BuildJokerBailoutScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "JokerBailout");
    auto& controller = skeleton.root->AddComponent<JokerBailoutScene>();

    Object& window = *content::BuildPopup(*skeleton.canvas, {.size = {760, 480}}).window;
    content::AddLabel(window, "Headline", 120, 700, 36)
        .SetText(content::Translated("confirmation.out_jokers"));
    content::AddLabel(window, "Description", 20, 700, 26)
        .SetText(content::Translated("confirmation.need_jokers"));

    Object& shopButton =
        content::AddBox(window, "ShopButton", 0, -150, 260, 80, {0.2, 0.65, 0.3, 1});
    controller.button = &shopButton.AddComponent<platform::ui::Button>();
    content::AddLabel(shopButton, "Text", 0, 240, 28)
        .SetText(content::Translated("confirmation.to_shop"));
}

void RegisterJokerBailoutContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(JokerBailoutScene::Address), std::move(skinLabels), &BuildJokerBailoutScene);
}

}  // namespace features::shop
