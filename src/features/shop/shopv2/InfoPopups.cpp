/*
 * Builds the high-roller popup in code and registers the builder under the address that
 * HighrollerShopCard opens. The scene class on the root has an empty Initialize, so all the popup
 * shows is set here.
 */
#include "features/shop/shopv2/InfoPopups.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/shopv2/HighrollerShopCard.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/LocalizedText.h"

namespace features::shop::ShopV2 {

namespace {

using platform::engine::Object;

// The label takes its words from the translation slug. Its width of 660 leaves 100 of the 760-wide
// window free, so a wider text needs a wider window too.
void AddText(Object& parent, std::string name, double y, double fontSize, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, 660, fontSize);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
}

void BuildHighrollerInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HighrollerInfo");
    skeleton.root->AddComponent<HighrollerInfoScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 480},
         .title = content::PopupTitle{.slug = "highroller.info_title", .y = 180, .width = 640},
         .close = content::PopupCloseButton{.position = {340, 200}}},
        [](Object& window) { AddText(window, "Description", 0, 26, "highroller.info_text"); });
}

}  // namespace

void RegisterInfoPopupsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The address constant is shared with the card's info button, so both sides change together.
    BuiltInContent::RegisterScene(std::string(HighrollerShopCard::HighrollerInfoSceneAddress),
                                  std::move(skinLabels), &BuildHighrollerInfo);
}

}  // namespace features::shop::ShopV2
