/*
 * Builds the piggy bank's scenes and teaser templates in code and registers them under the
 * addresses by which they are loaded. Each builder creates the objects, adds the components and
 * fills the references that the component headers list as set in the scene. The main scene is put
 * together by FillMainScene, which uses BuildSelector and BuildActionButtons for the larger parts
 * and shares one jukebox among them. Click handlers hold a Ref to their target, so a click after
 * the target is gone does nothing. RegisterPiggybankContent is the entry point that ties the
 * builders to the addresses.
 */
#include "features/shop/piggybank/PiggybankContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/piggybank/ActionButtons.h"
#include "features/shop/piggybank/Amount.h"
#include "features/shop/piggybank/BuyButton.h"
#include "features/shop/piggybank/FeatureTeaser.h"
#include "features/shop/piggybank/GetStampScreen.h"
#include "features/shop/piggybank/InfoLayer.h"
#include "features/shop/piggybank/Pig.h"
#include "features/shop/piggybank/PiggybankFeature.h"
#include "features/shop/piggybank/PiggybankScene.h"
#include "features/shop/piggybank/RewardScreen.h"
#include "features/shop/piggybank/SalePopup.h"
#include "features/shop/piggybank/Selector.h"
#include "features/shop/piggybank/Sidebar.h"
#include "features/shop/piggybank/StampCardLayer.h"
#include "features/shop/piggybank/Subtitles.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::shop::Piggybank {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

constexpr Color kButton{0.2, 0.55, 0.3, 1};
constexpr Color kPanel{0.3, 0.15, 0.35, 1};

// Puts a LocalizedText on the same object as the label and returns it, so callers can store the
// component itself or go on to its object, depending on what the controller's field expects.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Makes a button that calls a member function without arguments on target. A null slug leaves out
// the caption, for buttons whose caller adds a label of its own, such as the stamp count and the
// booster spins.
template <class Target>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             double height, const char* slug, Target& target,
                             void (Target::*action)()) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            height, kButton);
    if (slug) {
        AddLocalized(button.GetObject(), "Text", 0, width - 10, 22, slug);
    }
    // The handler keeps a Ref and not the reference it was given, because the button and its
    // target can be destroyed at different times.
    const Ref<Target> ref(target);
    button.onClickEvent.Subscribe([ref, action] {
        if (auto* live = ref.Get()) {
            (live->*action)();
        }
    });
    return button;
}

// The pig's and the stamp card's animations; this platform's clips carry only a length.
std::string PigSkeleton() {
    // The names come from the same Pig functions that ask for them at run time, so a renamed
    // animation changes in both places together. With four stages this gives 28 entries: four per
    // stage and twelve changes.
    std::string animations;
    // Writes one JSON member, with a comma before all but the first. The first call yields
    // "1-open": {"duration": 1.500000}, as std::to_string prints six decimals.
    const auto add = [&](const std::string& name, double seconds) {
        animations += (animations.empty() ? "" : ", ") + ("\"" + name + "\": {\"duration\": ") +
                      std::to_string(seconds) + "}";
    };
    for (int stage = 1; stage <= StageCount; ++stage) {
        add(Pig::OpenAnimation(stage), 1.5);
        add(Pig::IdleAnimation(stage), 1);
        // The crash has to outlast its sounds: Pig starts the last of them 5.15 s in, and the
        // broken idle loop takes over when this length has passed.
        add(Pig::CrashAnimation(stage), 5.5);
        add(Pig::CrashIdleAnimation(stage), 1);
        // Each ordered pair gets its own entry, so both "1-changeto-2" and "2-changeto-1" exist; a
        // change from a stage to itself is left out.
        for (int to = 1; to <= StageCount; ++to) {
            if (to != stage) {
                add(Pig::ChangeAnimation(stage, to), 0.5);
            }
        }
    }
    return "{\"skeleton\": \"piggybank-pig\", \"animations\": {" + animations + "}}";
}

