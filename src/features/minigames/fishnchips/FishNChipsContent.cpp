/*
 * Builds the object trees of the fishing event in code and registers the builders as templates and
 * scenes under the addresses that Event names. A builder typically creates its objects, adds the
 * controller component and fills that controller's public pointers with the labels, images and
 * boxes it works on later. Buttons that call a controller go through AddCall, which ties the click
 * to a method and drops it once the controller is gone. The game view hangs its parts on one
 * GameManager, while each popup scene gets a controller of its own on the skeleton root.
 */
#include "features/minigames/fishnchips/FishNChipsContent.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "features/minigames/fishnchips/CollectController.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"
#include "features/minigames/fishnchips/FishNChipsTeasers.h"
#include "features/minigames/fishnchips/GameManager.h"
#include "features/minigames/fishnchips/NetController.h"
#include "features/minigames/fishnchips/RodPopUpSceneController.h"
#include "features/minigames/fishnchips/RodPopups.h"
#include "features/minigames/fishnchips/Scenery.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::minigames::FishNChips {

namespace {

using features::lobby::GameTeaserLoaderWidth;
using features::lobby::TabTeaserHeight;
using features::lobby::TabTeaserWidth;
using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr double PanelWidth = GameTeaserLoaderWidth;
// Leaves 20 units free on either side of the pool. Positions inside the pool count from its
// centre, so with PoolHeight 520 its top edge is at y 260 and its bottom edge at -260.
constexpr double PoolWidth = PanelWidth - 40;
constexpr double PoolHeight = 520;
constexpr Color Sea{0.05, 0.25, 0.45, 1};
constexpr Color Window{0.05, 0.2, 0.35, 1};
constexpr Color ButtonColour{0.9, 0.6, 0.1, 1};

// Each name serves twice in AddJukebox: as the name of the child object and as the last part of
// the clip path, so a changed name moves both. The list has static storage, so its backing array
// stays valid for the whole run.
constexpr std::initializer_list<const char*> Tracks = {"CastRod",         "Swap",
                                                       "RodLevelUp",      "FishBite",
                                                       "NetSwooshOut",    "NetSwooshAlternate",
                                                       "FishInNet",       "Seagulls",
                                                       "FishHooked",      "FishermanWin",
                                                       "RewardCollected", "ReelInFinished",
                                                       "Waves",           "Splash",
                                                       "UnderWater",      "PredatorEat",
                                                       "PredatorEat1",    "PredatorEat2",
                                                       "SuspenseShort"};

// Puts a LocalizedText on the same object as the plain label. Callers can therefore reach either
// one: the returned component for the slug, or the ui::Text through GetComponent on its object, as
// the booster line does.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// AddLabel takes only a y, so the label is made first and then moved to the full {x, y}. The text
// stays unset here; whoever holds the returned reference fills it.
foundation::SkinableText& AddLabelAt(Object& parent, std::string name, double x, double y,
                                     double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             double height, Action action) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            height, ButtonColour);
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// A button that runs an operation of the component while it lives.
template <class T>
ui::DefaultButton& AddCall(Object& parent, std::string name, double x, double y, double width,
                           double height, T& target, void (T::*operation)(),
                           const char* slug = nullptr) {
    const Ref<T> to(&target);
    auto& button = AddButton(parent, std::move(name), x, y, width, height, [to, operation] {
        if (auto* live = to.Get()) {
            (live->*operation)();
        }
    });
    if (slug) {
        AddText(button.GetObject(), "Text", 0, width - 10, 22, slug);
    }
    return button;
}

// Gives every track its own child object with its own AudioSource, so one sound does not have to
// replace the clip of another. The Jukebox component is added last, when all the sources already
// exist beneath it.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const char* track : Tracks) {
        auto& source = Object::Create(track, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(
            std::string("fishnchips/sounds/") + track, 1.0));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

