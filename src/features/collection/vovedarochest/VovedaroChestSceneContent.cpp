/*
 * Builds the object trees of three scenes in code: the chest's main scene, its FAQ layer and the
 * popup for missing jokers. Each builder makes a skeleton, puts the controlling component on its
 * root and fills the popup window through a callback. Small helpers create labels, pictures,
 * groups and buttons, and the larger ones return a finished component whose reference fields point
 * at the parts just made. In the main scene the order matters, since the opening sequence borrows
 * objects from the chest, the cards, the headline and the upgrade panel. Clicks reach the
 * components through references that are checked before each call.
 */
#include "features/collection/vovedarochest/VovedaroChestSceneContent.h"

#include <string>
#include <vector>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/DirtySizeFitter.h"
#include "features/collection/vovedarochest/Challenge.h"
#include "features/collection/vovedarochest/Chest.h"
#include "features/collection/vovedarochest/Headline.h"
#include "features/collection/vovedarochest/NoJokersPopUp.h"
#include "features/collection/vovedarochest/OpenSequence.h"
#include "features/collection/vovedarochest/UpgradeChest.h"
#include "features/collection/vovedarochest/VovedaroChestFAQ.h"
#include "features/collection/vovedarochest/VovedaroChestScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/SpriteSheetAnimator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RayCastTarget.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"
#include "ui/layout/ImageFX.h"

namespace features::collection::VovedaroChest {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

// Red, green, blue and opacity, each from 0 to 1. Parts that need a shade or transparency of their
// own pass a literal instead.
constexpr Color Panel{0.16, 0.1, 0.26, 1};
constexpr Color Card{0.26, 0.18, 0.38, 1};
constexpr Color Green{0.2, 0.6, 0.3, 1};
constexpr Color Gold{0.85, 0.65, 0.15, 1};
constexpr Color Red{0.7, 0.2, 0.2, 1};
constexpr Color Blue{0.25, 0.3, 0.6, 1};

// Puts the translating component on the same object as the label and gives it the key, not a
// finished text. Returns the label so that callers can enlarge its rect, as the hint and the
// tutorial texts do.
foundation::SkinableText& Localized(Object& parent, std::string name, double y, double width,
                                    double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = std::move(slug);
    return label;
}

// Adds a new group on every call, so call it once per object. An alpha of 0 hides the object but
// leaves it active, and several callers therefore switch the object off as well.
platform::ui::CanvasGroup& Group(Object& object, double alpha) {
    auto& group = object.AddComponent<platform::ui::CanvasGroup>();
    group.SetAlpha(alpha);
    return group;
}

foundation::SkinableImage& Picture(Object& parent, std::string name, double x, double y,
                                   double width, double height) {
    Object& object = content::AddRect(parent, std::move(name), x, y, width, height);
    auto& image = object.AddComponent<foundation::SkinableImage>();
    // Keeps the width and height given here when a sprite is set, instead of taking the sprite's
    // own size.
    image.autoSetNativeSize = false;
    return image;
}

// Makes a box button whose click runs call on target. Target is the component or controller that
// handles the click, not the button, and it must be a type that Ref can hold.
template <class Target, class Call>
ui::DefaultButton& Button(Object& parent, std::string name, double x, double y, double width,
                          double height, Color color, const std::string& slug, Target& target,
                          Call call) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            height, color);
    // The label is a child 10 units narrower than the button, so a button 200 wide gets a text 190
    // wide. An empty slug skips the label.
    if (!slug.empty()) {
        Localized(button.GetObject(), "Label", 0, width - 10, 20, slug);
    }
    // The handler keeps a Ref and not a plain reference, because the button may still be clicked
    // when the target is gone. Get() then gives null and the click does nothing.
    const Ref<Target> self(&target);
    button.onClickEvent.Subscribe([self, call] {
        if (auto* alive = self.Get()) {
            call(*alive);
        }
    });
    return button;
}

