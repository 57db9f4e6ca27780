/*
 * Builds the spin bot's teaser and its main, settings, summary and help scenes in code, and
 * registers a builder for each under its address. A scene builder makes the skeleton, adds the
 * scene's component to the root, and has BuildPopup call back with the window to fill. The fill
 * step creates texts, buttons and toggles and stores them in the component's fields, while button
 * presses go back to the component through weak references. Amounts, counts and states are not
 * decided here; the parts only get a starting look that the scene components change later.
 */
#include "features/lobby/spinbot/SpinBotContent.h"

#include <functional>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/spinbot/FeatureTeaser.h"
#include "features/lobby/spinbot/GroupPrefab.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "features/lobby/spinbot/SpinBotHelpScene.h"
#include "features/lobby/spinbot/SpinBotMainScene.h"
#include "features/lobby/spinbot/SpinBotSettingsScene.h"
#include "features/lobby/spinbot/SpinBotSummaryScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/ToggleSlider.h"

namespace features::lobby::SpinBot {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Parsed when the main scene is built, for the reels. It declares the animations by name and
// duration, so a name played on the reels has to be listed here to be found.
constexpr const char* ReelsSkeleton = R"({"skeleton": "spinbot-reels", "animations": {
    "slot-idle3": {"duration": 1.2}, "slot-win": {"duration": 1.5},
    "slot-end": {"duration": 0.6}, "slot-idle-start": {"duration": 0.8}}})";

platform::ui::Text& AddText(Object& parent, const char* name, double x, double y, double width,
                            double fontSize = 28) {
    // AddLabel takes only a vertical position, so the horizontal one is set afterwards. The result
    // is dereferenced without a check: this relies on AddLabel putting a Text, or a class derived
    // from it, on the object.
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return *label.GetObject().GetComponent<platform::ui::Text>();
}

ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, const char* slug) {
    auto& text = AddText(parent, name, 0, y, 640).GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, const char* name, double x, double y, double width,
                  const char* slug, Color color, std::function<void()> onClick = {}) {
    Object& object = content::AddBox(parent, name, x, y, width, 64, color);
    // A null slug leaves the button without a label: the plus and minus buttons stay bare, and the
    // stop button gets a separate text that the scene can change.
    if (slug) {
        auto& label = content::AddLabel(object, "Text", 0, width - 10, 24);
        label.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    }
    auto& button = object.AddComponent<Button>();
    // An empty function is not subscribed, because calling an empty std::function throws.
    if (onClick) {
        button.Clicked.Subscribe(std::move(onClick));
    }
    return button;
}

// The spin bot's popups share their colour; each has a close button, most a title.
content::PopupLook Look(platform::engine::Vector2 size, platform::engine::Vector2 close,
                        const char* titleSlug = nullptr, double titleY = 0) {
    content::PopupLook look{.size = size,
                            .color = {0.1, 0.08, 0.22, 1},
                            .close = content::PopupCloseButton{.position = close}};
    // Without a slug the popup gets no title; the main scene uses this because it has its own
    // changing header.
    if (titleSlug) {
        look.title =
            content::PopupTitle{.slug = titleSlug, .y = titleY, .width = 640, .fontSize = 28};
    }
    return look;
}

// A call of a scene operation that does nothing once the scene is gone.
template <class Scene>
std::function<void()> Call(Scene& scene, void (Scene::*operation)()) {
    // Buttons hold a Ref and not the scene itself, so a tap that arrives after the scene's
    // component is destroyed is ignored.
    const platform::engine::Ref<Scene> self(scene);
    return [self, operation] {
        if (auto* s = self.Get()) {
            (s->*operation)();
        }
    };
}

ui::ToggleSlider& AddToggle(Object& parent, const char* name, double x, double y, bool on) {
    Object& object = content::AddBox(parent, name, x, y, 70, 34, {0.25, 0.25, 0.3, 1});
    Object& background = Object::Create("Background", &object);
    EnsureRect(background).StretchToParent();
    auto& fill = background.AddComponent<platform::ui::Image>();
    fill.SetColor({0.2, 0.7, 0.3, 1});
    fill.SetRaycastTarget(false);
    Object& knob = Object::Create("Knob", &object);
    // The knob is placed to match the starting state, so the toggle already looks right before its
    // state first changes.
    EnsureRect(knob).SetPlacement({0.5, 0.5}, {0.5, 0.5},
                                  {on ? ui::ToggleSlider::KnobOnX : ui::ToggleSlider::KnobOffX, 0},
                                  {30, 30});
    auto& knobImage = knob.AddComponent<platform::ui::Image>();
    knobImage.SetColor({1, 1, 1, 1});
    knobImage.SetRaycastTarget(false);
    auto& slider = object.AddComponent<ui::ToggleSlider>();
    slider.isOn = on;
    return slider;
}

