/*
 * Builds the wheel's scenes and reward templates in code and registers them under the feature's
 * addresses. Each scene builder makes a skeleton, puts the controller on its root, adds the
 * visible objects under the canvas and stores references to them in the controller's public
 * fields. The small helpers at the top make labels, buttons, sounds and pictures for all of them.
 * Registration hands over only the builders' addresses. Object and track names matter where other
 * code looks them up, as Reel does with its tracks.
 */
#include "features/collection/vovedarowheel/VovedaroWheelContent.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/collection/vovedarowheel/BarItem.h"
#include "features/collection/vovedarowheel/Button.h"
#include "features/collection/vovedarowheel/FeatureTeaser.h"
#include "features/collection/vovedarowheel/HelpScene.h"
#include "features/collection/vovedarowheel/MainScene.h"
#include "features/collection/vovedarowheel/Prize.h"
#include "features/collection/vovedarowheel/PrizePoolScene.h"
#include "features/collection/vovedarowheel/ProgressBar.h"
#include "features/collection/vovedarowheel/Reel.h"
#include "features/collection/vovedarowheel/RewardItem.h"
#include "features/collection/vovedarowheel/RewardScene.h"
#include "features/collection/vovedarowheel/SoundButton.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/Wheel.h"
#include "features/collection/vovedarowheel/WheelScene.h"
#include "features/collection/vovedarowheel/WiggleArrow.h"
#include "features/collection/vovedarowheel/Zodiac.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableSpriteSheetAnimator.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectTransform.h"
#include "ui/CloseButton.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RewardSpawner.h"