// Lists the counts 0 to 6 in two languages, fourteen entries from "stomp-day0_en" to
// "stomp-day6_de". A further language has to be added here before GetStampScreen can find its
// animations in this skeleton. The length of 3.5 s leaves room for the fade-out sound, which
// starts at 3 s.
std::string StampSkeleton() {
    std::string animations;
    for (const char* language : {"en", "de"}) {
        for (int stamp = 0; stamp <= 6; ++stamp) {
            animations += (animations.empty() ? "\"" : ", \"") +
                          GetStampScreen::StampAnimation(stamp, language) +
                          "\": {\"duration\": 3.5}";
        }
    }
    return "{\"skeleton\": \"piggybank-stamps\", \"animations\": {" + animations + "}}";
}

// Creates one child object with an audio source per track. Object and clip both carry the full
// track string, the same constant that Pig and GetStampScreen hand to PlayTrack, so a new sound
// needs an entry here as well.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const std::string_view track :
         {Pig::PigSfx, Pig::Coin1Sfx, Pig::Coin2Sfx, Pig::Coin3Sfx, Pig::HammerRotateSfx,
          Pig::HammerHitSfx, Pig::CrackSfx, Pig::BreakSfx, Selector::MainSlideSfx,
          RewardScreen::BlingSfx, RewardScreen::WinChipRainSfx, GetStampScreen::StampSfx,
          GetStampScreen::StampCardFadeoutSfx}) {
        Object::Create(std::string(track), &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(std::string(track), 1.0));
    }
    // The slide sound has one track per stage, named by SlideSfx with the stage number directly
    // behind it, and half the length of the others.
    for (int stage = 1; stage <= StageCount; ++stage) {
        const std::string track = std::string(Selector::SlideSfx) + std::to_string(stage);
        Object::Create(track, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(track, 0.5));
    }
    // The Jukebox is added last, when all its track objects are already in place.
    return sounds.AddComponent<ui::Jukebox>();
}

// Builds the fill bar with a row of stages below it. Each stage slot is an Amount and a button at
// once, and a tap on it moves the marker to that stage.
Selector& BuildSelector(Object& parent, ui::Jukebox& jukebox) {
    Object& root = content::AddRect(parent, "Selector", -40, -150, 780, 160);
    auto& selector = root.AddComponent<Selector>();
    selector.jukebox = &jukebox;
    Object& bar = content::AddBox(root, "FillBack", 0, 50, 760, 20, {0, 0, 0, 0.5});
    auto* fill = content::AddBox(bar, "Fill", 0, 0, 760, 20, {0.95, 0.75, 0.2, 1})
                     .GetComponent<platform::ui::Image>();
    // A filled image draws its share only with a sprite; this one is blank.
    fill->SetSprite(platform::ui::Sprite::Make("piggybank-fill", "", 1, 1, {0, 0, 1, 1}));
    fill->SetType(platform::ui::ImageType::Filled);
    selector.fill = fill;
    for (int stage = 1; stage <= StageCount; ++stage) {
        // Centres four slots around the middle: stages 1 to 4 land at -285, -95, 95 and 285. At
        // 180 wide they leave gaps of 10 and fit the 760 wide bar. The 2.5 is the midpoint of 1 to
        // 4, so another number of stages needs another value.
        const double x = (stage - 2.5) * 190;
        Object& slot = content::AddRect(root, "Stage" + std::to_string(stage), x, 0, 180, 60);
        auto& amount = slot.AddComponent<Amount>();
        // Both labels lie on the same spot and start visible; Amount's Select and Deselect then
        // leave one of them showing.
        amount.unselected = &content::AddLabel(slot, "Unselected", 0, 180, 24);
        amount.selected = &content::AddLabel(slot, "Selected", 0, 180, 30);
        // Amounts and marker positions are appended together in stage order, so the same index,
        // stage minus one, finds both parts of a stage.
        selector.amounts.emplace_back(amount);
        selector.markerPositions.emplace_back(
            content::AddRect(root, "MarkerPosition" + std::to_string(stage), x, -42, 40, 12));
        const Ref<Selector> ref(selector);
        auto& button = slot.AddComponent<ui::DefaultButton>();
        button.clickSound = false;
        // The stage is captured by value, which gives each button its own number, counted from 1.
        button.onClickEvent.Subscribe([ref, stage] {
            if (auto* live = ref.Get()) {
                live->SetMarkerToPosition(stage);
            }
        });
    }
    selector.marker = &content::AddBox(root, "Marker", 0, -42, 40, 12, {1, 1, 1, 1});
    selector.hint = &AddLocalized(root, "Hint", 80, 600, 20, "piggybank.hint").GetObject();
    return selector;
}