ui::ProgressBar& Bar(Object& parent, double y, double width) {
    Object& barObject = content::AddRect(parent, "ProgressBar", 0, y, width, 18);
    content::AddBox(barObject, "Background", 0, 0, width, 18, {0.08, 0.06, 0.12, 1});
    // Clips the children to the bar's rect, so a filler that is moved or stretched past the edge
    // does not show outside it.
    barObject.AddComponent<platform::ui::RectMask2D>();
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, 18, Gold);
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, 14);
    return bar;
}

// Fills an object it is handed instead of creating one, because the reward spawner uses this
// function as its prefab. It sets a size but no position, since the spawner's object carries a
// horizontal layout group.
void BuildRewardItem(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({140, 90});
    auto& item = root.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(root, "Amount", 10, 140, 22);
    item.itemName = &content::AddLabel(root, "Name", -20, 140, 16);
}

// Builds one task card for an index from 0 to 2. The y position is 150 - 150 * index, which gives
// 150, 0 and -150; with a height of 140 this leaves gaps of 10. The names count from 1, so index 0
// becomes TaskCard1.
Components::Challenge& BuildCard(Object& holder, int index) {
    Object& root = content::AddBox(holder, "TaskCard" + std::to_string(index + 1), 0,
                                   150 - 150.0 * index, 520, 140, Card);
    auto& card = root.AddComponent<Components::Challenge>();
    card.challengeAlpha = &Group(root, 1);
    auto& start = content::AddBoxButton<ui::DefaultButton>(root, "StartTaskButton", -195, 0, 110,
                                                           110, {0.3, 0.25, 0.45, 1});
    card.startChallengeIconButton = &start;
    card.icon = &Picture(start.GetObject(), "Icon", 0, 0, 100, 100);
    Object& remote = content::AddRect(start.GetObject(), "RemoteIcon", 0, 0, 100, 100);
    card.remoteIcon = &remote.AddComponent<ui::RemoteImage>();
    card.startChallengeButtonText =
        &Localized(start.GetObject(), "PlayLabel", -40, 100, 18, "fortuna.playbutton");
    Object& golden = content::AddBox(root, "GoldenSlotIcon", -250, 55, 26, 26, Gold);
    golden.SetActive(false);
    card.goldenSlotIcon = &golden;
    // Holds the two faces of the card, which overlap: the description starts at alpha 1 and the
    // exchange question at alpha 0. Code that fades one in has to fade the other out.
    Object& bottom = content::AddRect(root, "BottomContent", 60, 25, 380, 120);
    card.bottomContent = &bottom;
    Object& descriptionView = content::AddRect(bottom, "DescriptionView", 0, -15, 380, 100);
    card.descriptionDialog = &Group(descriptionView, 1);
    card.description = &content::AddLabel(descriptionView, "Description", 0, 380, 18);
    // AddLabel is given a width but no height, so the rect is enlarged here to make room for a
    // description of several lines.
    platform::ui::EnsureRect(card.description->GetObject()).SetSizeDelta({380, 100});
    Object& confirmation = content::AddRect(bottom, "ExchangeView", 0, -50, 380, 60);
    card.confirmationDialog = &Group(confirmation, 0);
    card.swapText = &Localized(confirmation, "SwapText", 10, 380, 16, "fortuna.exchange_task");
    // The free and the joker exchange sit at the same place, so just one of them may be active at
    // a time. The free one is the starting state. They differ in the flag they pass to SwapTask.
    Object& normalSwap = content::AddRect(confirmation, "NormalSwap", 0, -20, 200, 30);
    Button(normalSwap, "FreeExchangeButton", 0, 0, 200, 30, Green, "fortuna.exchange", card,
           [](Components::Challenge& c) { c.SwapTask(false); });
    card.normalSwap = &normalSwap;
    Object& jokerSwap = content::AddRect(confirmation, "JokerSwap", 0, -20, 200, 30);
    auto& jokerButton = Button(jokerSwap, "JokerExchangeButton", 0, 0, 200, 30, Gold, "", card,
                               [](Components::Challenge& c) { c.SwapTask(true); });
    card.swapPrice = &content::AddLabel(jokerButton.GetObject(), "SwapPrice", 0, 190, 16);
    jokerSwap.SetActive(false);
    card.jokerSwap = &jokerSwap;
    // Hidden twice, by alpha 0 and by being inactive. Whoever shows it must activate the object
    // and raise the alpha.
    Object& caution = content::AddBox(root, "Caution", 230, 45, 24, 24, Red);
    card.caution = &Group(caution, 0);
    caution.SetActive(false);
    Object& progress = content::AddRect(root, "Progress", 60, -50, 380, 20);
    card.progressBar = &Bar(progress, 0, 360);
    card.progress = &progress;
    Object& done = content::AddBox(root, "Done", 230, -50, 30, 30, Green);
    done.SetActive(false);
    card.done = &done;
    Object& toggleObject = content::AddBox(root, "ExchangeToggle", 235, 0, 40, 40, Blue);
    toggleObject.AddComponent<ui::RayCastTarget>();
    auto& toggle = toggleObject.AddComponent<platform::ui::Toggle>();
    card.swapToggle = &toggle;
    const Ref<Components::Challenge> self(&card);
    // The new toggle value is dropped, because ToggleSwitch takes no argument. Every change of the
    // value calls it, whichever way the toggle goes.
    toggle.OnValueChanged.Subscribe([self](bool) {
        if (auto* alive = self.Get()) {
            alive->ToggleSwitch();
        }
    });
    start.onClickEvent.Subscribe([self] {
        if (auto* alive = self.Get()) {
            alive->StartChallenge();
        }
    });
    // The card starts hidden and has to be activated by whoever fills it, so an unused card does
    // not show up empty.
    root.SetActive(false);
    return card;
}

