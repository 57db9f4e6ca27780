/*
 * Builds the challenge's info scene and its teaser templates in code and registers each builder
 * under the address the event uses for it. A builder creates the objects, adds the components and
 * then fills in their public reference fields, which the components rely on at run time. The
 * progress panel, the jukebox and the small teasers have shared helpers, so a change in one of
 * those shows up wherever it is used. Positions are mostly offsets from the parent's centre, with
 * y growing upwards.
 */
#include "features/minigames/penthouseparty/PenthousePartyContent.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/penthouseparty/BigTeaser.h"
#include "features/minigames/penthouseparty/Elevator.h"
#include "features/minigames/penthouseparty/Elevators.h"
#include "features/minigames/penthouseparty/FeatureTeaser.h"
#include "features/minigames/penthouseparty/GameTeaser.h"
#include "features/minigames/penthouseparty/InfoLayer.h"
#include "features/minigames/penthouseparty/LevelCompleted.h"
#include "features/minigames/penthouseparty/PenthousePartyEvent.h"
#include "features/minigames/penthouseparty/Progress.h"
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
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"

namespace features::minigames::PenthouseParty {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;

constexpr Color kNight{0.08, 0.07, 0.16, 0.96};
constexpr Color kShaft{0.16, 0.14, 0.26, 1};
constexpr Color kCar{0.32, 0.26, 0.14, 1};
constexpr Color kDoor{0.62, 0.62, 0.68, 1};
constexpr Color kGold{0.95, 0.78, 0.2, 1};
constexpr Color kPlayOn{0.2, 0.6, 0.3, 1};
constexpr Color kCollect{0.85, 0.6, 0.1, 1};

constexpr double kPanelWidth = 280;
constexpr double kPanelHeight = 700;
constexpr double kCarWidth = 260;

// Adds a label whose text comes from a fixed slug. The localized component is returned rather than
// the label, so that a caller can still reach the object, as the info layer does to resize its
// rules text.
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// A text whose slug and replacements the view sets.
foundation::SkinableText& AddSlugText(Object& parent, std::string name, double y, double width,
                                      double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    label.GetObject().AddComponent<ui::LocalizedText>();
    return label;
}

template <class Action>
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             double height, Color color, Action action) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width,
                                                            height, color);
    button.onClickEvent.Subscribe(std::move(action));
    return button;
}

// Wraps a method call on a component for use as a click handler. The handler keeps a Ref, so a tap
// that arrives after the target is gone does nothing instead of calling into a dead object.
template <class T, class Method>
auto Call(T& target, Method method) {
    return [to = Ref<T>(target), method] {
        if (auto* live = to.Get()) {
            (live->*method)();
        }
    };
}

// The name is a view, so its characters must outlive the AddJukebox call; the callers pass
// constants. AddJukebox makes its own string copies for the object and the clip.
struct Track {
    std::string_view name;
    double seconds;
};