// Lays out the view as a fixed-width fishing panel on the left and a page area filling the rest.
// GameTeaser gets both the page area and the GameManager; nearly everything after that is created
// under the panel and handed to the GameManager through its pointers, which must be set here
// because nothing else in this builder connects them.
void BuildGameView(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& teaser = root.AddComponent<Teaser::GameTeaser>();

    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Moves only the left edge of the stretched rectangle inwards, so the page begins where the
    // panel ends and still follows the parent's size on the other sides.
    pageRect.SetOffsetMin({PanelWidth, 0});
    teaser.webViewViewport = &page;

    Object& column = Object::Create("FishingPanel", &root);
    auto& columnRect = EnsureRect(column);
    columnRect.SetPivot({0, 0.5});
    // Anchored to the left edge over the full height: the height follows the parent, while the
    // width stays PanelWidth. The pivot at x 0 lets the panel grow to the right from that edge.
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.6, 0.8, 0.95, 1});
    auto& view = column.AddComponent<GameManager>();
    teaser.gameManager = &view;

    AddText(column, "Title", 390, PanelWidth - 160, 30, "fishnchips.title");
    // Centred 40 units in from the left with a width of 56, the button ends 12 units short of the
    // panel edge. The shop button opposite does the same: 60 in, 96 wide, again 12 left over.
    auto& help = AddCall(column, "HelpButton", -PanelWidth / 2 + 40, 390, 56, 56, view,
                         &GameManager::ShowHelpScene);
    content::AddLabel(help.GetObject(), "Text", 0, 50, 30).SetText("?");
    AddCall(column, "RodShopButton", PanelWidth / 2 - 60, 390, 96, 56, view,
            &GameManager::ShowRodScene, "fishnchips.rods");
    // AddText centres the label, so it is shifted left afterwards to make room for the rod image
    // at x 120 on the same line.
    auto& rodLevel = AddText(column, "RodLevel", 330, 200, 24, "fishnchips.lvl_amount");
    EnsureRect(rodLevel.GetObject()).SetAnchoredPosition({-100, 330});
    view.rodLevelText = &rodLevel;
    Object& rodImage = content::AddRect(column, "RodImage", 120, 330, 80, 40);
    view.rodImg = &rodImage.AddComponent<foundation::SkinableImage>();
    // Each sound button shows the current state and its click switches to the opposite one, hence
    // SoundOnButton calls SoundOff. Both occupy the same spot and both are built active, so the
    // GameManager needs the two pointers to show the one that fits.
    Object& soundOn = AddCall(column, "SoundOnButton", PanelWidth / 2 - 70, 270, 120, 48, view,
                              &GameManager::SoundOff, "fishnchips.sound_on")
                          .GetObject();
    Object& soundOff = AddCall(column, "SoundOffButton", PanelWidth / 2 - 70, 270, 120, 48, view,
                               &GameManager::SoundOn, "fishnchips.sound_off")
                           .GetObject();
    view.soundButtonOn = &soundOn;
    view.soundButtonOff = &soundOff;

    Object& pool = content::AddBox(column, "GameContainer", 0, 0, PoolWidth, PoolHeight, Sea);
    // Clips the children to the pool's rectangle, so fish, hook and water bands that move past its
    // edge do not draw over the rest of the panel.
    pool.AddComponent<platform::ui::RectMask2D>();
    view.gameContainer = &pool;
    Object& front = content::AddRect(pool, "FrontLayer", 0, 0, PoolWidth, PoolHeight);
    auto& parallax = front.AddComponent<ParallaxController>();
    // The bands get darker with depth. Band 0 has green 0.3 and blue 0.5; band 2 has shade 0.2 and
    // so green 0.2 and blue 0.3. All of them start at the same place with the full pool size, and
    // the loop follows the size of the controller's list, so each slot gets a box.
    for (std::size_t band = 0; band < parallax.frontDepthImageList.size(); ++band) {
        const double shade = 0.1 * static_cast<double>(band);
        parallax.frontDepthImageList[band] =
            &content::AddBox(front, "Depth" + std::to_string(band), 0, 0, PoolWidth, PoolHeight,
                             {0.05, 0.3 - shade * 0.5, 0.5 - shade, 1});
    }
    Object& ruler = content::AddRect(pool, "DepthRuler", PoolWidth / 2 - 30, 0, 50, PoolHeight);
    // The marks differ only in their offset, 1 to 3, and all start at the ruler's centre. Each
    // DepthIndicator sits on the label it writes to, so its text pointer refers to its own object.
    for (int mark = 1; mark <= 3; ++mark) {
        auto& label = AddLabelAt(ruler, "Mark" + std::to_string(mark), 0, 0, 50, 14);
        auto& indicator = label.GetObject().AddComponent<DepthIndicator>();
        indicator.offset = mark;
        indicator.text = &label;
    }
    // Two stretched layers of the same size, one created before the hook's siblings and one right
    // after it, give the GameManager separate parents for fish. Keep the pointers apart: fishBox
    // is the first layer, fishBoxFront the second.
    Object& back = Object::Create("FishBox", &pool);
    EnsureRect(back).StretchToParent();
    Object& frontBox = Object::Create("FishBoxFront", &pool);
    EnsureRect(frontBox).StretchToParent();
    view.fishBox = &back;
    view.fishBoxFront = &frontBox;
    // The hook starts 60 units below the pool's top edge, at y 200. HookContainer is a 1 by 1
    // point parented to it, so whatever is placed in the container travels with the hook.
    Object& hook =
        content::AddBox(pool, "Hook", 0, PoolHeight / 2 - 60, 16, 24, {0.8, 0.8, 0.8, 1});
    Object::Create("HookContainer", &hook);
    EnsureRect(*hook.Find("HookContainer")).SetSizeDelta({1, 1});
    view.hook = &hook;
    // A translucent red sheet over the whole pool, built inactive so that the view does not open
    // with the warning colour on it. The net and the fish indicator below start hidden in the same
    // way.
    Object& border =
        content::AddBox(pool, "AttackBorder", 0, 0, PoolWidth, PoolHeight, {0.9, 0.1, 0.1, 0.25});
    border.SetActive(false);
    view.attackBorder = &border;
    Object& net =
        content::AddBox(pool, "Net", 0, PoolHeight / 2 - 140, 140, 90, {0.85, 0.8, 0.6, 0.6});
    view.net = &net.AddComponent<NetController>();
    net.SetActive(false);
    auto& indicator = AddLabelAt(pool, "FishIndicator", 0, 40, 120, 34);
    indicator.GetObject().SetActive(false);
    view.indicatorText = &indicator;

    Object& counters = content::AddRect(column, "FishCounterPanel", 0, -300, PoolWidth, 60);
    auto& counter = counters.AddComponent<FishCounterController>();
    // With a width of 100 and its centre 50 units in from the left, the label starts flush with
    // the pool's left edge.
    counter.mainCountText = &AddLabelAt(counters, "MainCount", -PoolWidth / 2 + 50, 0, 100, 26);
    // The slot index is the zero-based species number, the same numbering that ConvertFishList
    // puts into Fish::ID. The labels run rightwards in steps of 34 units: species 0 is at x -100,
    // species 3 at x 2.
    for (int species = 0; species < SpeciesCount; ++species) {
        counter.fishCountIndicators[static_cast<std::size_t>(species)] = &AddLabelAt(
            counters, "Count" + std::to_string(species), -100 + 34 * species, 0, 34, 16);
    }
    view.fishCounterController = &counter;

    Object& buttonBox = content::AddRect(column, "Buttons", 0, -370, PoolWidth, 70);
    auto& buttons = buttonBox.AddComponent<GameButtonController>();
    // The three round buttons have the same position and size, so they would cover one another if
    // shown together. GameButtonController holds all three in order to switch between them.
    Object& cast = AddCall(buttonBox, "CastButton", 0, 0, 200, 60, view,
                           &GameManager::StartGameAndRodDown, "fishnchips.cast")
                       .GetObject();
    Object& reel = AddCall(buttonBox, "ReelInButton", 0, 0, 200, 60, view, &GameManager::RodUpMode,
                           "fishnchips.reel_in")
                       .GetObject();
    Object& collect = AddCall(buttonBox, "CollectButton", 0, 0, 200, 60, view,
                              &GameManager::PressCollectButton, "fishnchips.collect")
                          .GetObject();
    buttons.rodDown = &cast;
    buttons.rodUp = &reel;
    buttons.collect = &collect;
    // Has to follow the three assignments above, since the controller knows the buttons only
    // through those pointers. The view thus starts without a round button until the game state
    // calls for one.
    buttons.HideAll();
    view.gameButtonController = &buttons;

    Object& booster = content::AddRect(column, "BoosterLine", 0, -430, PoolWidth, 40);
    auto& boosterText = AddText(booster, "BoosterText", 0, 160, 18, "fishnchips.booster");
    EnsureRect(boosterText.GetObject()).SetAnchoredPosition({-120, 0});
    // The GameManager keeps the plain Text here, not the LocalizedText that AddText returns; both
    // are on the same object. The same goes for the caption of the buy button.
    view.boosterText = boosterText.GetObject().GetComponent<platform::ui::Text>();
    view.boosterAmountText = &AddLabelAt(booster, "BoosterAmount", -20, 0, 60, 20);
    auto& buy = AddCall(booster, "BuyBoosterButton", 120, 0, 160, 36, view,
                        &GameManager::ShowBuyEventBooster);
    auto& buyText = AddText(buy.GetObject(), "Text", 0, 150, 18, "fishnchips.buy_booster");
    view.boosterBuyText = buyText.GetObject().GetComponent<platform::ui::Text>();
    view.jukeBox = &AddJukebox(column);
}

