/*
 * Builds the welcome overlay in code and registers it under the address that the feature opens.
 * The scene root gets the controller MainScene and beside it WelcomeScene, which runs the pages.
 * One window holds the widgets of all pages at once, and the builder gives WelcomeScene pointers
 * to them; the next button only calls NextPage.
 */
#include "features/bonuses/welcomelayer/WelcomeLayerContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/bonuses/welcomelayer/MainScene.h"
#include "features/bonuses/welcomelayer/WelcomeLayerFeature.h"
#include "features/bonuses/welcomelayer/WelcomeScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/RewardItem.h"

namespace features::bonuses::WelcomeLayer {

namespace {

using platform::engine::Object;

constexpr platform::engine::Color kImage{0.3, 0.25, 0.5, 1};

// Adds a new item under the given parent on each call. The extension covers the whole 220 by 90
// item, with the amount and the name one above the other in the same area.
ui::RewardItem& BuildRewardItem(Object& parent) {
    Object& object = content::AddRect(parent, "RewardItem", 0, 0, 220, 90);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.extensionContent = &content::AddRect(object, "Extension", 0, 0, 220, 90);
    item.amount = &content::AddLabel(object, "Amount", 14, 220, 26);
    item.itemName = &content::AddLabel(object, "Name", -22, 220, 18);
    return item;
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "WelcomeLayer");
    skeleton.root->AddComponent<MainScene>();
    auto& pages = skeleton.root->AddComponent<WelcomeScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1000, 680}, .close = content::PopupCloseButton{.position = {460, 300}}},
        [&pages](Object& window) {
            pages.header1 = &content::AddLabel(window, "Header1", 280, 800, 36);
            pages.header2 = &content::AddLabel(window, "Header2", 220, 800, 28);
            pages.featureDescription =
                &content::AddLabel(window, "FeatureDescription", -150, 800, 22);
            // The two side images are 160 wide at -360 and 360, which leaves -280 to 280 free
            // between them; the 500 wide reward group spans -250 to 250 and fits there.
            pages.slotImg = &content::AddBox(window, "SlotImage", -360, 20, 160, 200, kImage);
            pages.bisonImg = &content::AddBox(window, "BisonImage", 360, 20, 160, 200, kImage);
            Object& group = content::AddRect(window, "RewardGroup", 0, 20, 500, 120);
            // Lines the reward items up side by side; BuildRewardItem places each one at 0, 0.
            group.AddComponent<platform::ui::HorizontalLayoutGroup>();
            pages.rewardGroup = &group;
            // Stores the function itself, so no reward item is built together with the window.
            pages.rewardItemPrefab = &BuildRewardItem;
            // The names start at 2: index 0 becomes "FeatureImage2". The images share one place,
            // which also covers the reward group, so what the player sees depends on which of them
            // are active.
            for (std::size_t i = 0; i < pages.featureImages.size(); ++i) {
                pages.featureImages[i] = &content::AddBox(
                    window, "FeatureImage" + std::to_string(i + 2), 0, 40, 560, 240, kImage);
            }
            pages.pageCounter = &content::AddLabel(window, "PageCounter", -220, 200, 22);
            auto& next = content::AddBoxButton<ui::DefaultButton>(window, "NextButton", 0, -280,
                                                                  320, 70, {0.2, 0.65, 0.3, 1});
            pages.buttonText = &content::AddLabel(next.GetObject(), "Text", 0, 300, 26);
            // Holds a Ref, so a click after the pages component has gone does nothing.
            next.Clicked.Subscribe([to = platform::engine::Ref<WelcomeScene>(pages)] {
                if (auto* shown = to.Get()) {
                    shown->NextPage();
                }
            });
        });
}

}  // namespace

void RegisterWelcomeLayerContent(std::vector<std::string> skinLabels) {
    // The address comes from the same constant that Feature::OpenMainScene uses, so the two cannot
    // drift apart.
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::MainScenePath), std::move(skinLabels), &BuildMainScene);
}

}  // namespace features::bonuses::WelcomeLayer
