// The dice board's popups and teasers, and the sounds they share with the game scene.

#include "features/minigames/treasurequest/TreasureQuestContent.h"

#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/treasurequest/BuyDiceLayer.h"
#include "features/minigames/treasurequest/DiceCup.h"
#include "features/minigames/treasurequest/FeatureTeaser.h"
#include "features/minigames/treasurequest/FinalRewardItem.h"
#include "features/minigames/treasurequest/FinalRewardLayer.h"
#include "features/minigames/treasurequest/GameTeaser.h"
#include "features/minigames/treasurequest/InfoLayer.h"
#include "features/minigames/treasurequest/NextStageLayer.h"
#include "features/minigames/treasurequest/NoDiceLayer.h"
#include "features/minigames/treasurequest/RewardItem.h"
#include "features/minigames/treasurequest/RewardLayer.h"
#include "features/minigames/treasurequest/Rotator.h"
#include "features/minigames/treasurequest/TabTeaser.h"
#include "features/minigames/treasurequest/TreasureQuestEvent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardSpawner.h"

namespace features::minigames::TreasureQuest {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Scene;

constexpr Color Window{0.1, 0.28, 0.16, 1};
constexpr Color Button{0.85, 0.6, 0.1, 1};
// Prefix of the popup tracks; PopupJukebox appends an index counted from 0.
constexpr const char* PopupSound = "treasurequest/Audio/popup";

// Puts the label and its LocalizedText on the same object and returns the latter, so callers can
// keep it in a controller field or reach the rect through GetObject. There is no height parameter;
// texts that need a taller box set their size afterwards.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Every button made here is 60 high and carries its own translated label, 10 units narrower on
// each side: a width of 260 leaves 240 for the text. The action must be callable without
// arguments.
template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             std::string slug, Action action) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 60, Button);
    AddText(button.GetObject(), "Label", 0, width - 20, 24, std::move(slug));
    button.Clicked.Subscribe(std::move(action));
    return button;
}

// Binds a controller's method, which must take no arguments, to a click handler.
template <class Controller, class Method>
auto Call(Controller& controller, Method method) {
    // The handler holds a Ref and looks the controller up on each click, so a click that arrives
    // after the controller is gone does nothing instead of using a dangling pointer.
    const Ref<Controller> to(controller);
    return [to, method] {
        if (auto* shown = to.Get()) {
            (shown->*method)();
        }
    };
}

// Derives the title's place from the window size: 760 by 460 puts it at y = 190 with a width of
// 640, which leaves 60 units free on each side. No close button is set here; the info, no-dice and
// buy-dice popups add one to the returned value.
content::PopupLook Look(double width, double height, std::string titleSlug) {
    return {.size = {width, height},
            .color = Window,
            .title = content::PopupTitle{
                .slug = std::move(titleSlug), .y = height / 2 - 40, .width = width - 120}};
}

// Gives a popup its own jukebox: tracks = 2 yields "treasurequest/Audio/popup0" and
// "treasurequest/Audio/popup1", in that order. The count must cover every track its layer plays.
Ref<ui::Jukebox> PopupJukebox(Object& root, int tracks) {
    std::vector<std::string> names;
    for (int i = 0; i < tracks; ++i) {
        names.push_back(std::string(PopupSound) + std::to_string(i));
    }
    return contentparts::AddSounds(root, names).GetComponent<ui::Jukebox>();
}

// Builds one reward tile on a root supplied by the spawner of the reward popup. The fixed 180 by
// 180 size matters there, since the row does not size its children.
void BuildRewardItem(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({180, 180});
    root.AddComponent<platform::ui::Image>().SetColor({0.2, 0.4, 0.25, 1});
    auto& item = root.AddComponent<RewardItem>();
    item.icon =
        &content::AddRect(root, "Icon", 0, 20, 110, 110).AddComponent<foundation::SkinableImage>();
    item.nameAndAmount = &content::AddLabel(root, "NameAndAmount", -62, 175, 18);
}

// The layer goes on the scene root before the window is built, because the window's builder needs
// it for the button's handler. That lambda captures locals by reference, so it may only run while
// this function does; the same holds for the other popups below.
void BuildRewardLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestReward");
    auto& layer = skeleton.root->AddComponent<RewardLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 2);
    content::BuildPopup(
        *skeleton.canvas, Look(760, 460, "treasurequest.reward_title"), [&](Object& window) {
            Object& list = content::AddRect(window, "Rewards", 0, 10, 680, 200);
            auto& row = list.AddComponent<platform::ui::HorizontalLayoutGroup>();
            row.SetSpacing(20);
            row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
            // With width and height control off, the row only places the tiles and leaves them
            // their own size. Three tiles take 3 * 180 + 2 * 20 = 580 of the 680 units.
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            // The spawner sits on the scene root beside the layer, while the tiles it makes go
            // under the list, where the layout group arranges them.
            auto& spawner = skeleton.root->AddComponent<ui::RewardSpawner>();
            spawner.rewardPrefab = {"TreasureQuestRewardItem", &BuildRewardItem};
            spawner.instanceParent = &list;
            AddButton(window, "CollectButton", 0, -170, 260, "treasurequest.collect",
                      Call(layer, &RewardLayer::OnTapCollect));
        });
}

