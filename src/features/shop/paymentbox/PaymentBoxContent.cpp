/*
 * Builds the payment box's scenes and teasers in code and registers the builders under the
 * feature's addresses. Each scene builder makes a skeleton, adds the controller to its root, then
 * creates the objects and stores pointers to them in the controller's public fields, which the
 * controller later reads. Small helpers make the recurring parts: localized labels, wired buttons
 * and progress bars. Some objects start inactive and some handlers are left unconnected here,
 * because the controllers take care of them at run time, so a change to the layout has to be
 * checked against the controller that uses it.
 */
#include "features/shop/paymentbox/PaymentBoxContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/paymentbox/AllBoxesView.h"
#include "features/shop/paymentbox/BoxItem.h"
#include "features/shop/paymentbox/BoxReward.h"
#include "features/shop/paymentbox/BoxesList.h"
#include "features/shop/paymentbox/CurvedAnimator.h"
#include "features/shop/paymentbox/FeatureTeaser.h"
#include "features/shop/paymentbox/InfoLayer.h"
#include "features/shop/paymentbox/MainLayer.h"
#include "features/shop/paymentbox/OpenPaymentBoxLayer.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/SwipeComponent.h"
#include "ui/effects/AnimationParticle.h"
#include "ui/effects/FountainAnimation.h"
#include "ui/layout/ImageFX.h"

namespace features::shop::PaymentBox {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr int kInfoLines = 3;
// Must agree with PlayBoxSkeletonAnimation, which uses the Christmas skeleton for an index above
// 4. The Christmas skeleton therefore covers 5 to 9, and a higher index would ask for a clip that
// SkeletonJson does not declare.
constexpr int kNormalChests = 4;
constexpr int kLastXmasChest = 9;

// The chests' skeletal animations: enter, idle, open and show for each index.
std::string SkeletonJson(bool xmas) {
    std::string animations;
    const auto add = [&](const std::string& name, double seconds) {
        // Adds one entry, with a comma before all but the first. For chest 1 entering, the text is
        // "k1-ani01": {"duration": 1.000000}, since std::to_string writes six decimals.
        animations += (animations.empty() ? "" : ", ") + ("\"" + name + "\": {\"duration\": ") +
                      std::to_string(seconds) + "}";
    };
    // The normal skeleton gets indexes 1 to 4, so 16 clips with four states each; the Christmas
    // one gets 5 to 9, so 20 clips.
    const int first = xmas ? kNormalChests + 1 : 1;
    const int last = xmas ? kLastXmasChest : kNormalChests;
    for (int index = first; index <= last; ++index) {
        for (int state = 1; state <= 4; ++state) {
            const auto kind = static_cast<OpenPaymentBoxLayer::AnimationStates>(state);
            // The names come from the same functions the opening scene uses to play them, so the
            // declared and the requested names cannot drift apart. Odd states (enter and open,
            // each played once) last 1 second, even ones (idle and show, which loop) last 2.
            add(xmas ? OpenPaymentBoxLayer::GetXMasBoxAnimationName(index, kind)
                     : OpenPaymentBoxLayer::GetNormalBoxAnimationName(index, kind),
                state % 2 == 1 ? 1.0 : 2.0);
        }
    }
    return std::string("{\"skeleton\": \"paymentbox-") + (xmas ? "xmas" : "chests") +
           "\", \"animations\": {" + animations + "}}";
}

// Returns the LocalizedText rather than the label, so that a caller can keep it, as the grid does
// for its count of chests. The slug is only stored here as the translation key.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Makes a button of fixed height 70 that calls a member function of the given component. Scene is
// deduced from the argument, so it can be a scene controller or a part such as BoxesList. A null
// slug makes a button without a text, as the two page buttons have.
template <class Scene>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             const char* slug, platform::engine::Color color, Scene& scene,
                             void (Scene::*action)()) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 70, color);
    if (slug) {
        AddLocalized(button.GetObject(), "Text", 0, width - 10, 24, slug);
    }
    // The handler keeps a Ref instead of the plain reference, so a click that comes after the
    // component has gone does nothing rather than using a dangling reference.
    const Ref<Scene> target(scene);
    button.onClickEvent.Subscribe([target, action] {
        if (auto* live = target.Get()) {
            (live->*action)();
        }
    });
    return button;
}

