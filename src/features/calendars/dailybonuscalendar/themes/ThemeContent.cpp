/*
 * Builds the extra content of the Egypt, Carnival and Halloween themes in code. DecorateMainScene
 * picks the theme by its variant name: Egypt gets sounds under the root and a tomb around the
 * strip, Carnival gets sounds, and Halloween gets scattered decorations. The tomb consists of
 * layers of three pieces tied to the days manager's list and zoomer, so the manager must have both
 * before the scene is decorated. DecorateBuyDayScene adjusts the popup separately.
 */
#include "features/calendars/dailybonuscalendar/themes/ThemeContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/BoxButton.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/BuyDayScene.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxSnapBackground.h"
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"
#include "features/calendars/dailybonuscalendar/themes/CarnivalSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/DoorBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayConfig.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptDayPrefab.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/FrontPillarBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/PillarBackgroundItem.h"
#include "features/calendars/dailybonuscalendar/themes/RandomPositioner.h"
#include "features/calendars/dailybonuscalendar/themes/RoomBackgroundItem.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/device/animation/SkeletonData.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"

namespace features::calendars::DailyBonusCalendar::Themes {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// The content's binding of the theme's intro: it plays when the scene starts.
template <class Controller>
class IntroOnStart : public platform::engine::Component {
protected:
    // The Egypt intro does nothing until the controller's Awake has registered it, so the call
    // waits for Start and is not made while the objects are being built.
    void Start() override { Controller::Intro(); }
};

// The theme's sounds: one source per track under a jukebox, the controller beside it and the
// intro when the scene starts.
template <class Controller, class Sounds>
void AddSounds(Object& root, const std::vector<std::pair<Sounds, double>>& tracks) {
    Object& sounds = Object::Create("ThemeSounds", &root);
    for (const auto& [sound, seconds] : tracks) {
        // NameOf is found through the namespace of the sound's type, which lets one template serve
        // both themes. Egypt's click becomes dailybonuscalendaregypt/sounds/dbcEgyptSfx/click,
        // used for the object and its clip alike.
        const std::string name =
            std::string(Controller::BaseSfxAddress) + std::string(NameOf(sound));
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(name, seconds));
    }
    sounds.AddComponent<ui::Jukebox>();
    sounds.AddComponent<Controller>();
    sounds.AddComponent<IntroOnStart<Controller>>();
}

// The treasure's loops and the opening, for every room.
constexpr const char* TreasureSkeleton = R"({"skeleton": "egypt-treasure", "animations": {
    "chest_closed": {"duration": 2}, "chest_open": {"duration": 1.5},
    "chest_open-idle": {"duration": 2}}})";
// Width of a room and also the distance between neighbouring pieces of a layer, so rooms join
// without gaps.
constexpr double DoorWidth = 320;

// An Egypt door: the price while open or locked, the won reward once bought.
void BuildEgyptDoor(Object& root) {
    using namespace DefaultThemeKit;
    EnsureRect(root).SetSizeDelta({DoorWidth - 20, 440});
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ParallaxItem>();
    auto& door = root.AddComponent<Egypt::EgyptDayPrefab>();
    auto& open = content::AddBoxButton<ui::DefaultButton>(root, "OpenDoor", 0, -150, 220, 70,
                                                          {0.85, 0.65, 0.2, 1});
    // The handlers are named on the base class, but they are virtual, so a tap reaches the Egypt
    // overrides with their sounds.
    open.Clicked.Subscribe(Call<BaseDayPrefab>(door, &BaseDayPrefab::OnTapBuyButton));
    door.openContent = &open.GetObject();
    door.amountLabel = &content::AddLabel(open.GetObject(), "Amount", 0, 200, 30);
    auto& locked = content::AddBoxButton<ui::DefaultButton>(root, "LockedDoor", 0, -150, 220, 70,
                                                            {0.3, 0.28, 0.25, 1});
    locked.Clicked.Subscribe(Call<BaseDayPrefab>(door, &BaseDayPrefab::OnTapLockedDay));
    door.lockedContent = &locked.GetObject();
    door.amountLockedLabel = &content::AddLabel(locked.GetObject(), "Amount", 0, 200, 30);
    Object& purchased = content::AddRect(root, "Purchased", 0, -150, 220, 70);
    door.purchasedContent = &purchased;
    door.purchasedRewardItem = &AddReward(purchased, "Reward", 0, 0, 70);
}