// Builds the chest column on the left and also sets two fields of the scene,
// jokerIncreaseConfirmBtn and jokerIncreaseTxt. It must run before BuildOpenSequence, which takes
// the static chest, the glows, the marks and the optional buttons from the result.
Components::Chest& BuildChest(Object& window, VovedaroChestScene& scene) {
    Object& root = content::AddRect(window, "Chest", -320, -10, 460, 560);
    auto& chest = root.AddComponent<Components::Chest>();
    chest.fortunaBody = &Picture(root, "FortunaBody", 0, 190, 140, 140);
    chest.fortunaLeftWin = &Picture(root, "FortunaLeftWing", -110, 190, 80, 120);
    chest.fortunaRightWin = &Picture(root, "FortunaRightWing", 110, 190, 80, 120);
    Object& upgraded =
        content::AddBox(root, "UpgradedChest", 0, 40, 300, 220, {0.9, 0.7, 0.2, 0.3});
    chest.upgradedChestCg = &Group(upgraded, 0);
    upgraded.SetActive(false);
    chest.increasedGlow = &Picture(root, "IncreasedGlow", 0, 40, 280, 200);
    chest.increasedGlow->GetObject().SetActive(false);
    auto& staticChest = Picture(root, "StaticChest", 0, 40, 240, 180);
    // This group is not stored in a field of the chest. BuildOpenSequence finds it again with
    // GetComponent, so removing it here would leave the sequence without its static chest.
    Group(staticChest.GetObject(), 0);
    chest.staticChestGlow = &staticChest.GetObject().AddComponent<ui::ImageFX>();
    chest.staticChestImg = &staticChest;
    chest.chestOpenAnimation = &Picture(root, "ChestOpenAnimation", 0, 40, 240, 180);
    chest.chestOpenAnimation->GetObject().SetActive(false);
    // Places the marks at x = -60, 0 and 60, which leaves 20 units between boxes 40 wide. They
    // hang directly under the chest root, and BuildOpenSequence relies on their parent.
    for (int i = 0; i < 3; ++i) {
        Object& mark = content::AddBox(root, "ChestIndicator" + std::to_string(i + 1),
                                       -60 + 60.0 * i, -80, 40, 40, Green);
        mark.SetActive(false);
        chest.chestIndicators[static_cast<std::size_t>(i)] = &mark;
    }
    Object& hintHolder = content::AddRect(root, "HintHolder", 0, -140, 440, 40);
    chest.hint = &Localized(hintHolder, "Hint", 0, 440, 22, "fortuna.hint0");
    platform::ui::EnsureRect(chest.hint->GetObject()).SetSizeDelta({440, 60});
    // Shares its place with the hint above, so the two are meant to alternate. The timer starts
    // hidden and the hint visible.
    Object& timerHolder = content::AddBox(root, "PremiumTimer", 0, -140, 200, 40, Panel);
    chest.timer = &content::AddLabel(timerHolder, "Timer", 0, 200, 26);
    timerHolder.SetActive(false);
    chest.premiumTimer = &timerHolder;
    // Lies exactly where the normal open button lies, and both start inactive, so at most one
    // should be switched on. The chest receives the label inside this button, but for the normal
    // one it receives the button object itself.
    auto& jokerOpen = Button(root, "JokerOpenButton", 0, -195, 280, 50, Gold, "", scene,
                             [](VovedaroChestScene& s) { s.OpenChest(true); });
    chest.jokerUnlock = &content::AddLabel(jokerOpen.GetObject(), "JokerUnlock", 0, 270, 22);
    jokerOpen.GetObject().SetActive(false);
    auto& open = Button(root, "OpenChestButton", 0, -195, 240, 50, Green, "fortuna.open", scene,
                        [](VovedaroChestScene& s) { s.OpenChest(false); });
    chest.open = &open.GetObject();
    open.GetObject().SetActive(false);
    // The group is transparent but its object stays active, unlike the parts that are also
    // switched off. Raising the alpha is enough to show both buttons in it.
    Object& optional = content::AddRect(root, "OptionalComponents", 0, -250, 440, 50);
    chest.optionalComponents = &Group(optional, 0);
    Object& upgradeHolder = content::AddRect(optional, "UpgradeButtonHolder", -110, 0, 200, 44);
    // Gets no click handler here, unlike the increase button beside it. The chest receives the
    // button itself, so a handler can be attached through upgradeBtn.
    auto& upgrade = content::AddBoxButton<ui::DefaultButton>(upgradeHolder, "UpgradeButton", 0, 0,
                                                             200, 44, Blue);
    Localized(upgrade.GetObject(), "Label", 0, 190, 20, "fortuna.upgrade");
    chest.upgradeBtn = &upgrade;
    // Assembled by hand instead of with Button, because its face is a skinnable picture with an
    // address of its own and not a coloured box. That is why the tap target and the button
    // component are added separately.
    auto& increaseImage = Picture(optional, "JokerIncreaseButton", 110, 0, 220, 44);
    increaseImage.SetAddress(std::string(Components::Chest::RewardIncreaseIdle));
    chest.jokerIncreaseBtn = &increaseImage;
    Object& increase = increaseImage.GetObject();
    increase.AddComponent<ui::RayCastTarget>();
    auto& increaseButton = increase.AddComponent<ui::DefaultButton>();
    increaseButton.clickSound = false;
    const Ref<VovedaroChestScene> owner(&scene);
    increaseButton.onClickEvent.Subscribe([owner] {
        if (auto* alive = owner.Get()) {
            alive->OnTapUpgrade();
        }
    });
    scene.jokerIncreaseConfirmBtn = &content::AddLabel(increase, "Label", 0, 210, 16);
    // The joker icon stands taller than the text.
    platform::ui::EnsureRect(scene.jokerIncreaseConfirmBtn->GetObject()).SetSizeDelta({210, 36});
    // A child of the chest root and not of the optional group, so fading that group leaves this
    // text as it is.
    scene.jokerIncreaseTxt = &content::AddLabel(root, "JokerIncreaseText", -290, 440, 16);
    return chest;
}