// Builds the row below the selector and also turns the pig into a button, which is why it needs
// the pig's object although that lies outside this row. The play, buy and free buttons share one
// position and size, so they cover each other if more than one is active.
ActionButtons& BuildActionButtons(Object& parent, Object& pigObject) {
    Object& root = content::AddRect(parent, "ActionButtons", 0, -260, 700, 80);
    auto& buttons = root.AddComponent<ActionButtons>();
    auto& play =
        content::AddBoxButton<ui::DefaultButton>(root, "PlayNowButton", 0, 0, 280, 70, kButton);
    AddLocalized(play.GetObject(), "Text", 0, 270, 24, "piggybank.play_now");
    const Ref<ActionButtons> ref(buttons);
    play.onClickEvent.Subscribe([ref] {
        if (auto* live = ref.Get()) {
            // The scene is not passed in, so it is looked up through the parents at the time of
            // the click; if there is none, the click does nothing.
            if (auto* scene = live->GetObject().GetComponentInParent<PiggybankScene>()) {
                scene->CloseScene();
            }
        }
    });
    buttons.playNowButton = &play;
    buttons.buyNowHeader =
        &AddLocalized(root, "BuyNowHeader", 60, 400, 22, "piggybank.buy_now_header").GetObject();
    auto& buy = content::AddBoxButton<BuyButton>(root, "BuyNowButton", 0, 0, 280, 70, kButton);
    buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 8, 270, 26);
    // BuyButton::SetWasPrice does nothing without this label, so the former price depends on this
    // assignment. It sits below the current price, in smaller type.
    buy.wasPriceLabel = &content::AddLabel(buy.GetObject(), "WasPrice", -22, 270, 18);
    buttons.buyNowButton = &buy;
    auto& free =
        content::AddBoxButton<ui::DefaultButton>(root, "FreeButton", 0, 0, 280, 70, kButton);
    AddLocalized(free.GetObject(), "Text", 0, 270, 24, "piggybank.free");
    buttons.free = &free;
    auto& pigButton = pigObject.AddComponent<ui::DefaultButton>();
    pigButton.clickSound = false;
    buttons.piggy = &pigButton;
    return buttons;
}