// The bar keeps pointers to its filler and its label, which are both children of the box, so the
// three live and die together. The label's font size follows the height: a bar of 22 gets text of
// 15.4. Percent display is switched off, which leaves the wording to the code that drives the bar.
ui::ProgressBar& AddBar(Object& parent, double y, double width, double height) {
    Object& barObject =
        content::AddBox(parent, "ProgressBar", 0, y, width, height, {0.1, 0.1, 0.1, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, height, {0.2, 0.7, 0.3, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, height * 0.7);
    return bar;
}

// The tab's size comes from the lobby's constants, so that it matches the other tabs there.
// TabTeaser receives the count label and the progress bar; the caption is fixed by its slug and
// needs no pointer.
void BuildTab(Object& root) {
    EnsureRect(root).SetSizeDelta({TabTeaserWidth, TabTeaserHeight});
    root.AddComponent<platform::ui::Image>().SetColor(Sea);
    root.AddComponent<ui::DefaultButton>();
    auto& tab = root.AddComponent<Teaser::TabTeaser>();
    AddText(root, "Label", 35, TabTeaserWidth - 10, 18, "fishnchips.tab");
    tab.totalCount = &content::AddLabel(root, "TotalCount", 0, TabTeaserWidth - 10, 22);
    tab.progressBar = &AddBar(root, -35, TabTeaserWidth - 16, 22);
}

// Shared by the feature teaser and the bar teaser, which differ only in size. The text is kept 10
// units narrower than the box, so it has a margin of 5 on either side.
void BuildFeatureTeaser(Object& root, double width, double height) {
    EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(Sea);
    root.AddComponent<ui::DefaultButton>();
    root.AddComponent<ui::DefaultTeaser>();
    AddText(root, "Title", 0, width - 10, 20, "fishnchips.title");
}

// Builds one card and hands its controller back through made, which is set as the last step, after
// all the pointers are filled. The card's own position does not matter, because the shop places
// its cards with a vertical layout.
void BuildRodCard(Object& parent, RodCardController*& made) {
    Object& card = content::AddBox(parent, "RodCard", 0, 0, 600, 200, {0.1, 0.3, 0.5, 1});
    auto& controller = card.AddComponent<RodCardController>();
    auto& title = AddText(card, "Title", 70, 300, 26, "fishnchips.card_title");
    EnsureRect(title.GetObject()).SetAnchoredPosition({-120, 70});
    controller.titleAText = &title;
    content::AddRect(card, "RodImage", -220, -10, 100, 100)
        .AddComponent<foundation::SkinableImage>();
    // The index ties three things together: the caption slug, the row's position and the slot in
    // statusRows. A reordered entry therefore needs the same change wherever the controller fills
    // the rows. The rows go down from y 30 in steps of 30, so the fourth is at -60.
    static constexpr std::array<const char*, RodCardController::GradeRows> rows{
        "status_label_higher_reward", "status_label_speed", "status_label_fish_limit",
        "status_label_reduce_enemies_success"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double y = 30 - 30 * static_cast<double>(i);
        Object& row = content::AddRect(card, "Grade" + std::to_string(i), -20, y, 260, 28);
        auto& item = row.AddComponent<StatusItemController>();
        auto& caption = AddText(row, "Caption", 0, 180, 16, std::string("fishnchips.") + rows[i]);
        EnsureRect(caption.GetObject()).SetAnchoredPosition({-40, 0});
        item.caption = &caption;
        Object& points = content::AddRect(row, "Points", 90, 0, 80, 20);
        // Five points of width 12 at a spacing of 16 run from x -32 to 32 and fit the 80 wide row.
        // They start inactive, so an unfilled row shows a grade of zero, and the controller lights
        // them through pointList.
        for (int p = 0; p < 5; ++p) {
            content::AddBox(points, "Point" + std::to_string(p), -32 + 16 * p, 0, 12, 12,
                            {1, 0.85, 0.2, 1})
                .SetActive(false);
        }
        item.pointList = &points;
        controller.statusRows[i] = &item;
    }
    // Neither purchase button gets a slug, because its text is a price that depends on the rod.
    // The controller receives the button object as well as the label, so it can hide the whole
    // button and not just its text.
    auto& fish = AddCall(card, "FishButton", 200, 40, 140, 50, controller,
                         &RodCardController::UpgradeRodWithFish);
    controller.fishBtn = &fish.GetObject();
    controller.fishBtnText = &content::AddLabel(fish.GetObject(), "Text", 0, 130, 22);
    auto& joker = AddCall(card, "JokerButton", 200, -30, 140, 50, controller,
                          &RodCardController::UpgradeRodWithJokers);
    controller.jokerBtn = &joker.GetObject();
    controller.jokerBtnText = &content::AddLabel(joker.GetObject(), "Text", 0, 130, 22);
    // Overlaps the area of both purchase buttons and is built active. The controller therefore has
    // to choose between the mark and the buttons for each rod.
    Object& check = content::AddBox(card, "CheckMark", 200, 0, 60, 60, {0.2, 0.8, 0.3, 1});
    controller.checkMark = &check;
    made = &controller;
}

void BuildRodPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FishNChipsRods");
    auto& shop = skeleton.root->AddComponent<RodPopUpSceneController>();
    // The shop calls this for each card it needs, possibly long after the builder has returned. It
    // captures nothing, so no local of the builder can dangle. made is non-null on return because
    // BuildRodCard sets it on its only path.
    shop.rodCard = [](Object& parent) -> RodCardController& {
        RodCardController* made = nullptr;
        BuildRodCard(parent, made);
        return *made;
    };
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {700, 900},
         .color = Window,
         .title = content::PopupTitle{.slug = "fishnchips.rod_shop", .y = 410, .width = 500},
         .close = content::PopupCloseButton{.position = {320, 410}}},
        [&](Object& window) {
            shop.fishTotal = &AddLabelAt(window, "FishTotal", -250, 410, 120, 28);
            Object& list = content::AddRect(window, "CardList", 0, -40, 620, 760);
            auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
            layout.SetSpacing(10);
            shop.cardList = &list;
        });
}