// Builds the panel that takes the place of the task cards, at the same position. It receives the
// headline and the group around all three cards, not a single card's group, so it can fade them
// together. The red, gold and back buttons get no handlers here, and helpBtn is left for the
// caller to set.
Components::UpgradeChest& BuildUpgradePanel(Object& window, Components::Headline& headline,
                                            platform::ui::CanvasGroup& cards) {
    Object& root = content::AddRect(window, "UpgradePanel", 230, -10, 540, 520);
    auto& panel = root.AddComponent<Components::UpgradeChest>();
    panel.headline = &headline;
    panel.challenges = &cards;
    Object& holder = content::AddBox(root, "UpgradeHolder", 0, 0, 540, 520, Card);
    panel.holder = &Group(holder, 0);
    holder.SetActive(false);
    Localized(holder, "UpgradeTitle", 190, 500, 24, "fortuna.upgrade");
    auto& red =
        content::AddBoxButton<ui::DefaultButton>(holder, "RedChestButton", -130, 40, 220, 220, Red);
    Localized(red.GetObject(), "Label", 60, 200, 20, "fortuna.upgrade_red");
    panel.jokerAmountTxt = &content::AddLabel(red.GetObject(), "JokerAmount", -60, 200, 26);
    panel.redChestBtn = &red;
    auto& gold =
        content::AddBoxButton<ui::BuyButton>(holder, "GoldChestButton", 130, 40, 220, 220, Gold);
    Localized(gold.GetObject(), "Label", 60, 200, 20, "fortuna.upgrade_gold");
    gold.prizeLabel = &content::AddLabel(gold.GetObject(), "Price", -60, 200, 26);
    gold.spinner = &content::AddRect(gold.GetObject(), "Spinner", 0, 0, 40, 40);
    panel.goldChestBtn = &gold;
    // A child of the panel root and not of the holder, so it does not fade with the holder and
    // must be shown and hidden by itself.
    auto& back =
        content::AddBoxButton<ui::DefaultButton>(root, "UpgradeBackButton", 0, -220, 200, 50, Blue);
    Localized(back.GetObject(), "Label", 0, 190, 20, "fortuna.back");
    back.GetObject().SetActive(false);
    panel.backBtn = &back;
    return panel;
}