// Fills the main window and hands every part to the scene controller. The pig's object has to come
// before the action buttons, which add a button to it. The reward screen, the stamp screen and the
// loader are children of the window and not of Content, so they can still be shown while Content
// is switched off.
void FillMainScene(Object& window, PiggybankScene& scene, ui::Jukebox& jukebox) {
    Object& body = content::AddRect(window, "Content", 0, -20, 1000, 640);
    scene.content = &body;
    Object& pigObject = content::AddBox(body, "Pig", 0, 90, 260, 200, {0.95, 0.6, 0.7, 1});
    auto& pig = pigObject.AddComponent<Pig>();
    // The view gets its animations from the generated JSON, so only names listed in PigSkeleton
    // are available to Pig.
    pig.skeletonGraphic = &pigObject.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(PigSkeleton()));
    pig.jukebox = &jukebox;
    scene.pig = &pig;
    scene.selector = &BuildSelector(body, jukebox);
    scene.actionButtons = &BuildActionButtons(body, pigObject);

    Object& subtitles = content::AddRect(body, "Subtitles", 0, 240, 800, 40);
    auto& lines = subtitles.AddComponent<Subtitles>();
    lines.subtitleEmpty =
        &AddLocalized(subtitles, "SubtitleEmpty", 0, 800, 24, "piggybank.subtitle_empty")
             .GetObject();
    lines.subtitleNotEmpty =
        &AddLocalized(subtitles, "SubtitleNotEmpty", 0, 800, 24, "piggybank.subtitle").GetObject();
    lines.subtitleAmount =
        &AddLocalized(subtitles, "SubtitleAmount", -30, 800, 24, "piggybank.subtitle_amount")
             .GetObject();
    scene.subtitles = &lines;

    Object& shareDisplay = content::AddBox(body, "ShareDisplay", -330, 90, 220, 80, kPanel);
    scene.share = &AddLocalized(shareDisplay, "Share", 0, 210, 24, "piggybank.share");
    Object& levelDisplay = content::AddBox(body, "LevelDisplay", 270, 170, 140, 60, kPanel);
    scene.level = &content::AddLabel(levelDisplay, "Level", 0, 150, 26);

    Object& side = content::AddBox(body, "Sidebar", 460, -40, 120, 300, kPanel);
    auto& sidebar = side.AddComponent<Sidebar>();
    // No slug is given, because the caption is the stamp count, a plain label that the sidebar
    // gets on the next line.
    auto& stampButton = AddButton(side, "StampCardButton", 0, 90, 100, 70, nullptr, scene,
                                  &PiggybankScene::OnSidebarStampCardClicked);
    sidebar.stamps = &content::AddLabel(stampButton.GetObject(), "Stamps", 0, 100, 22);
    auto& boosterButton = AddButton(side, "BoosterButton", 0, 0, 100, 70, nullptr, scene,
                                    &PiggybankScene::OnSidebarBoosterClicked);
    sidebar.spins =
        &AddLocalized(boosterButton.GetObject(), "Spins", 0, 100, 18, "piggybank.booster_spins");
    // The item is the parent of its count label, so switching the item off hides the count too.
    Object& hammer = content::AddRect(side, "FreeHammerItem", 0, -90, 100, 70);
    sidebar.freeHammerItem = &hammer;
    sidebar.freeHammer = &content::AddLabel(hammer, "FreeHammer", 0, 100, 22);
    scene.sidebar = &sidebar;
    AddButton(body, "HelpButton", -430, 260, 60, 60, nullptr, scene,
              &PiggybankScene::OnHelpClicked);

    Object& reward = content::AddBox(window, "RewardScreen", 0, -120, 600, 260, kPanel);
    auto& rewardScreen = reward.AddComponent<RewardScreen>();
    AddLocalized(reward, "Title", 90, 560, 28, "piggybank.reward_title");
    rewardScreen.amount = &content::AddLabel(reward, "Amount", 20, 560, 40);
    rewardScreen.jukebox = &jukebox;
    AddButton(reward, "CollectButton", 0, -80, 260, 70, "piggybank.collect", scene,
              &PiggybankScene::OnRewardScreenCollectClicked);
    // The screen is switched off only after its children and references are set. It starts hidden
    // and has to be activated before it can be seen.
    reward.SetActive(false);
    scene.rewardScreen = &rewardScreen;

    Object& stamp = content::AddBox(window, "GetStampScreen", 0, 0, 600, 400, kPanel);
    auto& stampScreen = stamp.AddComponent<GetStampScreen>();
    stampScreen.skeletonGraphic = &stamp.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(StampSkeleton()));
    stampScreen.jukebox = &jukebox;
    AddLocalized(stamp, "Title", 150, 560, 28, "piggybank.stamp_title");
    // Starts hidden like the reward screen; GetStampScreen::Show activates it before it plays.
    stamp.SetActive(false);
    scene.getStampScreen = &stampScreen;

    Object& loader = content::AddBox(window, "Loader", 0, 0, 120, 120, {0.8, 0.8, 0.8, 1});
    // The scene gets the CanvasGroup and not the object, so it can change the opacity of the whole
    // loader at once. Unlike the two screens above, the loader is active from the beginning.
    scene.loader = &loader.AddComponent<platform::ui::CanvasGroup>();
}

