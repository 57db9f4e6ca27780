/*
 * Builds the bail-out overlays in code and registers them under their scene addresses. MakeLayout
 * creates the skeleton, the scene component and the popup window; AddFreeSide then fills the part
 * that both layouts share, and the double builder adds the paid offer next to it. The builders
 * store the created widgets in the public pointers of the scene and the offer view, which is how
 * the scene code finds them. MakeLayout must run first, because it supplies the window the other
 * parts are placed in.
 */
#include "features/shop/bailout/BailoutContent.h"

#include <string>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/bailout/BailoutBaseScene.h"
#include "features/shop/bailout/BailoutDoubleScene.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "features/shop/bailout/BailoutReward.h"
#include "features/shop/bailout/OfferView.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"
#include "ui/effects/AnimationParticle.h"
#include "ui/effects/FountainAnimation.h"

namespace features::shop::Bailout {

namespace {

using platform::engine::Object;

ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                double fontSize, const char* slug) {
    // The label is created first and LocalizedText is added to the same object; the returned
    // component lets the caller keep it for later replacements.
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Passed to the fountain as the builder of its particles, so it sets up one chip and nothing about
// its movement.
void BuildFlyer(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({30, 30});
    root.AddComponent<platform::ui::Image>().SetColor({0.95, 0.8, 0.2, 1});
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ui::AnimationParticle>();
}

// Builder for one entry of the offer's reward row, with the amount above the name; BailoutReward
// reaches both labels through the pointers set here.
void BuildRewardItem(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({100, 80});
    auto& item = root.AddComponent<BailoutReward>();
    item.amountTxt = &content::AddLabel(root, "Amount", 15, 100, 22);
    item.nameTxt = &content::AddLabel(root, "Name", -20, 100, 16);
}

// The free side: its chips, collect button and check mark, and the flight over the window.
void AddFreeSide(Object& window, Object& side, BailoutBaseScene& scene) {
    // The scene's Initialize later fills the "amount" placeholder of this text with the free
    // chips.
    scene.chipsAmount = &AddLocalized(side, "Chips", 60, 320, 36, "bailout.free_chips");
    scene.collectBtn = &content::AddBoxButton<ui::DefaultButton>(side, "CollectButton", 0, -80, 220,
                                                                 70, {0.2, 0.65, 0.3, 1});
    AddLocalized(scene.collectBtn->GetObject(), "Text", 0, 200, 26, "bailout.collect");
    // Same position as the collect button, 0 and -80, because UpdateFreeCheckmark hides the button
    // and shows this in its place.
    scene.freeCheckmark =
        &content::AddBox(side, "FreeCheckmark", 0, -80, 60, 60, {0.2, 0.8, 0.3, 1});
    Object& holder = content::AddRect(window, "ChipsFlight", 0, 0, 700, 400);
    auto& fountain = holder.AddComponent<ui::FountainAnimation>();
    fountain.holder = &holder;
    fountain.targetPrefab = {"ChipFlyer", &BuildFlyer};
    // The pool matches the burst, 8 and 8; a larger spawnCount should raise poolSize with it.
    fountain.poolSize = 8;
    fountain.spawnCount = 8;
    fountain.useTransforms = false;
    fountain.dimension = {300, 200};
    holder.SetActive(false);
    scene.chipsAnimator = &fountain;
}

// A template because the two layouts attach different scene classes to the same skeleton. The
// window comes back through the reference parameter, as the return value is the scene.
template <class Scene>
Scene& MakeLayout(platform::engine::Scene& engineScene, const char* rootName, double width,
                  bool closable, Object*& window) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(engineScene, rootName);
    auto& scene = skeleton.root->AddComponent<Scene>();
    content::PopupLook look{.size = {width, 460}};
    if (closable) {
        // Offsets count from the window's centre: a width of 900 puts the button at x 410, 40
        // inside the right edge, and leaves the title 780 wide.
        look.close = content::PopupCloseButton{.position = {width / 2 - 40, 190}};
    }
    look.title = content::PopupTitle{.slug = "bailout.title", .y = 180, .width = width - 120};
    window = content::BuildPopup(*skeleton.canvas, look).window;
    return scene;
}

}  // namespace

void BuildSingleLayout(platform::engine::Scene& engineScene) {
    Object* window = nullptr;
    // Built without a close button, so this layout relies on the scene to close itself.
    auto& scene = MakeLayout<BailoutBaseScene>(engineScene, "BailoutSingle", 520, false, window);
    AddFreeSide(*window, content::AddRect(*window, "Free", 0, -20, 480, 320), scene);
}

void BuildDoubleLayout(platform::engine::Scene& engineScene) {
    Object* window = nullptr;
    auto& scene = MakeLayout<BailoutDoubleScene>(engineScene, "BailoutDouble", 900, true, window);
    // The free side spans x -420 to -20 and the offer below spans 20 to 420, which leaves a gap of
    // 40 and fits the window of 900.
    AddFreeSide(*window, content::AddRect(*window, "Free", -220, -20, 400, 320), scene);
    // Overrides the false set by AddFreeSide, so it has to come after that call; the start object
    // below is also placed under the holder created there.
    scene.chipsAnimator->useTransforms = true;
    Object& start =
        content::AddRect(*scene.chipsAnimator->holder.Get(), "ChipsStart", -250, 0, 10, 10);
    scene.chipsAnimator->startPos = &start;
    // The scene gets the rectangle of the very object the fountain starts from, so moving one
    // moves the other.
    scene.chipsStartPos = &platform::ui::EnsureRect(start);

    Object& paid = content::AddRect(*window, "Offer", 220, -20, 400, 320);
    auto& view = paid.AddComponent<OfferView>();
    view.chipsAmountTxt = &AddLocalized(paid, "OfferChips", 110, 380, 32, "bailout.offer_chips");
    Object& rewards = content::AddRect(paid, "Rewards", 0, 20, 380, 100);
    rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    view.rewardSpawner = &rewards.AddComponent<ui::RewardSpawner>();
    view.rewardSpawner->rewardPrefab = {"BailoutReward", &BuildRewardItem};
    auto& buy = content::AddBoxButton<ui::BuyButton>(paid, "BuyButton", 0, -80, 220, 70,
                                                     {0.85, 0.65, 0.1, 1});
    buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 0, 200, 28);
    buy.spinner = &content::AddRect(buy.GetObject(), "Spinner", 0, 0, 40, 40);
    view.buyBtn = &buy;
    // The view and the scene share this one button.
    scene.buyBtn = &buy;
    scene.offerView = &view;
    scene.purchaseCheckmark =
        &content::AddBox(paid, "PurchaseCheckmark", 0, -80, 60, 60, {0.2, 0.8, 0.3, 1});
}

void RegisterBailoutContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Both single addresses use the same builder. The labels are copied for the first two calls
    // and may be moved just in the last, since a moved vector has unspecified contents.
    BuiltInContent::RegisterScene(std::string(Feature::Single01LayerAddress), skinLabels,
                                  &BuildSingleLayout);
    BuiltInContent::RegisterScene(std::string(Feature::Single02LayerAddress), skinLabels,
                                  &BuildSingleLayout);
    BuiltInContent::RegisterScene(std::string(Feature::DoubleLayerAddress), std::move(skinLabels),
                                  &BuildDoubleLayout);
}

}  // namespace features::shop::Bailout