// Builds the reward sequence and links it to parts of the other builders. The chest, the panel and
// the headline must be finished, and scene.challengeHolder must be set, before this is called.
Components::OpenSequence& BuildOpenSequence(Object& canvas, VovedaroChestScene& scene,
                                            Components::Chest& chest,
                                            Components::UpgradeChest& panel,
                                            Components::Headline& headline) {
    // The dimming fills the window; the sequence stands over the chest, its pictures take no taps.
    Object& black = content::AddPanel(canvas, "FadeToBlack", {0, 0, 0, 0.85});
    Object& root = content::AddRect(canvas, "OpenSequence", -320, -10, 10, 10);
    auto& sequence = root.AddComponent<Components::OpenSequence>();
    sequence.upgradeChest = &panel;
    sequence.staticChest =
        chest.staticChestImg->GetObject().GetComponent<platform::ui::CanvasGroup>();
    sequence.optionalComponents = chest.optionalComponents;
    // The headline gets its group here and nowhere else in the scene build. Adding another one in
    // BuildMainScene would put two groups on the same object.
    sequence.header = &Group(headline.GetObject(), 1);
    // The parent of the marks is the chest root, so this reference covers the whole chest column.
    // Moving the marks into a holder of their own would change what the sequence acts on.
    sequence.indicators = chest.chestIndicators[0]->Parent();
    sequence.fadeToBlack = &Group(black, 0);
    black.SetActive(false);
    Object& glow = content::AddBox(root, "GlowInside", 0, 40, 300, 220, {1, 0.9, 0.5, 0.6});
    glow.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    sequence.glowInside = &Group(glow, 0);
    Object& animated = content::AddRect(root, "AnimatedChest", 0, 40, 260, 200);
    animated.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    auto& animator = animated.AddComponent<foundation::SpriteSheetAnimator>();
    // The animation waits for the sequence to start it and plays once. Twelve frames at 24 per
    // second last half a second.
    animator.animateOnAwake = false;
    animator.SetIsLooping(false);
    animator.SetFps(24);
    animator.SetSpritesheet(std::vector<platform::ui::SpriteRef>(12));
    animated.SetActive(false);
    sequence.animatedChest = &animator;
    Object& fortuna = content::AddBox(root, "Fortuna", 0, 190, 160, 120, {0.8, 0.6, 0.9, 1});
    fortuna.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    fortuna.SetActive(false);
    sequence.fortuna = &fortuna;
    Object& rewards = content::AddRect(root, "Rewards", 0, -110, 440, 100);
    rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
    auto& spawner = rewards.AddComponent<ui::RewardSpawner>();
    // Pairs a name for the spawned objects with the function that fills each of them.
    spawner.rewardPrefab = {"ChestReward", &BuildRewardItem};
    sequence.rewardSpawner = &spawner;
    auto& collect = Button(root, "ChestCollectButton", 0, -230, 240, 56, Green, "fortuna.collect",
                           scene, [](VovedaroChestScene& s) { s.CollectRewards(); });
    // The button is both locked and hidden. It takes a tap only after the sequence has activated
    // it and made it interactable, which keeps an early tap from reaching CollectRewards.
    collect.SetInteractable(false);
    collect.GetObject().SetActive(false);
    sequence.collectButton = &collect;
    Object& prompt = content::AddRect(root, "CollectPrompt", 0, -290, 400, 30);
    Localized(prompt, "Text", 0, 400, 20, "fortuna.collect_prompt");
    prompt.SetActive(false);
    sequence.collectPrompt = &prompt;
    sequence.outerGlow = &chest.increasedGlow->GetObject();
    sequence.chestShine = &chest.upgradedChestCg->GetObject();
    // The references are copied into the list now. If challengeHolder were set after this point,
    // the list would keep an empty reference and the cards would stay visible.
    sequence.objectsToHide = {scene.challengeHolder, chest.optionalComponents->GetObject()};
    return sequence;
}