// Builds one of the three final rewards and stores it in the layer's field passed as slot. The x
// argument does not place anything here: all three holders stand at (0, -40), one over the other,
// and x and rotation are only handed to the item as its position and angle.
void BuildFinalItem(Object& parent, const char* name, double x, double rotation,
                    Ref<FinalRewardItem>& slot) {
    Object& holder = content::AddRect(parent, name, 0, -40, 150, 150);
    // The item is a child of its holder, so item.position can be read relative to the holder and
    // the holder itself can stay where it is.
    Object& itemObject = content::AddBox(holder, "Item", 0, 0, 150, 150, {0.3, 0.3, 0.15, 1});
    itemObject.AddComponent<platform::ui::CanvasGroup>();
    auto& item = itemObject.AddComponent<FinalRewardItem>();
    item.position = {x, 0};
    item.rotation = rotation;
    item.icon = &content::AddRect(itemObject, "Icon", 0, 0, 110, 110)
                     .AddComponent<foundation::SkinableImage>();
    slot = &item;
}

void BuildFinalRewardLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestFinalReward");
    auto& layer = skeleton.root->AddComponent<FinalRewardLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 3);
    content::BuildPopup(
        *skeleton.canvas, Look(860, 600, "treasurequest.final_reward_title"), [&](Object& window) {
            auto& treasure = content::AddRect(window, "Treasure", 0, 140, 200, 140)
                                 .AddComponent<foundation::SkinableImage>();
            // The picture is not to take over its own native size; the 200 by 140 box given above
            // is the room the layout keeps for it.
            treasure.autoSetNativeSize = false;
            layer.treasureImage = &treasure;
            layer.chipsAmount = &content::AddLabel(window, "ChipsAmount", 40, 500, 40);
            // The outer rewards mirror each other, at -220 with angle 8 and at 220 with angle -8,
            // around an upright one in the middle. A change to one side needs the same change on
            // the other.
            BuildFinalItem(window, "LeftReward", -220, 8, layer.leftReward);
            BuildFinalItem(window, "MidReward", 0, 0, layer.midReward);
            BuildFinalItem(window, "RightReward", 220, -8, layer.rightReward);
            AddButton(window, "CollectButton", 0, -240, 260, "treasurequest.collect",
                      Call(layer, &FinalRewardLayer::OnTapCollect));
        });
}

void BuildNextStageLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestNextStage");
    auto& layer = skeleton.root->AddComponent<NextStageLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 3);
    content::BuildPopup(
        *skeleton.canvas, Look(760, 520, "treasurequest.next_stage_title"), [&](Object& window) {
            // The rays share the centre (0, 60) with the chest and are added first, so the chest
            // follows them in the window's child order. At 220 by 220 they reach past the 200 by
            // 160 chest on all sides.
            content::AddBox(window, "Rays", 0, 60, 220, 220, {0.9, 0.8, 0.3, 0.25})
                .AddComponent<Rotator>()
                .rotationSpeed = 0.25;
            auto& chest = content::AddRect(window, "Chest", 0, 60, 200, 160)
                              .AddComponent<foundation::SkinableImage>();
            chest.autoSetNativeSize = false;
            layer.chest = &chest;
            auto& task = AddText(window, "NextTask", -70, 680, 24, "treasurequest.next_task");
            // Replaces the label's default box with one 70 high, so that a longer task text has
            // room to wrap.
            platform::ui::EnsureRect(task.GetObject()).SetSizeDelta({680, 70});
            layer.nextTask = &task;
            AddButton(window, "NextButton", 0, -190, 260, "treasurequest.next",
                      Call(layer, &NextStageLayer::OnTapNext));
        });
}

void BuildInfoLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestInfo");
    auto& layer = skeleton.root->AddComponent<InfoLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 1);
    auto look = Look(800, 540, "treasurequest.help_title");
    // The position is the top right corner less 40 on each axis: 800 / 2 - 40 = 360 and 540 / 2 -
    // 40 = 230. It is written out, so it has to be changed along with the window size, as in the
    // two popups below.
    look.close = content::PopupCloseButton{.position = {360, 230}};
    content::BuildPopup(*skeleton.canvas, look, [&](Object& window) {
        auto& text = AddText(window, "HelpText", 30, 720, 22, "treasurequest.help_text");
        platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({720, 280});
        AddButton(window, "PlayNowButton", 0, -200, 260, "treasurequest.play_now",
                  Call(layer, &InfoLayer::OnTapPlayNow));
    });
}

// Same build as the info popup with a smaller window; the close button follows the same 40 unit
// margin, 350 - 40 = 310 and 210 - 40 = 170.
void BuildNoDiceLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestNoDice");
    auto& layer = skeleton.root->AddComponent<NoDiceLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 1);
    auto look = Look(700, 420, "treasurequest.no_dice_title");
    look.close = content::PopupCloseButton{.position = {310, 170}};
    content::BuildPopup(*skeleton.canvas, look, [&](Object& window) {
        auto& text = AddText(window, "Text", 20, 620, 24, "treasurequest.no_dice_text");
        platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({620, 120});
        AddButton(window, "GetDiceButton", 0, -140, 260, "treasurequest.get_dice",
                  Call(layer, &NoDiceLayer::GoToShop));
    });
}

void BuildBuyDiceLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "TreasureQuestBuyDice");
    auto& layer = skeleton.root->AddComponent<BuyDiceLayer>();
    layer.jukebox = PopupJukebox(*skeleton.root, 1);
    auto look = Look(700, 440, "treasurequest.buy_dice_title");
    look.close = content::PopupCloseButton{.position = {310, 180}};
    content::BuildPopup(*skeleton.canvas, look, [&](Object& window) {
        // The layer keeps this text as well as the cost label below, so both can be changed after
        // the popup is built.
        layer.extraRoll = &AddText(window, "ExtraRoll", 50, 620, 26, "treasurequest.extra_roll");
        auto& buy = AddButton(window, "BuyThrowButton", 0, -110, 260, "treasurequest.buy",
                              Call(layer, &BuyDiceLayer::OnTapBuyRolls));
        // The cost is a child of the button and moves with it. The button is 60 high, so y = -50
        // puts the label's centre 20 units below its lower edge.
        layer.jokerCostTxt = &content::AddLabel(buy.GetObject(), "JokerCost", -50, 200, 22);
    });
}

// Shared by the bar teaser (120 by 120) and the larger feature teaser (220 by 160). Positions are
// computed from width and height, so both sizes use one layout; name only sets the name of the
// transparent box that covers the face.
void BuildFeatureTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.2, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // The named face of the teaser, so a player (and a play file) finds it.
    content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(root, "Title", height / 2 - 20, width - 10, 20, "treasurequest.teaser_title");
    // The bar's centre is 20 units above the lower edge and it leaves 10 units at each side: a 120
    // by 120 teaser gets y = -40 and width 100, a 220 by 160 one y = -60 and width 200.
    Object& barObject = content::AddRect(root, "ProgressBar", 0, -height / 2 + 20, width - 20, 24);
    content::AddBox(barObject, "Background", 0, 0, width - 20, 24, {0.1, 0.1, 0.1, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width - 20, 24, {0, 0, 0, 0});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.showPercent = false;
    bar.filler = &filler;
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width - 20, 16);
    view.progressBar = &bar;
    // Half of the badge's 24 units is 12, so this offset makes it flush with the top right corner;
    // at 120 by 120 its centre is (48, 48).
    Object& badge =
        content::AddBox(root, "Badge", width / 2 - 12, height / 2 - 12, 24, 24, {0.9, 0.1, 0.1, 1});
    // The badge starts hidden; the view holds a reference to it and can switch it on later.
    badge.SetActive(false);
    view.badge = &badge;
    // A button of its own inside the teaser's button, in the corner opposite the badge. Its centre
    // is 14 units from both edges, which leaves a gap of 2.
    auto& info = content::AddBoxButton<ui::DefaultButton>(
        root, "DiceBoardInfoButton", -width / 2 + 14, height / 2 - 14, 24, 24, {0.3, 0.3, 0.6, 1});
    content::AddLabel(info.GetObject(), "Text", 0, 22, 16).SetText("?");
    info.Clicked.Subscribe(Call(view, &FeatureTeaser::OnTapInfo));
}

void BuildTabTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({110, 90});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.35, 0.2, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<TabTeaser>();
    AddText(root, "Title", 0, 100, 16, "treasurequest.tab_title");
    // On the 110 by 90 tab, (43, 33) is 12 units in from the top right corner; the 20 unit badge
    // therefore keeps 2 units of space to both edges.
    Object& badge = content::AddBox(root, "Badge", 43, 33, 20, 20, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

// Builds the teaser from the outside in: each part is created first and then wired into the cup or
// the view through its fields. A part that is renamed keeps working here, but one that is no
// longer assigned leaves its field unset.
void BuildGameTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({260, 300});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.25, 0.15, 0.95});
    auto& view = root.AddComponent<GameTeaser>();
    AddText(root, "Title", 125, 240, 22, "treasurequest.title");
    Object& cupObject = content::AddRect(root, "DiceCup", 0, 30, 160, 140);
    auto& cup = cupObject.AddComponent<DiceCup>();
    cup.holder = &content::AddBox(cupObject, "Holder", 0, 0, 100, 120, {0.5, 0.3, 0.15, 1});
    // Both dice hang under one object with a canvas group, so the cup can treat them as a unit
    // through cup.dices. At x = -25 and 25 with 36 units each, they stand 14 units apart.
    Object& dice = content::AddRect(cupObject, "Dices", 0, -40, 120, 40);
    content::AddBox(dice, "Dice1", -25, 0, 36, 36, {0.95, 0.95, 0.95, 1});
    content::AddBox(dice, "Dice2", 25, 0, 36, 36, {0.95, 0.95, 0.95, 1});
    cup.dices = &dice.AddComponent<platform::ui::CanvasGroup>();
    // The text is a child of the teaser's root and not of the cup, which only refers to it; moving
    // or scaling the cup does not carry it along.
    Object& play = AddText(root, "PlayText", -60, 220, 20, "treasurequest.play_now").GetObject();
    cup.playTxt = &play;
    view.diceCup = &cup;
    view.throwAmountTxt = &content::AddLabel(root, "ThrowAmount", 80, 100, 28);
    Object& barObject = content::AddRect(root, "Progression", 0, -95, 220, 20);
    content::AddBox(barObject, "Background", 0, 0, 220, 20, {0.1, 0.1, 0.1, 1});
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, 220, 20, {0.9, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    view.progression = &bar;
    AddButton(root, "ToEventButton", 0, -130, 200, "treasurequest.play_now",
              Call(view, &GameTeaser::ToEvent));
    auto& info = content::AddBoxButton<ui::DefaultButton>(root, "InfoButton", 110, 130, 28, 28,
                                                          {0.3, 0.3, 0.6, 1});
    content::AddLabel(info.GetObject(), "Text", 0, 24, 18).SetText("?");
    info.Clicked.Subscribe(Call(view, &GameTeaser::OnTapInfo));
}

}  // namespace

// Makes one child object with an audio source per track, named after the track, and returns the
// "Jukebox" object that holds them. An empty list still gives an object with a jukebox, only
// without sources.
Object& contentparts::AddSounds(Object& parent, const std::vector<std::string>& tracks) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& track : tracks) {
        auto& source = Object::Create(track, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(track, 1.0));
    }
    // Added after the loop, so the sources already exist under the object when the jukebox
    // component is created.
    sounds.AddComponent<ui::Jukebox>();
    return sounds;
}

// Ties each address of the event to the function that builds its content, under the same skin
// labels. Popups and the game scene are registered as scenes built from a Scene, teasers as
// templates built on a given root object.
void RegisterTreasureQuestContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // A new scene needs just one more row, provided its builder takes a Scene& and fits the plain
    // function pointer type.
    const std::pair<std::string_view, void (*)(Scene&)> scenes[] = {
        {Event::GameSceneAddress, &BuildGameScene},
        {Event::RewardLayerAddress, &BuildRewardLayer},
        {Event::FinalRewardLayerAddress, &BuildFinalRewardLayer},
        {Event::NextStageLayerAddress, &BuildNextStageLayer},
        {Event::InfoLayerAddress, &BuildInfoLayer},
        {Event::NoDiceLayerAddress, &BuildNoDiceLayer},
        {Event::BuyDiceLayerAddress, &BuildBuyDiceLayer},
    };
    for (const auto& [address, builder] : scenes) {
        BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels, builder);
    }
    // The lambda adapts BuildFeatureTeaser to a builder that takes only the root, by fixing name
    // and size. It captures nothing.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserAddress), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "DiceBoardBarTeaser", 120, 120); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserAddress), skinLabels,
        [](Object& root) { BuildFeatureTeaser(root, "DiceBoardTeaser", 220, 160); });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserAddress), skinLabels,
                                     &BuildTabTeaser);
    // The labels are moved here, so this must stay the last registration that uses them; the calls
    // above need their value intact.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserAddress),
                                     std::move(skinLabels), &BuildGameTeaser);
}

}  // namespace features::minigames::TreasureQuest