// This popup asks for no standard close button: its CloseButton calls CloseLayer on the
// controller, so leaving goes through the controller's own code.
void BuildCollect(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FishNChipsCollect");
    auto& popup = skeleton.root->AddComponent<CollectController>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {800, 640},
         .color = Window,
         .title = content::PopupTitle{.slug = "fishnchips.collect_title", .y = 280, .width = 600}},
        [&](Object& window) {
            popup.fishTotalText = &content::AddLabel(window, "FishTotal", 220, 400, 28);
            // Lays the species out in two rows of five. Species 7 has 7 % 5 = 2, so x is -300 +
            // 300 = 0, and it falls in the lower row at y -60. The index in displayList is the
            // same zero-based species number as in the counters.
            for (int species = 0; species < SpeciesCount; ++species) {
                const double x = -300 + 150 * (species % 5);
                const double y = species < 5 ? 100 : -60;
                Object& cell = content::AddBox(window, "Species" + std::to_string(species), x, y,
                                               130, 140, {0.1, 0.3, 0.5, 1});
                auto& display = cell.AddComponent<MainRewardDisplay>();
                // The cell has two faces of equal size, one with the caught amount and one with
                // the reward. Both are built active on top of each other, so MainRewardDisplay
                // needs both pointers to turn the cell from one to the other.
                Object& fishFace = Object::Create("FishView", &cell);
                EnsureRect(fishFace).StretchToParent();
                display.amountText = &content::AddLabel(fishFace, "Amount", -45, 120, 24);
                Object& rewardFace = Object::Create("RewardView", &cell);
                EnsureRect(rewardFace).StretchToParent();
                display.rewardAmountText =
                    &content::AddLabel(rewardFace, "RewardAmount", 10, 120, 22);
                display.rewardTypeText = &content::AddLabel(rewardFace, "RewardType", -30, 120, 18);
                display.fishView = &fishFace;
                display.rewardView = &rewardFace;
                popup.displayList[static_cast<std::size_t>(species)] = &display;
            }
            // ChangeButton and CollectButton share one spot, as they are two steps of the same
            // flow: first show the rewards, then collect them. The controller holds both objects
            // to swap them.
            popup.changeButton =
                &AddCall(window, "ChangeButton", -150, -250, 240, 64, popup,
                         &CollectController::ShowRewards, "fishnchips.show_rewards")
                     .GetObject();
            popup.collectButton = &AddCall(window, "CollectButton", -150, -250, 240, 64, popup,
                                           &CollectController::Collect, "fishnchips.collect")
                                       .GetObject();
            AddCall(window, "CloseButton", 150, -250, 240, 64, popup,
                    &CollectController::CloseLayer, "fishnchips.close");
        });
}