// Builds one hidden overlay. Its OK button just deactivates the overlay: nothing is destroyed and
// the controller is not told. The name also prefixes the button, so Tutorial1 gets
// Tutorial1OkButton.
Object& BuildTutorial(Object& canvas, const char* name, const std::string& slug) {
    Object& overlay = content::AddBox(canvas, name, 0, 0, 900, 300, {0.05, 0.05, 0.1, 0.95});
    auto& text = Localized(overlay, "Text", 40, 860, 24, slug);
    platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({860, 160});
    auto& ok = content::AddBoxButton<ui::DefaultButton>(overlay, std::string(name) + "OkButton", 0,
                                                        -100, 200, 56, Green);
    Localized(ok.GetObject(), "Label", 0, 190, 22, "fortuna.tutorial_ok");
    const Ref<Object> self(&overlay);
    ok.onClickEvent.Subscribe([self] {
        if (auto* alive = self.Get()) {
            alive->SetActive(false);
        }
    });
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

// Builds the main scene from the root down. The controller is added first, because the buttons
// need it as their target and the builders store their results in its fields.
void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "VovedaroChestMain");
    auto& controller = skeleton.root->AddComponent<VovedaroChestScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20, .color = Panel, .close = content::PopupCloseButton{.position = {560, 300}}},
        [&controller](Object& window) {
            Object& headObject = content::AddRect(window, "Headline", 0, 290, 900, 60);
            auto& headline = headObject.AddComponent<Components::Headline>();
            headline.title =
                &Localized(headObject, "Title", 0, 900, 34, "fortuna.title").GetObject();
            // Made without Localized because the headline needs the translating component itself,
            // to change the key later, while Localized returns the label.
            auto& explanation = content::AddLabel(headObject, "Explanation", 0, 900, 22);
            headline.explanation = &explanation.GetObject().AddComponent<ui::LocalizedText>();
            headline.explanation->translationSlug = "fortuna.explanation";
            controller.headline = &headline;
            Object& help = content::AddRect(window, "HelpHolder", -540, 290, 50, 50);
            Button(help, "TaskChestHelpButton", 0, 0, 50, 50, Blue, "", controller,
                   [](VovedaroChestScene& s) { s.OpenFaqLayer(); });
            // One group around all cards, besides the group each card has. The upgrade panel works
            // on this outer one, and the object itself stays inactive until the cards are to be
            // shown.
            Object& cards = content::AddRect(window, "Challenges", 230, -10, 540, 480);
            auto& cardGroup = Group(cards, 1);
            for (int i = 0; i < 3; ++i) {
                controller.challenges[static_cast<std::size_t>(i)] = &BuildCard(cards, i);
            }
            cards.SetActive(false);
            controller.challengeHolder = &cards;
            auto& chest = BuildChest(window, controller);
            controller.chest = &chest;
            auto& panel = BuildUpgradePanel(window, headline, cardGroup);
            panel.helpBtn = &help;
            controller.upgradeChest = &panel;
            // Comes last in the window, since it reads the chest, the panel, the headline and the
            // card holder set above.
            controller.openSequence =
                &BuildOpenSequence(window, controller, chest, panel, headline);
        });
    // The overlays go on the canvas and not in the popup window, and after it, so that they can
    // cover the window's content.
    controller.tutorial1 = &BuildTutorial(*skeleton.canvas, "Tutorial1", "fortuna.tutorial1");
    controller.tutorial2 = &BuildTutorial(*skeleton.canvas, "Tutorial2", "fortuna.tutorial2");
}

