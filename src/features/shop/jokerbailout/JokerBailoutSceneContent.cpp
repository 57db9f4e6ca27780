#include "features/shop/jokerbailout/JokerBailoutSceneContent.h"

#include "content/SceneSkeleton.h"
#include "features/shop/jokerbailout/JokerBailoutScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace features::shop {

using platform::engine::Object;
using platform::ui::EnsureRect;

void BuildJokerBailoutScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "JokerBailout");
    auto& controller = skeleton.root->AddComponent<JokerBailoutScene>();

    Object& backdrop = Object::Create("Backdrop", skeleton.canvas);
    EnsureRect(backdrop).StretchToParent();
    backdrop.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 0.7});

    Object& window = Object::Create("Window", skeleton.canvas);
    EnsureRect(window).SetSizeDelta({760, 480});
    window.AddComponent<platform::ui::Image>().SetColor({0.12, 0.1, 0.18, 1});
    content::AddExitScale(window, 0.2);
    content::AddLabel(window, "Headline", 120, 700, 36)
        .SetText(content::Translated("confirmation.out_jokers"));
    content::AddLabel(window, "Description", 20, 700, 26)
        .SetText(content::Translated("confirmation.need_jokers"));

    Object& shopButton = Object::Create("ShopButton", &window);
    auto& rect = EnsureRect(shopButton);
    rect.SetAnchoredPosition({0, -150});
    rect.SetSizeDelta({260, 80});
    shopButton.AddComponent<platform::ui::Image>().SetColor({0.2, 0.65, 0.3, 1});
    controller.button = &shopButton.AddComponent<platform::ui::Button>();
    content::AddLabel(shopButton, "Text", 0, 240, 28)
        .SetText(content::Translated("confirmation.to_shop"));
}

void RegisterJokerBailoutContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        std::string(JokerBailoutScene::Address), std::move(skinLabels), &BuildJokerBailoutScene);
}

}  // namespace features::shop