GroupPrefab& AddGroup(Object& window, const char* name, double y, const char* slug,
                      bool withToggle) {
    Object& object = content::AddRect(window, name, 0, y, 700, 90);
    AddText(object, "Title", -220, 0, 220, 24)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = slug;
    auto& group = object.AddComponent<GroupPrefab>();
    // withToggle has two effects: amounts are written with the chips icon, and a stop-condition
    // toggle is added below. The wallet group is the one that uses it; bet and spins are plain
    // steppers.
    group.showChipsIcon = withToggle;
    group.amountText = &AddText(object, "Amount", 60, 0, 220);
    // Both button handlers share this weak reference. The group has no values yet; until its Init
    // is called there is an empty list, and a press leaves the index at 0.
    const platform::engine::Ref<GroupPrefab> self(group);
    group.minusBtn =
        &AddButton(object, "MinusButton", -60, 0, 64, nullptr, {0.3, 0.3, 0.6, 1}, [self] {
            if (auto* g = self.Get()) {
                g->Lower();
            }
        });
    group.plusBtn =
        &AddButton(object, "PlusButton", 180, 0, 64, nullptr, {0.3, 0.3, 0.6, 1}, [self] {
            if (auto* g = self.Get()) {
                g->Raise();
            }
        });
    if (withToggle) {
        // Starts off, and GroupPrefab does not move while its toggle is off, so the player has to
        // switch the condition on before plus and minus have an effect. Groups without a toggle
        // can be stepped at once.
        group.stopConditionToggle = &AddToggle(object, "Toggle", 290, 0, false);
    }
    return group;
}

void BuildTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.55, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // The action and its parameter name the main scene as the popup that the teaser opens.
    view.teaserAction = "open_popup_scene";
    view.teaserParam = std::string(MainSceneAddress);
    // Takes the touch for the view's button above it.
    Object& content = content::AddBox(root, "SpinBotTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &content;
    AddText(content, "Title", 0, 40, 200, 24)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "spinbot.feature_name";
    Object& barObject = content::AddRect(content, "ProgressBar", 0, -50, 200, 28);
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 200, 28, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, 200, 22);
    // Hidden until FeatureTeaser has a run to show; if no status ever arrives, the bar stays
    // hidden.
    barObject.SetActive(false);
    view.progressBar = &bar;
}

void FillMainScene(Object& window, SpinBotMainScene& main, Object& root) {
    main.backgroundInActive =
        content::AddBox(window, "BackgroundInActive", 0, 0, 900, 680, {0.2, 0.2, 0.25, 1})
            .GetComponent<platform::ui::Image>();
    main.backgroundActive =
        content::AddBox(window, "BackgroundActive", 0, 0, 900, 680, {0.1, 0.4, 0.2, 1})
            .GetComponent<platform::ui::Image>();
    // The active background lies over the inactive one at the same size and starts transparent, so
    // raising its alpha blends from one to the other without moving anything.
    main.backgroundActive->SetAlpha(0);

    Object& hint = content::AddRect(window, "TitleHint", 0, 280, 800, 60);
    main.hintText = &AddLocalized(hint, "HintText", 0, "spinbot.header_inactive_greeting1");
    main.titleHint = &hint;
    Object& won = content::AddRect(window, "TitleWon", 0, 280, 800, 60);
    // The won title shares its place with the hint title, so it starts both transparent and
    // inactive. The CanvasGroup lets the title and its text fade as one.
    won.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0);
    main.wonText = &AddLocalized(won, "WonText", 0, "spinbot.feature_name");
    main.titleWon = &won;
    won.SetActive(false);

    Object& reels = content::AddBox(window, "Reels", 0, 80, 600, 280, {0.05, 0.05, 0.1, 1});
    // The component needs its skeleton data when it is constructed, so the JSON is parsed here and
    // passed in.
    main.reelsAnimations = &reels.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(ReelsSkeleton));
    main.jukebox = &root.AddComponent<ui::Jukebox>();

    main.walletText = &AddText(window, "Wallet", -300, -120, 260);
    main.betAmountText = &AddText(window, "BetAmount", 0, -120, 260);
    main.winCountText = &AddText(window, "WinCount", 300, -120, 260);

    main.startButton = &AddButton(window, "OpenSettingsButton", 0, -220, 260, "spinbot.start",
                                  {0.2, 0.6, 0.3, 1}, Call(main, &SpinBotMainScene::ShowSettings))
                            .GetObject();
    auto& stop = AddButton(window, "StopButton", 0, -220, 260, nullptr, {0.7, 0.25, 0.2, 1},
                           Call(main, &SpinBotMainScene::StopSpinBot));
    main.stopBtnText = &AddText(stop.GetObject(), "StopText", 0, 0, 240, 24);
    main.stopButton = &stop.GetObject();
    // Start and stop occupy the same spot, so just one of them should be active at a time; the
    // scene begins with start.
    stop.GetObject().SetActive(false);
    AddButton(window, "HelpButton", -330, -290, 160, "spinbot.help", {0.3, 0.3, 0.6, 1},
              Call(main, &SpinBotMainScene::ShowHelp));
    // ShowHistory takes an argument, so it does not fit Call, which accepts operations without
    // parameters. The handler is written out with the same weak reference.
    const platform::engine::Ref<SpinBotMainScene> self(main);
    AddButton(window, "HistoryButton", 330, -290, 160, "spinbot.history", {0.3, 0.3, 0.6, 1},
              [self] {
                  if (auto* s = self.Get()) {
                      s->ShowHistory(true);
                  }
              });
}