void BuildNewRod(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FishNChipsNewRod");
    auto& popup = skeleton.root->AddComponent<NewRodPopUpController>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 480},
         .color = Window,
         .title = content::PopupTitle{.slug = "fishnchips.new_rod_title", .y = 190, .width = 500},
         .close = content::PopupCloseButton{.position = {290, 210}}},
        [&](Object& window) {
            // Uses the same slug as the title of a shop card, so a rod is named alike in both
            // places.
            popup.rodName = &AddText(window, "RodName", 110, 500, 28, "fishnchips.card_title");
            popup.rodImage = &content::AddRect(window, "RodImage", 0, 0, 160, 160)
                                  .AddComponent<foundation::SkinableImage>();
            AddCall(window, "RodShopButton", 0, -170, 280, 64, popup,
                    &NewRodPopUpController::ShowRodShop, "fishnchips.to_rod_shop");
        });
}

// Has no popup title; the rod name at the top stands in its place. The purchase button carries a
// plain label instead of a slug, since its text is written by the controller through
// purchaseBtnText.
void BuildJoker(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FishNChipsJoker");
    auto& popup = skeleton.root->AddComponent<JokerPopUpSceneController>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {640, 480},
         .color = Window,
         .close = content::PopupCloseButton{.position = {290, 210}}},
        [&](Object& window) {
            popup.rodName = &AddText(window, "RodName", 170, 500, 28, "fishnchips.card_title");
            popup.rodImage = &content::AddRect(window, "RodImage", 0, 40, 140, 140)
                                  .AddComponent<foundation::SkinableImage>();
            popup.purchaseText =
                &AddText(window, "PurchaseText", -70, 560, 22, "fishnchips.purchase_now_for_joker");
            auto& buy = AddCall(window, "PurchaseButton", 0, -170, 240, 64, popup,
                                &JokerPopUpSceneController::UpgradeRodWithJokers);
            popup.purchaseBtnText = &content::AddLabel(buy.GetObject(), "Text", 0, 220, 24);
        });
}