// This platform's clips carry only a length; each track is named by its sound's address.
ui::Jukebox& AddJukebox(Object& parent, std::initializer_list<Track> tracks) {
    // Each track gets its own child object and source under this one, and the jukebox sits on the
    // parent they share.
    Object& sounds = Object::Create("Sounds", &parent);
    for (const auto& track : tracks) {
        auto& source = Object::Create(std::string(track.name), &sounds)
                           .AddComponent<platform::device::AudioSource>();
        source.SetClip(
            std::make_shared<platform::device::AudioClip>(std::string(track.name), track.seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

// Builds the panel used both beside the running game and in the info layer's demonstration, so
// both show the same layout. All the references Progress gets here point into the panel itself;
// the caller only chooses the height and stores the result.
Progress& BuildProgress(Object& parent, double y) {
    Object& panel =
        content::AddBox(parent, "ProgressPanel", 0, y, kCarWidth, 120, {0.12, 0.1, 0.22, 1});
    auto& progress = panel.AddComponent<Progress>();
    progress.attemptsLeft = &AddSlugText(panel, "AttemptsLeft", 38, kCarWidth - 20, 18);
    content::AddBox(panel, "Bar", 0, 8, kCarWidth - 30, 18, {0.05, 0.05, 0.1, 1});
    // The fill has the same centre and the same 230 by 18 size as the bar, and is added after it,
    // so the gold part covers the dark track exactly.
    Object& fillObject = content::AddRect(panel, "Fill", 0, 8, kCarWidth - 30, 18);
    auto& fill = fillObject.AddComponent<foundation::SkinableImage>();
    fill.autoSetNativeSize = false;
    fill.SetColor(kGold);
    fill.SetType(platform::ui::ImageType::Filled);
    fill.SetFillMethod(platform::ui::FillMethod::Horizontal);
    // The bar starts empty; a fill amount of 1 would cover the whole width.
    fill.SetFillAmount(0);
    progress.fill = &fill;
    progress.wonOverAllAttempts = &content::AddLabel(panel, "WonOverAllAttempts", -20, 240, 20);
    progress.target = &AddSlugText(panel, "Target", -44, kCarWidth - 20, 16);
    return progress;
}

// Builds one elevator car with its doors, reward texts and target. The shaft gets two of these,
// and both are handed the same jukebox. Each car is placed at the shaft's centre, so the caller
// has to move the second one away.
Elevator& BuildCar(Object& shaft, std::string name, ui::Jukebox& jukebox) {
    Object& object = content::AddBox(shaft, std::move(name), 0, 0, kCarWidth, 347, kCar);
    auto& car = object.AddComponent<Elevator>();
    car.jukebox = &jukebox;
    car.currentLevel = &content::AddLabel(object, "CurrentLevel", 150, 200, 30);
    // Behind the doors: the floor's reward and, once completed, the next one.
    AddText(object, "RewardTitle", 80, 220, 16, "penthouseparty.reward");
    car.rewardAmount = &content::AddLabel(object, "RewardAmount", 52, 230, 22);
    Object& next = content::AddRect(object, "LevelCompletedPanel", 0, -20, 230, 70);
    AddText(next, "NextRewardTitle", 14, 220, 15, "penthouseparty.next_reward");
    car.nextRewardAmount = &content::AddLabel(next, "NextRewardAmount", -12, 230, 18);
    // Hidden at first, as a floor that is still being played has no next reward to show.
    next.SetActive(false);
    // The door area is 230 high around y 10, so it reaches from -105 to 125. The reward lines at
    // 80 and 52 and the next-reward panel, from -55 to 15, fall inside it and are covered by
    // closed doors. The level at 150 and the target lines at -124 and -150 are centred outside it
    // and stay readable.
    Object& doors = content::AddRect(object, "Doors", 0, 10, kCarWidth, 230);
    // The doors are built in their closed positions, mirrored about the middle of the car.
    car.doorLeft =
        &content::AddBox(doors, "DoorLeft", -Elevator::DoorClosePositionX, 0, 80, 230, kDoor);
    car.doorRight =
        &content::AddBox(doors, "DoorRight", Elevator::DoorClosePositionX, 0, 80, 230, kDoor);
    AddText(object, "TargetTitle", -124, 220, 15, "penthouseparty.target");
    car.targetAmount = &content::AddLabel(object, "TargetAmount", -150, 240, 18);
    return car;
}

// Lays out the in-game view: a panel 280 wide at the left edge, with the page area filling the
// rest. The GameTeaser component on the root is the hub, and receives references to the page area,
// jukebox, elevators, progress panel and decision buttons as each is built.
void BuildGameTeaser(Object& root) {
    platform::ui::EnsureRect(root).StretchToParent();
    auto& view = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = platform::ui::EnsureRect(page);
    pageRect.StretchToParent();
    // The page stretches with its parent, but its left edge is moved in by the panel's width so
    // that the two do not overlap.
    pageRect.SetOffsetMin({kPanelWidth, 0});
    view.webViewViewport = &page;
    Object& panel = Object::Create("PenthouseGameTeaser", &root);
    auto& panelRect = platform::ui::EnsureRect(panel);
    // With pivot and anchors at the middle of the left edge, the panel stays flush left and
    // vertically centred at any parent size.
    panelRect.SetPivot({0, 0.5});
    panelRect.SetPlacement({0, 0.5}, {0, 0.5}, {0, 0}, {kPanelWidth, kPanelHeight});
    panel.AddComponent<platform::ui::Image>().SetColor(kNight);
    // One jukebox serves the view and both cars, so it must hold the door sounds as well as the
    // win and fail sounds.
    auto& jukebox = AddJukebox(panel, {{GameTeaser::WinSfxPath, 2},
                                       {GameTeaser::FailSfxPath, 2},
                                       {Elevator::DoorOpenSfxPath, 1.5},
                                       {Elevator::DoorCloseSfxPath, 1.5}});
    view.jukebox = &jukebox;
    AddText(panel, "Title", 320, 200, 22, "penthouseparty.title");
    auto& help = AddButton(panel, "PenthouseHelpButton", 112, 320, 36, 36, {0.3, 0.3, 0.6, 1},
                           Call(view, &GameTeaser::OnHelpClicked));
    content::AddLabel(help.GetObject(), "Text", 0, 30, 20).SetText("?");
    Object& shaftObject = content::AddBox(panel, "Shaft", 0, 100, kCarWidth, 347, kShaft);
    // The shaft is as high as one car, 347, so the mask shows a single car's worth and cuts off
    // whatever stands outside it.
    shaftObject.AddComponent<platform::ui::RectMask2D>();
    auto& shaft = shaftObject.AddComponent<Elevators>();
    shaft.elevator01 = &BuildCar(shaftObject, "Elevator01", jukebox);
    auto& second = BuildCar(shaftObject, "Elevator02", jukebox);
    // The second car starts one ElevatorHeight above the first, so they do not lie on top of each
    // other.
    platform::ui::EnsureRect(second.GetObject())
        .SetAnchoredPosition({0, Elevators::ElevatorHeight});
    shaft.elevator02 = &second;
    view.elevators = &shaft;
    auto& progress = BuildProgress(panel, Progress::InPositionY);
    view.progress = &progress;
    Object& buttons = content::AddRect(panel, "LevelCompleted", 0, -190, kPanelWidth, 90);
    // The mask is what makes the buttons vanish when they slide out. The strip is 280 wide, so it
    // ends 140 from its centre; a button 96 wide at 203 begins at 155 and is fully cut off. At 50
    // it covers 2 to 98, which leaves a gap of 4 between the two buttons.
    buttons.AddComponent<platform::ui::RectMask2D>();
    auto& completed = buttons.AddComponent<LevelCompleted>();
    auto& proceed = AddButton(buttons, "ProceedButton", -LevelCompleted::InPositionX, 0, 96, 60,
                              kPlayOn, Call(completed, &LevelCompleted::OnNextLevelClicked));
    AddText(proceed.GetObject(), "Text", 0, 90, 15, "penthouseparty.play_on");
    auto& collect = AddButton(buttons, "CollectButton", LevelCompleted::InPositionX, 0, 96, 60,
                              kCollect, Call(completed, &LevelCompleted::OnCollectClicked));
    AddText(collect.GetObject(), "Text", 0, 90, 15, "penthouseparty.collect");
    // LevelCompleted slides whole button objects, so it gets the objects and not the button
    // components; their texts are children and move along.
    completed.proceedButton = &proceed.GetObject();
    completed.collectButton = &collect.GetObject();
    view.levelCompleted = &completed;
}

void BuildInfoLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PenthouseInfo");
    auto& layer = skeleton.root->AddComponent<InfoLayer>();
    // The music is given a length of 15 seconds, the same as the demonstration it accompanies. A
    // change to DemonstrationSeconds does not carry over to this number.
    layer.jukebox = &AddJukebox(*skeleton.root, {{InfoLayer::BackgroundMusicSfxPath, 15}});
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .color = kNight,
         .title = content::PopupTitle{.slug = "penthouseparty.info_title", .y = 230, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 230}}},
        [&](Object& window) {
            auto& rules = AddText(window, "Rules", 110, 680, 20, "penthouseparty.info_rules");
            // The rules are a longer text, so they get a box of 680 by 150.
            platform::ui::EnsureRect(rules.GetObject()).SetSizeDelta({680, 150});
            layer.attemptsMessage = &AddSlugText(window, "AttemptsMessage", 10, 680, 22);
            layer.progress = &BuildProgress(window, Progress::InPositionY);
        });
}