void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SpinBotMainScene");
    // The component comes before the popup because the fill callback writes into its fields. The
    // callback captures locals by reference, so it must run inside BuildPopup and not be stored
    // for later.
    auto& main = skeleton.root->AddComponent<SpinBotMainScene>();
    content::BuildPopup(*skeleton.canvas, Look({900, 680}, {410, 300}),
                        [&](Object& window) { FillMainScene(window, main, *skeleton.root); });
}

void FillSettingsScene(Object& window, SpinBotSettingsScene& settings) {
    Object& wallet = content::AddBox(window, "WalletBox", 0, 200, 400, 60, {0.05, 0.05, 0.1, 1});
    settings.walletTextBackground = wallet.GetComponent<platform::ui::Image>();
    settings.walletText = &AddText(wallet, "WalletText", 20, 0, 340);
    settings.coin = content::AddBox(wallet, "Coin", -170, 0, 40, 40, {0.95, 0.75, 0.15, 1})
                        .GetComponent<platform::ui::Image>();

    settings.betGroup = &AddGroup(window, "BetGroup", 110, "spinbot.bet", false);
    settings.spinGroup = &AddGroup(window, "SpinGroup", 10, "spinbot.spins", false);
    auto& walletGroup = AddGroup(window, "WalletGroup", -90, "spinbot.wallet_stop", true);
    settings.walletGroup = &walletGroup;
    // The wallet group's own buttons are also given to the scene, so both refer to the same
    // objects. Copy them after AddGroup, which is what fills them in.
    settings.minusBtn = walletGroup.minusBtn;
    settings.plusBtn = walletGroup.plusBtn;
    const platform::engine::Ref<SpinBotSettingsScene> self(settings);
    // Only the wallet group has a toggle, so this dereference holds for it alone. The scene's
    // handler exists beside the one GroupPrefab::Init adds: the group shows its value again, and
    // the scene reacts to the condition changing.
    walletGroup.stopConditionToggle->onValueChanged.Subscribe([self](bool) {
        if (auto* s = self.Get()) {
            s->OnConditionToggle();
        }
    });
    AddText(window, "BoosterLabel", -120, -180, 300, 24)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "spinbot.use_boosters";
    settings.boosterToggle = &AddToggle(window, "BoosterToggle", 120, -180, false);
    AddButton(window, "StartButton", 0, -270, 300, "spinbot.start", {0.2, 0.6, 0.3, 1},
              Call(settings, &SpinBotSettingsScene::StartSpinBot));
}

void BuildSettingsScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SpinBotSettingsScene");
    // Fetched once here and captured by reference; the three groups get their amounts later
    // through GroupPrefab::Init, not in this builder.
    auto& settings = skeleton.root->AddComponent<SpinBotSettingsScene>();
    content::BuildPopup(*skeleton.canvas,
                        Look({820, 660}, {380, 300}, "spinbot.settings_title", 280),
                        [&settings](Object& window) { FillSettingsScene(window, settings); });
}

void BuildSummaryScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SpinBotSummaryScene");
    auto& summary = skeleton.root->AddComponent<SpinBotSummaryScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({700, 560}, {320, 250}, "spinbot.summary_title", 220),
        [&summary](Object& window) {
            // These labels get no translation slug because their contents are results of a run,
            // which the summary component writes. The four win rows are 70 apart, and the amount
            // stands lower and larger.
            summary.legendaryWinsText = &AddText(window, "LegendaryWins", 0, 130, 400);
            summary.megaWinsText = &AddText(window, "MegaWins", 0, 60, 400);
            summary.bigWinsText = &AddText(window, "BigWins", 0, -10, 400);
            summary.winsText = &AddText(window, "Wins", 0, -80, 400);
            summary.amountText = &AddText(window, "Amount", 0, -170, 400, 34);
        });
}

void BuildHelpScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SpinBotHelpScene");
    // The help text is a fixed translation, so the component gets no fields and the fill callback
    // captures nothing.
    skeleton.root->AddComponent<SpinBotHelpScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({700, 560}, {320, 250}, "spinbot.help_title", 220),
        [](Object& window) { AddLocalized(window, "Text", 0, "spinbot.help_text"); });
}

}  // namespace

// Registers the builders without running them. The teaser is a template and receives an object to
// fill; the others are scenes and receive a scene. An address has to pass through RegistryAddress
// here, or it would be registered in a different form from the rest.
void RegisterSpinBotContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::TeaserAddress), skinLabels,
                                     &BuildTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(MainSceneAddress), skinLabels,
                                  &BuildMainScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::SettingsSceneAddress),
                                  skinLabels, &BuildSettingsScene);
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::SummarySceneAddress),
                                  skinLabels, &BuildSummaryScene);
    // The labels are moved in this last call, so a further registration must be added above it;
    // below, the list would be left in an unspecified state.
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::HelpSceneAddress),
                                  std::move(skinLabels), &BuildHelpScene);
}

}  // namespace features::lobby::SpinBot