void BuildHelp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FishNChipsHelp");
    skeleton.root->AddComponent<HelpSceneController>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .color = Window,
         .title = content::PopupTitle{.slug = "fishnchips.help_title", .y = 230, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 230}}},
        [&](Object& window) {
            auto& text = AddText(window, "Description", 0, 680, 22, "fishnchips.help_desc");
            // AddLabel is given a width but no height, so the description gets an explicit box of
            // 680 by 340 to hold several lines.
            EnsureRect(text.GetObject()).SetSizeDelta({680, 340});
        });
}

}  // namespace

// Call this before the skin index is built, and keep the addresses in step with those Event loads.
// Every registration but the last copies skinLabels; the last one moves it, so a new registration
// belongs above that one, or it would get a moved-from list.
void RegisterFishNChipsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    const auto address = [](std::string_view a) { return content::RegistryAddress(a); };
    BuiltInContent::RegisterTemplate(address(Event::GameTeaserAddress), skinLabels, &BuildGameView);
    BuiltInContent::RegisterTemplate(address(Event::TabTeaserAddress), skinLabels, &BuildTab);
    BuiltInContent::RegisterTemplate(address(Event::FeatureTeaserAddress), skinLabels,
                                     [](Object& root) { BuildFeatureTeaser(root, 220, 160); });
    BuiltInContent::RegisterTemplate(address(Event::BarTeaserAddress), skinLabels,
                                     [](Object& root) { BuildFeatureTeaser(root, 120, 120); });
    BuiltInContent::RegisterScene(address(Event::RodPopupAddress), skinLabels, &BuildRodPopup);
    // The same builder serves two addresses, so a change to BuildRodPopup shows up both in the
    // popup and in the shop scene.
    BuiltInContent::RegisterScene(address(Event::RodShopSceneAddress), skinLabels, &BuildRodPopup);
    BuiltInContent::RegisterScene(address(Event::CollectSceneAddress), skinLabels, &BuildCollect);
    BuiltInContent::RegisterScene(address(Event::NewRodPopupAddress), skinLabels, &BuildNewRod);
    BuiltInContent::RegisterScene(address(Event::JokerPopupAddress), skinLabels, &BuildJoker);
    BuiltInContent::RegisterScene(address(Event::HelpSceneAddress), std::move(skinLabels),
                                  &BuildHelp);
}

}  // namespace features::minigames::FishNChips