namespace features::collection::VovedaroWheel {

namespace {

using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Scene;

ui::LocalizedText& AddLocalized(Object& parent, const std::string& name, double y, double width,
                                double size, const std::string& slug) {
    // The localized text is added to the same object as the label, so GetObject() on the result
    // gives the label's own object, which BuildHelpScene uses to resize it.
    auto& text = content::AddLabel(parent, name, y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// A button under parent that runs `action` on the scene's controller while it lives.
template <class Controller, class Action>
ui::DefaultButton& AddAction(Object& parent, Controller& controller, const std::string& name,
                             double x, double y, double width, const std::string& slug,
                             Action action) {
    // Position and width vary, but the height of 70 and the colour are shared by all action
    // buttons. The label is 10 narrower than the button, leaving 5 on each side.
    auto& button =
        content::AddBoxButton<Button>(parent, name, x, y, width, 70, {0.55, 0.3, 0.7, 1});
    AddLocalized(button.GetObject(), "Text", 0, width - 10, 24, slug);
    // The handler keeps a Ref instead of the controller reference, so a click after the controller
    // is gone does nothing. The action is captured by value and may outlive this call.
    const Ref<Controller> target(controller);
    button.onClickEvent.Subscribe([target, action] {
        if (auto* scene = target.Get()) {
            action(*scene);
        }
    });
    return button;
}

// One sound of a jukebox: the name is both the object's name and the last part of the clip's
// address, and the length is in seconds.
struct Track {
    const char* name;
    double seconds;
    bool loop;
};

// This platform's clips carry only a length.
ui::Jukebox& AddJukebox(Object& parent, std::initializer_list<Track> tracks) {
    // Each track becomes a child object with its own audio source, so tracks can have separate
    // volume, pitch and mute, as Reel uses for its spin loop.
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& track : tracks) {
        auto& source =
            Object::Create(track.name, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(
            std::string("vovedarowheel/sounds/") + track.name, track.seconds));
        source.SetLoop(track.loop);
    }
    // The player is added to the parent of the sources once all of them exist.
    return sounds.AddComponent<ui::Jukebox>();
}

// A picture of the skin that keeps the rect's size.
foundation::SkinableImage& AddPicture(Object& parent, const std::string& name, double x, double y,
                                      double width, double height) {
    auto& picture = content::AddRect(parent, name, x, y, width, height)
                        .AddComponent<foundation::SkinableImage>();
    // With native sizing on, a loaded picture could replace the width and height given here.
    picture.autoSetNativeSize = false;
    return picture;
}

// An animated item picture (a sprite sheet) of the given side.
foundation::SkinableSpriteSheetAnimator& AddSheet(Object& parent, const std::string& name, double x,
                                                  double y, double side) {
    Object& picture = content::AddRect(parent, name, x, y, side, side);
    picture.AddComponent<platform::ui::Image>();
    return picture.AddComponent<foundation::SkinableSpriteSheetAnimator>();
}

// Star signs drifting over the backdrop, each from its own place.
void AddZodiacs(Object& parent) {
    // Offsets from the parent's centre, one for each quarter of the screen. The index i only
    // serves to give the signs different names, from "Zodiac 0" to "Zodiac 3".
    constexpr double places[][2] = {{-480, 300}, {460, 260}, {-420, -280}, {500, -320}};
    int i = 0;
    for (const auto& [x, y] : places) {
        Object& sign = content::AddRect(parent, "Zodiac " + std::to_string(i++), x, y, 96, 96);
        // Alpha 0 makes the sign invisible at first, and the sheet does not animate by itself
        // either; the Zodiac component gets a reference to the sheet to drive it.
        sign.AddComponent<platform::ui::Image>().SetColor({1, 1, 1, 0});
        auto& sheet = sign.AddComponent<foundation::SkinableSpriteSheetAnimator>();
        sheet.address = std::string(Zodiac::SheetAddress);
        sheet.animateOnAwake = false;
        sign.AddComponent<Zodiac>().ZodiacSpriteSheet =
            Ref<foundation::SkinableSpriteSheetAnimator>(sheet);
    }
}

template <class Controller>
void AddClose(Object& window, Controller& controller, const std::string& name, double x, double y) {
    // A counterpart of AddAction for closing: a square button with a drawn mark instead of a
    // label, which calls CloseScene on the controller if it still exists.
    auto& close =
        content::AddBoxButton<ui::CloseButton>(window, name, x, y, 60, 60, {0.55, 0.2, 0.2, 1});
    content::AddCloseMark(close.GetObject());
    const Ref<Controller> target(controller);
    close.onClickEvent.Subscribe([target] {
        if (auto* scene = target.Get()) {
            scene->CloseScene();
        }
    });
}

// The inventory scene: a title and an item row at the top, the preview with its use bar in the
// middle and the buttons around them. The controller finds nothing by name here; each part it
// works with is handed over as a Ref.
void BuildMainScene(Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortuneWheelInventory");
    auto& controller = skeleton.root->AddComponent<MainScene>();
    controller.jukebox = Ref<ui::Jukebox>(AddJukebox(*skeleton.root, {{"Loop", 32.0, true}}));
    content::AddPanel(*skeleton.canvas, "Backdrop", {0.12, 0.06, 0.2, 1});
    AddZodiacs(*skeleton.canvas);
    AddLocalized(*skeleton.canvas, "Title", 440, 900, 36, "vovedaro-wheel.inventory_title");
    // An empty container; the builder creates no items in it.
    controller.inventoryContainer =
        Ref<Object>(content::AddRect(*skeleton.canvas, "Inventory", 0, 300, 1200, 140));
    Object& preview =
        content::AddBox(*skeleton.canvas, "Preview", 0, 20, 700, 380, {0.2, 0.1, 0.3, 1});
    controller.itemPreviewTxt = Ref<ui::LocalizedText>(
        AddLocalized(preview, "ItemName", 150, 660, 30, "vovedaro-wheel.token_r1"));
    controller.itemPreviewImg = Ref<foundation::SkinableSpriteSheetAnimator>(
        AddSheet(preview, "ItemPicture", -200, 20, 180));
    // A second, smaller picture on the other side of the preview: 120 against 180, at 200 against
    // -200.
    controller.nextItemFlyerImg = Ref<foundation::SkinableSpriteSheetAnimator>(
        AddSheet(preview, "NextItemFlyer", 200, 20, 120));
    Object& barObject = content::AddRect(preview, "UseBar", 0, -100, 600, 60);
    auto& bar = barObject.AddComponent<ProgressBar>();
    // The loop bound is the constant that UpdateProgress counts with, so the bar has a step for
    // each index it can ask for.
    for (int i = 0; i < ProgressBar::Steps; ++i) {
        // Steps are 48 wide at a pitch of 54, which leaves gaps of 6. The first sits at -243 and
        // the tenth at -243 + 9 x 54 = 243, so the row is centred in the bar.
        Object& step =
            content::AddRect(barObject, "Step " + std::to_string(i), -243 + i * 54, 0, 48, 30);
        auto& item = step.AddComponent<BarItem>();
        item.offImage =
            Ref<platform::ui::Image>(content::AddBox(step, "Off", 0, 0, 48, 30, {0.3, 0.3, 0.3, 1})
                                         .GetComponent<platform::ui::Image>());
        // The lit picture covers the same rect as the dark one and starts with alpha 0, so a new
        // step looks unlit.
        item.onImage =
            Ref<platform::ui::Image>(content::AddBox(step, "On", 0, 0, 48, 30, {1, 0.8, 0.2, 0})
                                         .GetComponent<platform::ui::Image>());
        // Added from left to right, since the position in barElements is the step index that
        // ProgressBar lights by.
        bar.barElements.emplace_back(item);
    }
    bar.progressTxt =
        Ref<foundation::SkinableText>(content::AddLabel(preview, "UseCount", -150, 200, 24));
    // Sits left of the bar, on the preview itself: its centre at -330 is outside the bar's 600
    // width, which begins at -300.
    bar.nextItemImg =
        Ref<foundation::SkinableImage>(content::AddRect(preview, "BarPicture", -330, -100, 50, 50)
                                           .AddComponent<foundation::SkinableImage>());
    controller.progressBar = Ref<ProgressBar>(bar);
    auto& open = AddAction(*skeleton.canvas, controller, "OpenButton", 0, -260, 320,
                           MainScene::SpinNowSlug, [](MainScene& s) { s.OnOpenButtonClicked(); });
    controller.openButton = Ref<ui::DefaultButton>(open);
    // AddAction has just given the button its label, so the search finds one and the result can be
    // dereferenced. Dropping the label there would break this line.
    controller.openButtonTxt =
        Ref<ui::LocalizedText>(*open.GetObject().GetComponentInChildren<ui::LocalizedText>());
    controller.openButtonImage = Ref<foundation::SkinableImage>(
        content::AddRect(open.GetObject(), "Picture", -130, 0, 50, 50)
            .AddComponent<foundation::SkinableImage>());
    auto& buy = AddAction(*skeleton.canvas, controller, "BuyButton", 380, -260, 260,
                          "vovedaro-wheel.buy_more", [](MainScene& s) { s.OnBuyButtonClicked(); });
    // A material created for this button alone, so changing its shine value does not touch other
    // images. It starts at 0.
    auto shine = std::make_shared<platform::ui::Material>("Vovedaro/Shine");
    shine->SetFloat(MainScene::ShineProperty, 0);
    buy.GetObject().GetComponent<platform::ui::Image>()->SetMaterial(std::move(shine));
    controller.buyButton = Ref<ui::DefaultButton>(buy);
    AddAction(*skeleton.canvas, controller, "HelpButton", -560, -400, 200, "vovedaro-wheel.help",
              [](MainScene& s) { s.Help(); });
    AddAction(*skeleton.canvas, controller, "PrizePoolButton", -380, -260, 260,
              "vovedaro-wheel.prize_pool", [](MainScene& s) { s.OnOpenPrizePoolButtonClicked(); });
    AddClose(*skeleton.canvas, controller, "CloseButton", 600, 440);
    // The sound switch is not made by AddAction, because it needs no controller: SoundButton reads
    // and writes the feature's setting directly.
    auto& sound = content::AddBoxButton<SoundButton>(*skeleton.canvas, "SoundButton", 480, 440, 180,
                                                     60, {0.3, 0.2, 0.45, 1});
    // Both labels fill the same rect over the button, and the swap button is told which belongs to
    // which state.
    Object& on = content::AddRect(sound.GetObject(), "SoundOn", 0, 0, 180, 60);
    AddLocalized(on, "Text", 0, 170, 22, "vovedaro-wheel.sound_on");
    Object& off = content::AddRect(sound.GetObject(), "SoundOff", 0, 0, 180, 60);
    AddLocalized(off, "Text", 0, 170, 22, "vovedaro-wheel.sound_off");
    // The active state stands for sound on, matching SoundButton::Start, which sets it from
    // SoundEnabled. Exchanging the two would show the opposite of the setting.
    sound.activeSwap = &on;
    sound.defaultSwap = &off;
}

// Makes one barrel with the given number of fields. The count fixes the geometry: with 10 fields,
// Reel works with 36 degrees each, and Setup expects exactly 10 rewards.
Reel& BuildReel(Object& parent, const std::string& name, int fields, ui::Jukebox& jukebox) {
    Object& barrel = content::AddRect(parent, name, 0, 0, 420, 520);
    auto& reel = barrel.AddComponent<Reel>();
    // Both curves go from 0 to 1, so a spin ends on the angle that SpinAnimation worked out. They
    // differ only in the first key, 2 for free spins against 1.6 for committed ones.
    reel.realEasing = platform::tween::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    reel.fakeEasing = platform::tween::AnimationCurve({{0, 0, 0, 1.6}, {1, 1, 0, 0}});
    // Each reel gets its own material, so Skin can colour one without changing the other.
    reel.reelMaterial = std::make_shared<platform::ui::Material>("Vovedaro/Reel");
    reel.jukebox = Ref<ui::Jukebox>(jukebox);
    for (int i = 0; i < fields; ++i) {
        Object& field = content::AddRect(barrel, "Field " + std::to_string(i), 0, 0, 400, 90);
        auto& prize = field.AddComponent<Prize>();
        prize.rewardImage =
            Ref<foundation::SkinableImage>(content::AddRect(field, "Picture", -140, 0, 80, 80)
                                               .AddComponent<foundation::SkinableImage>());
        prize.rewardAmount =
            Ref<foundation::SkinableText>(content::AddLabel(field, "Amount", 10, 220, 24));
        prize.rewardName =
            Ref<foundation::SkinableText>(content::AddLabel(field, "Name", -20, 220, 18));
        // The order of insertion is the field index: Setup puts reward i on prize i, and the
        // fourth prize, index 3, belongs to 108 degrees.
        reel.prizes.emplace_back(prize);
    }
    // Hidden until Reel::Setup activates the barrel's object, so a reel that has not been set up
    // is not shown.
    barrel.SetActive(false);
    return reel;
}

// Makes one arrow beside the reel and returns its component; the marker's picture comes back
// through the picture parameter, because the wheel stores it in a field of its own.
WiggleArrow& BuildArrow(Object& parent, const std::string& name, double x, bool inverse,
                        Ref<foundation::SkinableImage>& picture) {
    // The holder carries the x position, so the rail inside it rests at 0, 0 and can be moved
    // relative to that.
    Object& holder = content::AddRect(parent, name, x, 0, 60, 60);
    Object& rail = content::AddRect(holder, "Rail", 0, 0, 60, 60);
    auto& arrow = rail.AddComponent<WiggleArrow>();
    arrow.inverseDirection = inverse;
    arrow.rail = Ref<Object>(rail);
    Object& pointer = content::AddBox(rail, "Pointer", 0, 0, 50, 20, {1, 0.85, 0.2, 1});
    arrow.arrow = Ref<Object>(pointer);
    // The marker is a child of the pointer and therefore moves along with it.
    picture = Ref<foundation::SkinableImage>(AddPicture(pointer, "Marker", 0, 0, 50, 50));
    return arrow;
}

// The spin scene: backdrop and effects on the canvas, then a drag area that holds the wheel with
// its frame, two reels, two arrows and the tutorial hand. Most references go to the Wheel
// component; the controller gets the wheel itself and the scene-wide effects.
void BuildWheelScene(Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortuneWheelSpin");
    auto& controller = skeleton.root->AddComponent<WheelScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0.08, 0.04, 0.14, 1});
    Object& backdrop = Object::Create("Background", skeleton.canvas);
    platform::ui::EnsureRect(backdrop).StretchToParent();
    auto& background = backdrop.AddComponent<foundation::SkinableImage>();
    // The picture is stretched over its parent, so it must not fall back to its native size.
    background.autoSetNativeSize = false;
    controller.background = Ref<foundation::SkinableImage>(background);
    auto& shade = *content::AddPanel(*skeleton.canvas, "Darkener", {0, 0, 0, 0.35})
                       .GetComponent<platform::ui::Image>();
    // The shade covers the whole screen; as a raycast target it could catch input meant for what
    // lies beneath it.
    shade.SetRaycastTarget(false);
    controller.darkener = Ref<platform::ui::Image>(shade);
    AddZodiacs(*skeleton.canvas);
    // An empty object that only marks the place for the effect and gives the controller something
    // to refer to; the same holds for the chips below.
    Object& stars = content::AddRect(*skeleton.canvas, "StarsParticles", 0, 0, 10, 10);
    controller.starsParticles = Ref<Object>(stars);
    Object& chips = content::AddRect(*skeleton.canvas, "ChipsParticles", 0, 0, 10, 10);
    controller.chipsParticles = Ref<Object>(chips);
    AddLocalized(*skeleton.canvas, "Hint", 440, 900, 30, "vovedaro-wheel.wheel_hint");
    // At 640 by 720 the area is larger than the 560 by 640 frame, so a drag may begin a little
    // outside it. The alpha of 0.02 leaves the box all but invisible.
    Object& area =
        content::AddBox(*skeleton.canvas, "WheelDragArea", 0, 0, 640, 720, {1, 1, 1, 0.02});
    auto& wheel = area.AddComponent<Wheel>();
    // The wheel and both reels share one player, so the reel drives the loop the wheel starts.
    auto& sounds = AddJukebox(*skeleton.root, {{"SpinLoop", 2.0, true},
                                               {"Appear", 1.0, false},
                                               {"BarrelHit", 0.1, false},
                                               {"SlowDown", 1.2, false},
                                               {"Stop", 0.6, false}});
    wheel.jukebox = Ref<ui::Jukebox>(sounds);
    wheel.body = Ref<foundation::SkinableImage>(AddPicture(area, "Frame", 0, 0, 560, 640));
    // Both reels lie at the same place in the area, and both start hidden; the one that is set up
    // appears.
    wheel.tokenWheel = Ref<Reel>(BuildReel(area, "TokenReel", 10, sounds));
    wheel.ticketWheel = Ref<Reel>(BuildReel(area, "TicketReel", 10, sounds));
    // The arrows mirror each other at -250 and 250, inside the frame's half width of 280, and the
    // right one runs in the inverse direction.
    wheel.waL = Ref<WiggleArrow>(BuildArrow(area, "ArrowLeft", -250, false, wheel.arrowL));
    wheel.waR = Ref<WiggleArrow>(BuildArrow(area, "ArrowRight", 250, true, wheel.arrowR));
    Object& hand = content::AddBox(area, "TutorialHand", 120, -200, 60, 60, {1, 1, 1, 0.6});
    auto& gesture = hand.AddComponent<platform::tween::TweenAnimation>("tutorial");
    gesture.Settings().kind = platform::tween::TweenAnimationKind::Move;
    // A relative move, so the hand travels 220 upward from wherever it stands, here from -200 to
    // 20.
    gesture.Settings().to = {0, 220, 0};
    gesture.Settings().relative = true;
    gesture.Settings().duration = 0.8;
    gesture.Settings().ease = platform::tween::Ease::InOutQuad;
    // The builder leaves the gesture idle and its object hidden; the wheel gets a reference
    // through which to use it.
    gesture.SetAutoPlay(false);
    gesture.SetAutoKill(false);
    hand.SetActive(false);
    wheel.tutoHand = Ref<platform::tween::TweenAnimation>(gesture);
    controller.wheel = Ref<Wheel>(wheel);
}

// The won prize, large: picture, amount and name.
void BuildWonPrize(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({600, 320});
    auto& item = root.AddComponent<RewardItem>();
    // RewardItem holds plain pointers here, so the icon and labels are made as children of the
    // same root that carries the component.
    item.icon =
        &content::AddRect(root, "Icon", 0, 70, 160, 160).AddComponent<foundation::SkinableImage>();
    item.amount = &content::AddLabel(root, "Amount", -50, 600, 40);
    item.itemName = &content::AddLabel(root, "Name", -100, 600, 24);
}

// One prize of a pool, as a cell of its grid.
void BuildPoolPrize(Object& root) {
    // The same size as the grid cell in BuildPrizePoolScene, so a change here belongs there as
    // well.
    platform::ui::EnsureRect(root).SetSizeDelta({150, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.25, 0.15, 0.35, 1});
    auto& item = root.AddComponent<RewardItem>();
    item.icon =
        &content::AddRect(root, "Icon", 0, 20, 100, 100).AddComponent<foundation::SkinableImage>();
    // The labels are 145 wide in a cell of 150, and their smaller type, 20 and 14 against 40 and
    // 24 for the won prize, suits the cell.
    item.amount = &content::AddLabel(root, "Amount", -45, 145, 20);
    item.itemName = &content::AddLabel(root, "Name", -68, 145, 14);
}

// The popup for the won prize. Collect is the only button built here, so there is no separate
// close button.
void BuildRewardScene(Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortuneWheelReward");
    auto& controller = skeleton.root->AddComponent<RewardScene>();
    // The two names are those RewardScene::Initialize plays, and neither loops: each sounds once
    // when the popup opens.
    controller.jukebox = Ref<ui::Jukebox>(
        AddJukebox(*skeleton.root, {{"Win", 2.0, false}, {"CoinsRain", 2.5, false}}));
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window =
        content::AddBox(*skeleton.canvas, "Window", 0, 0, 700, 520, {0.3, 0.15, 0.4, 1});
    AddLocalized(window, "Title", 200, 660, 34, "vovedaro-wheel.reward_title");
    auto& spawner =
        content::AddRect(window, "Reward", 0, -20, 600, 320).AddComponent<ui::RewardSpawner>();
    // A name with the function that fills an object, so the spawner can make the won prize when
    // the scene asks for it.
    spawner.rewardPrefab = {"FortuneWheelWonPrize", &BuildWonPrize};
    spawner.stretchRewardToParent = true;
    controller.rewardSpawner = Ref<ui::RewardSpawner>(spawner);
    AddAction(window, controller, "CollectButton", 0, -200, 300, "vovedaro-wheel.collect",
              [](RewardScene& s) { s.Collect(); });
}

// The prize list popup. It holds two title blocks with the same content, one in the corner and one
// in the centre, and a grid that also carries the spawner, so spawned prizes can be laid out as
// its children.
void BuildPrizePoolScene(Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortuneWheelPrizes");
    auto& controller = skeleton.root->AddComponent<PrizePoolScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window =
        content::AddBox(*skeleton.canvas, "Window", 0, 0, 900, 640, {0.25, 0.12, 0.35, 1});
    // 400 wide around -250, the block reaches from -450 to -50 and so begins at the left edge of
    // the 900 wide window.
    Object& corner = content::AddRect(window, "NameCorner", -250, 270, 400, 60);
    controller.iconAnim1 =
        Ref<foundation::SkinableSpriteSheetAnimator>(AddSheet(corner, "ItemPicture", -170, 0, 56));
    controller.name1 = Ref<ui::LocalizedText>(
        AddLocalized(corner, "Name", 30, 320, 26, "vovedaro-wheel.token_r1"));
    controller.nameBlockCorner = Ref<Object>(corner);
    Object& centre = content::AddRect(window, "NameCenter", 0, 270, 500, 60);
    auto& row = centre.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
    // The row places its children but leaves their sizes alone: the picture of 56, the spacing of
    // 16 and the label of 400 make 472, which fits the 500 of the block.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetEnabled(false);
    controller.iconAnim2 =
        Ref<foundation::SkinableSpriteSheetAnimator>(AddSheet(centre, "ItemPicture", 0, 0, 56));
    controller.name2 =
        Ref<ui::LocalizedText>(AddLocalized(centre, "Name", 0, 400, 30, "vovedaro-wheel.token_r1"));
    controller.nameBlockCenter = Ref<Object>(centre);
    Object& list = content::AddRect(window, "Prizes", 0, -30, 860, 500);
    auto& grid = list.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({150, 160});
    grid.SetSpacing({12, 12});
    grid.SetConstraint(platform::ui::GridConstraint::FixedColumnCount);
    // Five cells of 150 with four gaps of 12 need 798, within the list's width of 860. A sixth
    // column would need 960.
    grid.SetConstraintCount(5);
    grid.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    auto& spawner = list.AddComponent<ui::RewardSpawner>();
    spawner.rewardPrefab = {"FortuneWheelPoolPrize", &BuildPoolPrize};
    controller.spawner = Ref<ui::RewardSpawner>(spawner);
    AddClose(window, controller, "PrizePoolCloseButton", 420, 290);
}

// A static popup: its texts are fixed by their slugs, and no part is handed to the controller;
// only the close button refers to it.
void BuildHelpScene(Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FortuneWheelHelp");
    auto& controller = skeleton.root->AddComponent<HelpScene>();
    content::AddPanel(*skeleton.canvas, "Backdrop", {0, 0, 0, 0.8});
    Object& window =
        content::AddBox(*skeleton.canvas, "Window", 0, 0, 800, 480, {0.25, 0.12, 0.35, 1});
    AddLocalized(window, "Title", 180, 760, 32, "vovedaro-wheel.help_title");
    // AddLocalized sets a width but no height, so the rect is given 740 by 200 here to make room
    // for a longer text.
    platform::ui::EnsureRect(
        AddLocalized(window, "Text", 0, 740, 22, "vovedaro-wheel.help_text").GetObject())
        .SetSizeDelta({740, 200});
    AddClose(window, controller, "HelpCloseButton", 370, 210);
}

// Fills the teaser template: the button and the view sit on the root, the title and the badge on a
// transparent box of the same size inside it.
void BuildTeaser(Object& root) {
    constexpr double width = 220;
    constexpr double height = 160;
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.15, 0.45, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    Object& content =
        content::AddBox(root, "FortuneWheelTeaser", 0, 0, width, height, {0, 0, 0, 0});
    content::AddLabel(content, "Title", 0, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = "vovedaro-wheel.teaser_title";
    // Half the size minus 15 puts the centre at 95, 65. As the badge is 30 wide and high, its
    // outer edges meet the teaser's top right corner at 110, 80.
    Object& badge = content::AddBox(content, "Badge", width / 2 - 15, height / 2 - 15, 30, 30,
                                    {0.9, 0.1, 0.1, 1});
    // Hidden from the start; the view holds a pointer through which it can be shown.
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

// Registers the teaser template and the five scenes, all with the same skin labels. The builders
// do not run here.
void RegisterVovedaroWheelContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // skinLabels is used again for the scenes below, so it must not be moved into this call; they
    // would then be registered with whatever the move left in it.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::FeatureTeaserAddress),
                                     skinLabels, &BuildTeaser);
    // Pairs each scene address with its builder. A new scene needs only another row, as long as
    // its builder takes a Scene reference and returns nothing.
    const std::pair<std::string_view, void (*)(Scene&)> scenes[] = {
        {Feature::InventorySceneAddress, &BuildMainScene},
        {Feature::WheelSceneAddress, &BuildWheelScene},
        {Feature::RewardSceneAddress, &BuildRewardScene},
        {Feature::PrizePoolSceneAddress, &BuildPrizePoolScene},
        {Feature::HelpSceneAddress, &BuildHelpScene},
    };
    for (const auto& [address, builder] : scenes) {
        BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels, builder);
    }
}

}  // namespace features::collection::VovedaroWheel