// Builds the FAQ popup with three entries. The number n links each question to its answer, so
// entry 2 uses the keys fortuna.faq_q2 and fortuna.faq_a2.
void BuildFaqLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortunaFAQLayer");
    skeleton.root->AddComponent<VovedaroChestFAQ>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 560},
         .color = Panel,
         .title = content::PopupTitle{.slug = "fortuna.faq_title", .y = 240, .width = 700},
         .close = content::PopupCloseButton{.position = {370, 250}}},
        [](Object& window) {
            Object& list = content::AddRect(window, "Entries", 0, -30, 740, 440);
            // Stacks the entries, which is why all of them are created at position 0, 0.
            list.AddComponent<platform::ui::VerticalLayoutGroup>();
            for (int i = 1; i <= 3; ++i) {
                const std::string n = std::to_string(i);
                auto& entry =
                    content::AddBoxButton<FaqElement>(list, "FaqEntry" + n, 0, 0, 720, 60, Card);
                Localized(entry.GetObject(), "Question", 10, 700, 20, "fortuna.faq_q" + n);
                Object& answer = content::AddRect(entry.GetObject(), "Answer", 0, -30, 700, 80);
                Localized(answer, "Text", 0, 700, 16, "fortuna.faq_a" + n);
                // The fitter points at the answer's rect, 80 high, and starts with the addition in
                // Y switched off, so the entry begins at its own height of 60.
                auto& fitter = entry.GetObject().AddComponent<core::scenes::DirtySizeFitter>();
                fitter.sizeToAdd = &answer;
                fitter.SetAddY(false);
            }
        });
}

// Builds the popup with one button and no corner close button, so OnTapClose is the handler for
// leaving it. The component is created before the window because the button needs it as its
// target.
void BuildNoJokersPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "NoJokersPopup");
    auto& popup = skeleton.root->AddComponent<NoJokersPopUp>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {600, 360},
         .color = Panel,
         .title = content::PopupTitle{.slug = "fortuna.nojokers_title", .y = 130, .width = 540}},
        [&popup](Object& window) {
            Localized(window, "Message", 20, 540, 22, "fortuna.nojokers_text");
            Button(window, "NoJokersCloseButton", 0, -110, 240, 56, Gold, "fortuna.nojokers_shop",
                   popup, [](NoJokersPopUp& p) { p.OnTapClose(); });
        });
}

}  // namespace features::collection::VovedaroChest