// Builds both teaser templates, which differ only in the width of the root: 160 for the bar and
// 220 for the feature teaser. The children are at most 160 wide, so they fit both.
void BuildTeaser(Object& root, bool bar) {
    platform::ui::EnsureRect(root).SetSizeDelta({bar ? 160.0 : 220.0, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.9, 0.5, 0.65, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& unlocked = content::AddRect(root, "Unlocked", 0, 0, 160, 160);
    view.unlockedContent = &unlocked;
    content::AddBox(unlocked, "PigIcon", 0, 25, 90, 80, {0.95, 0.6, 0.7, 1});
    AddLocalized(unlocked, "Name", 50, 150, 18, "piggybank.teaser");
    Object& barObject = content::AddBox(unlocked, "ProgressBar", 0, -55, 140, 24, {0, 0, 0, 0.5});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 140, 24, {0.95, 0.75, 0.15, 1});
    auto& progress = barObject.AddComponent<ui::ProgressBar>();
    progress.filler = &filler;
    // The percent text is off because FeatureTeaser::Refresh writes the stage, such as "2/4", as
    // the progress text.
    progress.showPercent = false;
    progress.progressText = &content::AddLabel(barObject, "Label", 0, 140, 18);
    view.progressBar = &progress;
    Object& badge = content::AddBox(root, "Badge", 60, 60, 30, 30, {0.9, 0.2, 0.2, 1});
    // Badge and level lock both start hidden, so a fresh teaser shows its unlocked content until
    // something switches them.
    badge.SetActive(false);
    view.badge = &badge;
    Object& locked = content::AddRect(root, "Locked", 0, 0, 160, 160);
    view.levelLock = &locked;
    locked.SetActive(false);
}

// Builds the stamp card popup. The controller is added before the popup, because the window
// callback fills the controller's references while it creates the objects.
void BuildStampLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PiggybankStampLayer");
    auto& controller = skeleton.root->AddComponent<StampCardLayer>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 480},
         .title = content::PopupTitle{.slug = "piggybank.stamp_card", .y = 190, .width = 700},
         .close = content::PopupCloseButton{.position = {360, 200}}},
        [&](Object& window) {
            // Six stamps in one centred row, at x = -300, -180, -60, 60, 180 and 300, each 100
            // wide with a gap of 20. They are appended from left to right, so index 0 is the
            // object named Stamp1.
            for (int i = 0; i < 6; ++i) {
                controller.stamps.emplace_back(
                    content::AddBox(window, "Stamp" + std::to_string(i + 1), (i - 2.5) * 120, 20,
                                    100, 100, {0.8, 0.2, 0.3, 1}));
            }
            controller.amountText = &content::AddLabel(window, "Amount", -130, 300, 28);
        });
}

void BuildInfoLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PiggybankInfoLayer");
    // The controller has no references to fill, so the window callback captures nothing.
    skeleton.root->AddComponent<InfoLayer>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 520},
         .title = content::PopupTitle{.slug = "piggybank.info_title", .y = 210, .width = 700},
         .close = content::PopupCloseButton{.position = {360, 220}}},
        [&](Object& window) { AddLocalized(window, "Text", 0, 720, 24, "piggybank.info_text"); });
}