// Shared layout of the feature, bar and tab teasers, which differ in name and size alone. The
// title sits 18 below the top edge and the tower takes 45 % of the height: at 200 by 150 that
// gives y 57, size 16 and a tower of 67.5, and at 120 by 90 y 27, size 12 and 40.5.
void BuildProgressTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(kShaft);
    root.AddComponent<ui::DefaultButton>();
    root.AddComponent<FeatureTeaser>();
    Object& content = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    // The small teasers' title keeps to one line.
    AddText(content, "Title", height / 2 - 18, width - 10, width < 150 ? 12 : 16,
            "penthouseparty.teaser_title");
    content::AddBox(content, "Tower", 0, -6, 36, height * 0.45, kGold);
}

// The big teaser has its own layout because it adds a description below the tower, and it carries
// BigTeaser in place of FeatureTeaser.
void BuildBigTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({300, 420});
    root.AddComponent<platform::ui::Image>().SetColor(kShaft);
    root.AddComponent<ui::DefaultButton>();
    root.AddComponent<BigTeaser>();
    AddText(root, "Title", 160, 280, 28, "penthouseparty.teaser_title");
    content::AddBox(root, "Tower", 0, 10, 120, 220, kGold);
    AddText(root, "Description", -160, 280, 18, "penthouseparty.teaser_desc");
}

}  // namespace

// Scene builders receive the scene and template builders the root object to fill. The addresses
// come from Event's path constants, the same ones it uses to open the info layer and to create its
// teaser lists, so a changed path stays in step on both sides.
void RegisterPenthousePartyContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoLayerPath), skinLabels,
                                  &BuildInfoLayer);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserPath), skinLabels,
                                     &BuildGameTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::BigTeaserPath), skinLabels,
                                     &BuildBigTeaser);
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserPath), skinLabels,
        [](Object& root) { BuildProgressTeaser(root, "PenthouseFeatureTeaser", 200, 150); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserPath), skinLabels,
        [](Object& root) { BuildProgressTeaser(root, "PenthouseBarTeaser", 120, 120); });
    // The labels are moved here, so this must remain the last use of them; a registration added
    // below could find the list empty.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::TabTeaserPath), std::move(skinLabels),
        [](Object& root) { BuildProgressTeaser(root, "PenthouseTabTeaser", 120, 90); });
}

}  // namespace features::minigames::PenthouseParty