// Builds one room and links its parts. No fountain is set, so ShowRewardStep goes straight to the
// popup after its sound. The zoomer is kept as a raw pointer and must outlive the room.
Egypt::RoomBackgroundItem& AddRoom(Object& tomb, const char* name, double x,
                                   ParallaxZoomer& zoomer) {
    Object& object = content::AddRect(tomb, name, x, 0, DoorWidth, 480);
    auto& room = object.AddComponent<Egypt::RoomBackgroundItem>();
    room.roomBg = &DefaultThemeKit::AddImage(object, "RoomBg", 0, 0, DoorWidth);
    Object& treasure = content::AddRect(object, "Treasure", 0, 40, 200, 160);
    // The animation names in this JSON must equal the layout's treasure prefix plus _closed, _open
    // and _open-idle, because the room asks for them by name.
    room.skeletonAnimation = &treasure.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(TreasureSkeleton));
    room.parallaxZoomer = &zoomer;
    Object& purchase = content::AddRect(object, "PurchaseContent", 0, 40, 200, 160);
    purchase.SetActive(false);
    room.purchaseContent = &purchase;
    room.purchaseRewardItem = &DefaultThemeKit::AddReward(purchase, "Reward", 0, 0, 120);
    return room;
}

Egypt::DoorBackgroundItem& AddDoors(Object& parent, const char* name, double x) {
    Object& object = content::AddRect(parent, name, x, 0, DoorWidth, 480);
    auto& piece = object.AddComponent<Egypt::DoorBackgroundItem>();
    piece.doors.doorLeft =
        &EnsureRect(content::AddBox(object, "DoorLeft", -80, 0, 160, 480, {0.5, 0.4, 0.22, 1}));
    piece.doors.doorRight =
        &EnsureRect(content::AddBox(object, "DoorRight", 80, 0, 160, 480, {0.5, 0.4, 0.22, 1}));
    // Slower than the struct's default of 1 s. The amount repeats the default and puts the open
    // wings at x -250 and 250.
    piece.doors.doorSpeed = 1.2;
    piece.doors.openAmount = 250;
    Object& highlight = content::AddBox(object, "OpenHighlight", 0, 0, 20, 480, {1, 0.9, 0.5, 1});
    piece.openHighlight = &highlight.AddComponent<platform::ui::CanvasGroup>();
    piece.doorOpenEffect =
        &content::AddBox(object, "DoorOpenEffect", 0, 0, 300, 480, {1, 0.95, 0.7, 0.4});
    piece.doorOpenEffect->SetActive(false);
    return piece;
}

// The name must match the one PillarBackgroundItem plays, and the 1.2 s equal its ScarabSeconds,
// so the scarab is hidden as its animation ends. Change both together.
constexpr const char* ScarabSkeleton = R"({"skeleton": "egypt-scarab", "animations": {
    "scarab-open": {"duration": 1.2}}})";

// The milestone sign and the flames are left unset, so for these pillars ItemChanged goes no
// further than hiding the scarab, and the flame loops have nothing to run.
Egypt::PillarBackgroundItem& AddPillar(Object& parent, const char* name, double x) {
    Object& object = content::AddBox(parent, name, x, 0, 40, 480, {0.6, 0.5, 0.3, 1});
    auto& pillar = object.AddComponent<Egypt::PillarBackgroundItem>();
    Object& scarab = content::AddRect(object, "Scarab", 0, 120, 40, 40);
    // SetScarabShown looks this opacity group up on the skeleton's object; without it the scarab
    // could not be hidden.
    scarab.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0);
    pillar.skeletonAnimation = &scarab.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(ScarabSkeleton));
    return pillar;
}

// One snapping layer of three pieces behind the strip.
template <class Make>
void AddLayer(Object& page, const char* name, ParallaxHorizontalList& list, Make make) {
    Object& layer = content::AddRect(page, name, 0, 0, DoorWidth, 480);
    layer.SetAsFirstSibling();
    auto& background = layer.AddComponent<ParallaxSnapBackground>();
    background.parallaxList = &list;
    // make must return a reference to a component that lives on, since its address is kept. It
    // gets x -320, 0 and 320 in turn.
    background.leftItem = &make(layer, "Left", -DoorWidth);
    background.centerItem = &make(layer, "Center", 0.0);
    background.rightItem = &make(layer, "Right", DoorWidth);
}