ui::ProgressBar& AddProgressBar(Object& parent, double y, double width) {
    // The filler is a child of the bar and starts at the bar's full width, so both share the same
    // centre and a caller only gives one width.
    Object& barObject = content::AddBox(parent, "ProgressBar", 0, y, width, 24, {0, 0, 0, 0.5});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, 24, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    bar.showPercent = false;
    return bar;
}

// --- Teasers

void BuildTeaser(Object& root, core::feature::TeaserType type) {
    // Both teasers share this one layout; only the root's width differs, 160 for the bar and 220
    // for the feature teaser, and the inner parts of 160 fit in either.
    const bool bar = type == core::feature::TeaserType::Bar;
    EnsureRect(root).SetSizeDelta({bar ? 160.0 : 220.0, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.2, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    view.type = type;
    view.boxIconPrefix = "paymentbox/sprites/teaser-";
    Object& unlocked = content::AddRect(root, "Unlocked", 0, 0, 160, 160);
    view.unlockedContent = &unlocked;
    view.unlockedIcon = &content::AddRect(unlocked, "BoxIcon", 0, 20, 90, 90)
                             .AddComponent<foundation::SkinableImage>();
    view.progressionText = &content::AddLabel(unlocked, "ProgressText", -40, 150, 20);
    view.progressBar = &AddProgressBar(unlocked, -65, 140);
    // The progress bar, the badge and the locked face start inactive, so before the view changes
    // anything the teaser shows its unlocked face with icon and text.
    view.progressBar->GetObject().SetActive(false);
    Object& badge = content::AddBox(root, "Badge", 60, 60, 30, 30, {0.9, 0.2, 0.2, 1});
    badge.SetActive(false);
    view.badge = &badge;
    Object& locked = content::AddRect(root, "Locked", 0, 0, 160, 160);
    view.levelLock = &locked;
    view.lockedIcon = &content::AddRect(locked, "LockedIcon", 0, 20, 90, 90)
                           .AddComponent<foundation::SkinableImage>();
    locked.SetActive(false);
    view.customBoxesAppearance = {{"paymentbox_6", {0, 26}, {1.1, 1.1}}};
}

void BuildFeatureTeaser(Object& root) {
    // The template's builder receives nothing but the root, so each teaser type needs its own
    // small function that fixes the type.
    BuildTeaser(root, core::feature::TeaserType::Feature);
}

void BuildBarTeaser(Object& root) {
    BuildTeaser(root, core::feature::TeaserType::Bar);
}

// --- List scene

BoxItem& BuildBoxItem(Object& parent) {
    // Called through MainLayer's boxItemPrefab, once for each chest, with the boxes container as
    // parent. The item is returned unfilled; MainLayer::CreateItem then calls its Initialize with
    // the chest's data.
    Object& root = content::AddRect(parent, "BoxItem", 0, 0, 260, 320);
    auto& item = root.AddComponent<BoxItem>();
    Object& body = content::AddRect(root, "Content", 0, 0, 260, 320);
    item.content = &body.AddComponent<platform::ui::CanvasGroup>();

    // The info face lies behind the chest face, which lets touches through while turned.
    Object& back = content::AddBox(body, "InfoView", 0, 0, 260, 320, {0.1, 0.1, 0.2, 1});
    item.infoViewCg = &back.AddComponent<platform::ui::CanvasGroup>();
    for (int i = 0; i < kInfoLines; ++i) {
        // Lines run downwards 50 apart: i 0, 1 and 2 give y 80, 30 and -20.
        item.info.emplace_back(
            content::AddLabel(back, "Info" + std::to_string(i + 1), 80 - 50 * i, 240, 22));
    }
    Object& chest = content::AddBox(body, "BoxView", 0, 0, 260, 320, {0.2, 0.15, 0.3, 1});
    item.boxViewCg = &chest.AddComponent<platform::ui::CanvasGroup>();
    Object& icon = content::AddRect(chest, "BoxIcon", 0, 40, 180, 180);
    item.boxIcon = &icon.AddComponent<foundation::SkinableImage>();
    auto& fx = icon.AddComponent<ui::ImageFX>();
    fx.effect = ui::ImageFX::Effect::Shine;
    fx.tweenOnAwake = false;
    item.boxNameTxt = &content::AddLabel(chest, "BoxName", 140, 240, 24);
    item.lockIcon = &content::AddBox(chest, "Lock", 0, 40, 60, 60, {0.5, 0.5, 0.5, 1});
    item.progressbar = &AddProgressBar(chest, -90, 220);
    // The open button belongs to the chest face, so it is hidden or faded together with that
    // face's CanvasGroup.
    item.openBtn = &content::AddBoxButton<ui::DefaultButton>(chest, "OpenButton", 0, -120, 200, 60,
                                                             {0.2, 0.6, 0.3, 1});
    AddLocalized(item.openBtn->GetObject(), "Text", 0, 190, 22, "paymentbox.open");

    // The info and close buttons hang on the body, not on a face, so they do not follow either
    // face's CanvasGroup. Both occupy the same spot, so they are meant to be used one at a time.
    item.infoBtn = &content::AddBoxButton<ui::DefaultButton>(body, "InfoButton", 105, 135, 40, 40,
                                                             {0.3, 0.5, 0.8, 1});
    item.closeBtn = &content::AddBoxButton<ui::DefaultButton>(body, "CloseInfoButton", 105, 135, 40,
                                                              40, {0.6, 0.3, 0.3, 1});
    return item;
}

Object& BuildPageDot(Object& holder) {
    Object& dot = content::AddBox(holder, "PageDot", 0, 0, 20, 20, {0.4, 0.4, 0.4, 1});
    // The white box is a child of the gray one and covers it fully, so switching the child alone
    // changes the look of the dot while its place in the row stays.
    content::AddBox(dot, "On", 0, 0, 20, 20, {1, 1, 1, 1});
    return dot;
}

void FillMainLayer(Object& window, MainLayer& scene) {
    Object& body = content::AddRect(window, "Content", 0, -20, 960, 640);
    scene.content = &body;
    // The spinner is a child of the window, not of the body, because MainLayer hides the body
    // while it waits for the answer and the spinner has to stay visible then.
    scene.spinner = &content::AddBox(window, "Spinner", 0, 0, 80, 80, {0.8, 0.8, 0.8, 1});

    Object& container = content::AddRect(body, "BoxesContainer", 0, 0, 960, 560);
    scene.boxesContainer = &container;
    auto& list = container.AddComponent<BoxesList>();
    Object& port = content::AddRect(container, "ViewPort", 0, 20, 860, 340);
    auto& layout = port.AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Three items of 260 with two gaps of 20 take 820 of the 860 width before padding; a fourth
    // would need 1100.
    layout.SetSpacing(20);
    layout.SetPadding({20, 0, 0, 0});
    list.viewPort = &port;
    Object& hidden = content::AddRect(container, "HiddenBoxes", 0, 0, 0, 0);
    // An inactive holder hides whatever is parented to it, whatever the active state of the child
    // itself.
    hidden.SetActive(false);
    list.hiddenBoxes = &hidden;
    list.paginationHolder = &content::AddRect(container, "Pagination", 0, -200, 300, 30);
    list.paginationPrefab = &BuildPageDot;
    // These two buttons act on the list component, not on the scene, and stand mirrored at x 440
    // and -440 beside the page.
    list.nextBtn = &AddButton(container, "NextChestsButton", 440, 20, 70, nullptr,
                              {0.3, 0.3, 0.5, 1}, list, &BoxesList::NextPage);
    list.previousBtn = &AddButton(container, "PreviousChestsButton", -440, 20, 70, nullptr,
                                  {0.3, 0.3, 0.5, 1}, list, &BoxesList::PreviousPage);
    auto& swipe = port.AddComponent<ui::SwipeComponent>();
    const Ref<BoxesList> listRef(list);
    swipe.onSwipe.Subscribe([listRef] {
        if (auto* live = listRef.Get()) {
            live->OnSwipe();
        }
    });
    scene.boxesList = &list;

    // It has the same place and size as the boxes container, because the grid takes over from it.
    // It is created active; MainLayer::Initialize switches it off and ShowAllBoxesInOnePage
    // switches it on again.
    Object& gridView = content::AddRect(body, "AllBoxesView", 0, 0, 960, 560);
    Object& viewport = content::AddRect(gridView, "Viewport", 0, -20, 900, 500);
    Object& grid = content::AddRect(viewport, "Grid", 0, 0, 900, 500);
    auto& scrollRect = gridView.AddComponent<platform::ui::ScrollRect>();
    scrollRect.SetViewport(&EnsureRect(viewport));
    // The viewport and the grid are separate objects, so that the ScrollRect can move the grid
    // while the viewport stays still.
    scrollRect.SetContent(&EnsureRect(grid));
    auto& all = gridView.AddComponent<AllBoxesView>();
    all.scroll = &scrollRect;
    all.grid = &grid;
    all.boxesAmount = &AddLocalized(gridView, "BoxesAmount", 255, 600, 26, "paymentbox.chests");
    scene.allBoxesView = &all;

    // Made without an action because MainLayer::OnAnswer connects it to OpenShop; connecting it
    // here as well would run OpenShop twice for one click. The help button below has no such field
    // and is connected here.
    scene.shopBtn = &content::AddBoxButton<ui::DefaultButton>(body, "ShopButton", -150, -280, 240,
                                                              60, {0.2, 0.5, 0.3, 1});
    AddLocalized(scene.shopBtn->GetObject(), "Text", 0, 230, 22, "paymentbox.shop");
    AddButton(body, "HelpButton", 150, -280, 240, "paymentbox.help", {0.3, 0.4, 0.6, 1}, scene,
              &MainLayer::OnTapHelp);
    scene.boxItemPrefab = &BuildBoxItem;
}

void BuildMainLayerScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PaymentBoxMainLayer");
    auto& controller = skeleton.root->AddComponent<MainLayer>();
    // The controller already exists at this point, so the window callback can fill its fields. The
    // lambda captures by reference, so it must run before this function returns.
    content::BuildPopup(*skeleton.canvas,
                        {.size = {1000, 720},
                         .title = content::PopupTitle{.slug = "paymentbox.title", .y = 320},
                         .close = content::PopupCloseButton{.position = {460, 320}}},
                        [&](Object& window) { FillMainLayer(window, controller); });
}

// --- Opening scene

void BuildSpark(Object& root) {
    // A single spark; the fountain gets this function as its targetPrefab and sets up a pool of
    // 12.
    EnsureRect(root).SetSizeDelta({24, 24});
    root.AddComponent<platform::ui::Image>().SetColor({1, 0.85, 0.3, 1});
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ui::AnimationParticle>();
}

void FillOpenBoxLayer(Object& window, OpenPaymentBoxLayer& scene) {
    Object& background = content::AddRect(window, "BoxBackground", 0, 60, 500, 400);
    scene.boxBackground = &background;
    Object& normal =
        content::AddBox(background, "BoxAnimations", 0, 0, 300, 300, {0.6, 0.4, 0.1, 1});
    // The clip list is generated and parsed once per skeleton when the scene is built. Both
    // skeletons lie in the same place, and PlayBoxSkeletonAnimation activates the one that fits
    // the chest.
    scene.boxAnimations = &normal.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(SkeletonJson(false)));
    Object& xmas =
        content::AddBox(background, "XmasBoxAnimations", 0, 0, 300, 300, {0.7, 0.1, 0.1, 1});
    scene.xmasBoxAnimations = &xmas.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(SkeletonJson(true)));
    scene.particlesFx = &content::AddRect(window, "ParticlesFx", 0, 60, 500, 400);

    Object& rewards = content::AddRect(window, "Rewards", 0, 0, 900, 600);
    // The number of displays made here is what OnTapContinue compares with the chest's reward
    // count: a chest with other than three rewards gets no reveal.
    for (int i = 0; i < 3; ++i) {
        Object& object =
            content::AddRect(rewards, "Reward" + std::to_string(i + 1), 0, 0, 220, 120);
        auto& reward = object.AddComponent<BoxReward>();
        reward.amount = &content::AddLabel(object, "Amount", 20, 220, 34);
        reward.itemName = &content::AddLabel(object, "Name", -30, 220, 22);
        auto& curve = object.AddComponent<CurvedAnimator>();
        curve.successiveDelay = 0.2;
        curve.start = {0, 60};
        // The displays fan out from a common start: i 0, 1 and 2 give mid x -200, 0 and 200 and
        // end x -280, 0 and 280, so the paths spread on the way and the middle one stays centred.
        curve.mid = {(i - 1) * 200.0, 300};
        curve.end = {(i - 1) * 280.0, -120};
        curve.startScale = {0.2, 0.2, 1};
        curve.startRotation = {0, 0, 30};
        // Inactive from the start, so no empty display shows before RevealRewards initializes it.
        object.SetActive(false);
        scene.rewards.emplace_back(reward);
    }
    Object& fountain = content::AddRect(window, "Fountain", 0, 0, 900, 600);
    auto& fountainAnimation = fountain.AddComponent<ui::FountainAnimation>();
    fountainAnimation.holder = &fountain;
    fountainAnimation.targetPrefab = {"PaymentBoxSpark", &BuildSpark};
    fountainAnimation.poolSize = 12;
    fountainAnimation.spawnCount = 12;
    fountainAnimation.startPos = &background;
    scene.fountainAnimation = &fountainAnimation;

    // Continue and collect share one position. SetButtonSceneVisibility shows at most one of them,
    // and Initialize hides both before the first clip.
    scene.continueBtn = &AddButton(window, "ContinueButton", 0, -260, 280, "paymentbox.continue",
                                   {0.3, 0.4, 0.7, 1}, scene, &OpenPaymentBoxLayer::OnTapContinue);
    scene.collectBtn = &AddButton(window, "CollectButton", 0, -260, 280, "paymentbox.collect",
                                  {0.2, 0.6, 0.3, 1}, scene, &OpenPaymentBoxLayer::OnTapCollect);
}