// One builder serves all the sale popups; the slug alone tells them apart. It names the title, and
// with "_text" behind it the body: "piggybank.sale_double" goes with "piggybank.sale_double_text".
// A new popup therefore needs both translations.
void BuildSalePopup(platform::engine::Scene& scene, std::string slug) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PiggybankSalePopup");
    auto& controller = skeleton.root->AddComponent<SalePopup>();
    content::BuildPopup(*skeleton.canvas,
                        {.size = {760, 480},
                         .title = content::PopupTitle{.slug = slug, .y = 190, .width = 660},
                         .close = content::PopupCloseButton{.position = {340, 200}}},
                        [&](Object& window) {
                            AddLocalized(window, "Text", 60, 700, 24, slug + "_text");
                            controller.timer =
                                &AddLocalized(window, "Timer", -30, 400, 28, "piggybank.sale_ends");
                            AddButton(window, "OpenPiggyBankButton", 0, -150, 300, 70,
                                      "piggybank.open", controller, &SalePopup::OpenPiggyBank);
                        });
}

}  // namespace

// Builds the main scene around its controller. The jukebox is created first and on the scene root,
// outside the popup, so that FillMainScene can give the same one to the pig, the selector and the
// two screens.
void BuildMainScene(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "Piggybank");
    auto& controller = skeleton.root->AddComponent<PiggybankScene>();
    auto& jukebox = AddJukebox(*skeleton.root);
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1100, 720},
         .title = content::PopupTitle{.slug = "piggybank.title", .y = 320, .width = 800},
         .close = content::PopupCloseButton{.position = {510, 320}}},
        [&](Object& window) { FillMainScene(window, controller, jukebox); });
}

// Template registration takes a function that receives only the root object, so this function and
// BuildBarTeaser each fix the flag of BuildTeaser.
void BuildFeatureTeaser(Object& root) {
    BuildTeaser(root, false);
}

void BuildBarTeaser(Object& root) {
    BuildTeaser(root, true);
}

// Registers the whole content of the feature. The main scene and the two teasers are registered
// for each theme under its own paths, though every theme gets the same builders; the stamp card,
// the info layer and the sale popups have fixed addresses and are registered once. The labels go
// into each registration, so they are passed as they are and never moved from.
void RegisterPiggybankContent(std::vector<std::string> skinLabels) {
    using content::RegistryAddress;
    using platform::content::BuiltInContent;
    const Themes themes = Themes::Default();
    for (const auto& [key, theme] : themes.All()) {
        BuiltInContent::RegisterScene(RegistryAddress(theme.MainScenePath), skinLabels,
                                      &BuildMainScene);
        BuiltInContent::RegisterTemplate(RegistryAddress(theme.FeatureTeaserPath), skinLabels,
                                         &BuildFeatureTeaser);
        BuiltInContent::RegisterTemplate(RegistryAddress(theme.BarTeaserPath), skinLabels,
                                         &BuildBarTeaser);
    }
    BuiltInContent::RegisterScene(RegistryAddress(Feature::StampCardScenePath), skinLabels,
                                  &BuildStampLayer);
    BuiltInContent::RegisterScene(RegistryAddress(Feature::InfoLayerScenePath), skinLabels,
                                  &BuildInfoLayer);
    // The first entry spells out std::pair, which sets the element type for the plain braces after
    // it. Another sale popup needs just one more line here and its translations.
    for (const auto& [address, slug] :
         {std::pair{Feature::DoublePopupPath, "piggybank.sale_double"},
          {Feature::TriplePopupPath, "piggybank.sale_triple"},
          {Feature::DiscountPopupPath, "piggybank.discount"}}) {
        // The lambda holds its slug as a string of its own, so the registered builder does not
        // depend on the loop variables after this pass ends.
        BuiltInContent::RegisterScene(RegistryAddress(address), skinLabels,
                                      [slug = std::string(slug)](platform::engine::Scene& scene) {
                                          BuildSalePopup(scene, slug);
                                      });
    }
}

}  // namespace features::shop::Piggybank