// The tomb behind the strip: three rooms snapping with the centred door, the pillars between
// them and the blurred front pillar; the doors are Egypt doors with the theme's day layout.
void BuildTomb(Object& window) {
    auto* manager = window.GetComponentInChildren<DaysManager>(true);
    // Checked before the window is changed, so one without a manager, list or zoomer keeps its
    // default content.
    if (!manager || !manager->parallaxList || !manager->zoomer) {
        return;
    }
    manager->defaultDayPrefab = &BuildEgyptDoor;
    manager->customDayAnimations.clear();
    // Placed on the manager's object because the Egypt doors look the layout up there.
    auto& layout = manager->GetObject().AddComponent<Egypt::EgyptDayConfig>();
    // Fills indexes 0 to 23 and cycles through three rooms: index 4 gives room-1 and index 23
    // gives room-2.
    for (int day = 0; day < 24; ++day) {
        layout.dayConfig.push_back({.name = "",
                                    .day = 0,
                                    .roomSlug = "room-" + std::to_string(day % 3),
                                    .treasurePrefix = "chest"});
    }
    layout.Label();

    Object& page = manager->GetObject();
    auto& list = *manager->parallaxList;
    auto& zoomer = *manager->zoomer;
    // Added back to front: each new layer goes behind the ones before.
    AddLayer(
        page, "EgyptPillars", list, [](Object & layer, const char* side, double x) -> auto& {
            // Half a door further right puts the pillars at -160, 160 and 480, on the right border
            // of each room.
            return AddPillar(layer, side, x + DoorWidth / 2);
        });
    AddLayer(
        page, "EgyptDoors", list, [](Object & layer, const char* side, double x) -> auto& {
            return AddDoors(layer, side, x);
        });
    // Rooms need the zoomer, so this lambda captures it; the capture is used only while AddLayer
    // runs. The explicit auto& return keeps the lambda from returning a copy of the component.
    AddLayer(
        page, "EgyptTomb", list, [&zoomer](Object & layer, const char* side, double x) -> auto& {
            return AddRoom(layer, side, x, zoomer);
        });
    Object& front = content::AddBox(page, "FrontPillar", 560, 0, 90, 520, {0.55, 0.45, 0.28, 1});
    Object& blurry =
        content::AddBox(front, "BlurryPillar", 0, 0, 130, 520, {0.55, 0.45, 0.28, 0.6});
    auto& pillar = front.AddComponent<Egypt::FrontPillarBackgroundItem>();
    pillar.blurryPillar = &blurry.AddComponent<platform::ui::CanvasGroup>();
    // Set here as well because Awake may have run during AddComponent, when blurryPillar was still
    // null.
    pillar.blurryPillar->SetAlpha(0);
    // Full blur is reached at a velocity of 20 * 100 = 2000.
    pillar.blurryIntensity = 20;
}

void DecorateEgypt(Object& root, Object& window) {
    using Egypt::SoundsList;
    // Lists every value of SoundsList with its clip length in seconds; a sound missing here would
    // get no source. The intro lengths matter beyond their own playback: 3 s puts the start of the
    // ambient loop at 2 s.
    AddSounds<Egypt::EgyptSoundController, SoundsList>(root, {{SoundsList::ambient, 30},
                                                              {SoundsList::click, 0.3},
                                                              {SoundsList::collect, 1.2},
                                                              {SoundsList::intro_1, 3},
                                                              {SoundsList::intro_2, 3},
                                                              {SoundsList::intro_3, 3},
                                                              {SoundsList::intro_4, 3},
                                                              {SoundsList::new_door, 1.5},
                                                              {SoundsList::popup_1, 0.6},
                                                              {SoundsList::popup_2, 0.6},
                                                              {SoundsList::showReward_1, 2},
                                                              {SoundsList::showReward_2, 2},
                                                              {SoundsList::zoom_long, 1.5},
                                                              {SoundsList::zoom_short, 1}});
    BuildTomb(window);
}

void DecorateCarnival(Object& root) {
    using Carnival::SoundsList;
    AddSounds<Carnival::CarnivalSoundController, SoundsList>(root, {{SoundsList::ambient, 30},
                                                                    {SoundsList::click, 0.3},
                                                                    {SoundsList::collect, 1.2},
                                                                    {SoundsList::intro_1, 3},
                                                                    {SoundsList::new_door, 1.5},
                                                                    {SoundsList::popup_1, 0.6},
                                                                    {SoundsList::popup_2, 0.6},
                                                                    {SoundsList::showReward_1, 2},
                                                                    {SoundsList::showReward_2, 2}});
}

void DecorateHalloween(Object& window) {
    const std::pair<const char*, platform::engine::Vector2> decorations[] = {
        {"Bat", {-520, 260}}, {"Pumpkin", {540, -250}}, {"Ghost", {520, 250}}};
    for (const auto& [name, at] : decorations) {
        // The box is placed before the positioner is added, because the first enabling takes the
        // current position as the origin.
        Object& decoration = content::AddBox(window, name, at.x, at.y, 60, 60, {0.9, 0.45, 0.1, 1});
        auto& positioner = decoration.AddComponent<Halloween::RandomPositioner>();
        // These limits give shifts from -30 to 29 across and from -20 to 19 vertically.
        positioner.xShiftUp = 30;
        positioner.xShiftDown = -30;
        positioner.yShiftUp = 20;
        positioner.yShiftDown = -20;
    }
}

}  // namespace

void DecorateBuyDayScene(std::string_view variant, BuyDayScene& popup) {
    // In this theme the room reveals the reward through its own claim steps, so the popup is told
    // not to show it after a collect.
    if (variant == "egypt") {
        popup.autoShowRewardAfterCollect = false;
    }
}

// The match is exact, and a variant without a branch leaves the scene as it was built.
void DecorateMainScene(std::string_view variant, Object& root, Object& window) {
    if (variant == "egypt") {
        DecorateEgypt(root, window);
    } else if (variant == "carnival") {
        DecorateCarnival(root);
    } else if (variant == "halloween") {
        DecorateHalloween(window);
    }
}

}  // namespace features::calendars::DailyBonusCalendar::Themes