void BuildInfoScene(platform::engine::Scene& scene, const char* slug) {
    // Both info scenes come from here and differ only in the slug of their text; the title is the
    // same for both.
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PaymentBoxInfo");
    skeleton.root->AddComponent<InfoLayer>();
    content::BuildPopup(*skeleton.canvas,
                        {.size = {800, 560},
                         .title = content::PopupTitle{.slug = "paymentbox.info_title", .y = 230},
                         .close = content::PopupCloseButton{.position = {360, 240}}},
                        [&](Object& window) { AddLocalized(window, "Text", 0, 720, 24, slug); });
}

}  // namespace

void BuildMainLayer(platform::engine::Scene& scene) {
    BuildMainLayerScene(scene);
}

void BuildOpenBoxLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PaymentBoxOpenBox");
    auto& controller = skeleton.root->AddComponent<OpenPaymentBoxLayer>();
    // The backdrop is added before the window so that it lies behind it. The window does not come
    // from BuildPopup and gets no close button here; the scene is left through the controller's
    // CloseScene.
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window = content::AddRect(*skeleton.canvas, "Window", 0, 0, 1000, 720);
    FillOpenBoxLayer(window, controller);
}

void RegisterPaymentBoxContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Only builders are handed over here, each with the address it serves and the skin labels. The
    // address goes through RegistryAddress in every call, so a new entry should do the same.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::MainLayerAddress), skinLabels,
                                  &BuildMainLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::OpenPaymentBoxLayerAddress),
                                  skinLabels, &BuildOpenBoxLayer);
    // A scene builder takes only the scene, so these lambdas supply the slug. They capture nothing
    // and pass string literals, which stay valid for the whole run.
    BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::InfoLayerAddress), skinLabels,
        [](platform::engine::Scene& scene) { BuildInfoScene(scene, "paymentbox.info_text"); });
    BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::ShopInfoLayerAddress), skinLabels,
        [](platform::engine::Scene& scene) { BuildInfoScene(scene, "paymentbox.shop_info_text"); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    // The labels are moved only in this last call, as the five before it still need them. A
    // registration added after it would see a moved-from vector.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureBarTeaserAddress),
                                     std::move(skinLabels), &BuildBarTeaser);
}

}  // namespace features::shop::PaymentBox
