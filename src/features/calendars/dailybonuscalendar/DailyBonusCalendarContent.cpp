/*
 * Builds the default look of the calendar's scenes in code and registers a builder for each scene
 * under every compiled theme's address. Each Build function makes a scene skeleton, adds the
 * scene's controller to its root, and lets BuildPopup fill the window while the parts are stored
 * in the controller's public fields. Those fields are the link to the scene classes, which read
 * the parts from there. The main scene and the buy-day popup also pass through the theme's own
 * decoration, after the default pieces exist.
 */
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarContent.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/AnimationDayPrefab.h"
#include "features/calendars/dailybonuscalendar/BaseDayPrefab.h"
#include "features/calendars/dailybonuscalendar/BuyDayRewardView.h"
#include "features/calendars/dailybonuscalendar/BuyDayScene.h"
#include "features/calendars/dailybonuscalendar/CalenderView.h"
#include "features/calendars/dailybonuscalendar/CollectCurrencyAnimation.h"
#include "features/calendars/dailybonuscalendar/CollectPlusScene.h"
#include "features/calendars/dailybonuscalendar/CurrencyShopScene.h"
#include "features/calendars/dailybonuscalendar/CurrencyStatus.h"
#include "features/calendars/dailybonuscalendar/DayIndexer.h"
#include "features/calendars/dailybonuscalendar/DaysManager.h"
#include "features/calendars/dailybonuscalendar/DefaultThemeKit.h"
#include "features/calendars/dailybonuscalendar/FactoryThemeContent.h"
#include "features/calendars/dailybonuscalendar/HelpScene.h"
#include "features/calendars/dailybonuscalendar/LockedDayScene.h"
#include "features/calendars/dailybonuscalendar/MainScene.h"
#include "features/calendars/dailybonuscalendar/NotEnoughCurrencyScene.h"
#include "features/calendars/dailybonuscalendar/ParallaxHorizontalList.h"
#include "features/calendars/dailybonuscalendar/ParallaxItem.h"
#include "features/calendars/dailybonuscalendar/ParallaxZoomer.h"
#include "features/calendars/dailybonuscalendar/PlusOfferButton.h"
#include "features/calendars/dailybonuscalendar/PlusScene.h"
#include "features/calendars/dailybonuscalendar/PurchaseBox.h"
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"
#include "features/calendars/dailybonuscalendar/RaffleThemeContent.h"
#include "features/calendars/dailybonuscalendar/RaffleView.h"
#include "features/calendars/dailybonuscalendar/ReminderScene.h"
#include "features/calendars/dailybonuscalendar/SoundController.h"
#include "features/calendars/dailybonuscalendar/TalentsBuyScene.h"
#include "features/calendars/dailybonuscalendar/TalentsFactoryView.h"
#include "features/calendars/dailybonuscalendar/TeaserThemeContent.h"
#include "features/calendars/dailybonuscalendar/themes/CarnivalDayPrefab.h"
#include "features/calendars/dailybonuscalendar/themes/ThemeContent.h"
#include "features/calendars/dailybonuscalendar/themes/Xmas2022DayPrefab.h"
#include "foundation/assets/SkinableImage.h"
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
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"
#include "ui/SwitchViewManager.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

using namespace DefaultThemeKit;

// Room for one door in the strip, in the same units as StripWidth: 1200 / 320 shows 3.75 doors at
// scale 1. The door itself is built 20 narrower, which leaves the gap between neighbours.
constexpr double DoorWidth = 320;
constexpr double StripWidth = 1200;

// Makes one child with an AudioSource per sound, then adds the Jukebox to their parent once all
// the children exist. The child's name is also the last part of the clip's path, so renaming one
// renames both; the number is the clip's length in seconds.
ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    for (const auto& [name, seconds] :
         {std::pair{"intro01", 2.0}, std::pair{"dayclick01", 0.5}, std::pair{"showdayreward", 1.5},
          std::pair{"openday01", 1.5}}) {
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(
                std::string(Theme) + "sounds/" + name, seconds));
    }
    return sounds.AddComponent<ui::Jukebox>();
}

// The default door's loops; the milestone doors load their own from the theme's content.
constexpr const char* DoorSkeleton = R"({"skeleton": "dbc-door", "animations": {
    "door_idle": {"duration": 2}, "door_idle-locked": {"duration": 2},
    "door_idle-opened": {"duration": 2}, "door_idle-open": {"duration": 1.5}}})";

// Gives the door its skeleton, its number and its milestone image. The names set here have to join
// up to the animations in DoorSkeleton: "door_" + "idle" + "-locked" is door_idle-locked, and the
// same with "-opened" and "-open". The plain idle has no suffix. Changing a prefix or suffix here
// means changing the skeleton text too.
void AddDoorLook(Object& root, AnimationDayPrefab& door) {
    Object& skeleton = content::AddRect(root, "Skeleton", 0, 40, 260, 300);
    door.skeletonAnimation = &skeleton.AddComponent<platform::device::SkeletonAnimation>(
        platform::device::SkeletonData::Parse(DoorSkeleton));
    door.animationLoadMode = AnimationDayPrefab::SkeletonLoadMode::Custom;
    door.skeletonFilePrefix = "door_";
    door.animationPrefix = "door_";
    door.idleAnimation = "idle";
    door.openAnimation = "idle";
    door.openedIdleAnimation = "idle";
    door.idleInactiveAnimationSuffix = "-locked";
    door.openedIdleAnimationSuffix = "-opened";
    door.openAnimationSuffix = "-open";
    door.useDayConfigCustomAnimationName = true;
    Object& number = content::AddRect(root, "Number", 0, 190, 80, 40);
    auto& indexer = number.AddComponent<DayIndexer>();
    indexer.leftDigit = &AddImage(number, "Left", -16, 0, 30);
    indexer.rightDigit = &AddImage(number, "Right", 16, 0, 30);
    door.indexer = &indexer;
    door.milestone = &AddImage(root, "Milestone", 110, 190, 50);
}

// An animated door of the theme's kind; the Xmas door has its house behind the skeleton.
template <class Door>
void BuildDoor(Object& root) {
    // 320 - 20 = 300 wide, so doors placed 320 apart keep a gap of 20.
    EnsureRect(root).SetSizeDelta({DoorWidth - 20, 440});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.2, 0.15, 1});
    root.AddComponent<platform::ui::CanvasGroup>();
    root.AddComponent<ParallaxItem>();
    auto& door = root.AddComponent<Door>();
    // Decided at compile time, because houseImage is a member of the Xmas door only and the other
    // door types would not compile with this line. It has to come before AddDoorLook, as the order
    // of creation is what puts the house behind the skeleton.
    if constexpr (std::is_same_v<Door, Themes::Xmas2022::Xmas2022DayPrefab>) {
        door.houseImage = &AddImage(root, "House", 0, 40, 240);
    }
    AddDoorLook(root, door);

    auto& open = content::AddBoxButton<ui::DefaultButton>(root, "OpenDoor", 0, 40, 260, 300,
                                                          {0.85, 0.6, 0.2, 1});
    // The base class is named as the template argument because the tap handlers are BaseDayPrefab
    // members, while door has the type the template was built for.
    open.Clicked.Subscribe(Call<BaseDayPrefab>(door, &BaseDayPrefab::OnTapBuyButton));
    door.openContent = &open.GetObject();
    door.amountLabel = &content::AddLabel(open.GetObject(), "Amount", 0, 240, 34);

    auto& locked = content::AddBoxButton<ui::DefaultButton>(root, "LockedDoor", 0, 40, 260, 300,
                                                            {0.3, 0.3, 0.35, 1});
    locked.Clicked.Subscribe(Call<BaseDayPrefab>(door, &BaseDayPrefab::OnTapLockedDay));
    door.lockedContent = &locked.GetObject();
    door.amountLockedLabel = &content::AddLabel(locked.GetObject(), "Amount", 0, 240, 34);

    // The open, locked and purchased contents lie on the same spot with the same size as the
    // skeleton, so they are alternatives for the door to switch between. The purchased one is a
    // plain box, not a button, so it has no tap handler.
    Object& purchased = content::AddBox(root, "Purchased", 0, 40, 260, 300, {0.2, 0.45, 0.25, 1});
    door.purchasedContent = &purchased;
    door.purchasedRewardItem = &AddReward(purchased, "Reward", 0, 0, 160);

    auto& plus = AddReward(root, "PlusReward", 0, -170, 90);
    // Gives the reward an area that receives taps, which the button added next needs. This button
    // turns its own click sound off, unlike the open and locked ones above, which keep the
    // default.
    plus.GetObject().AddComponent<ui::RayCastTarget>();
    auto& plusButton = plus.GetObject().AddComponent<ui::DefaultButton>();
    plusButton.clickSound = false;
    plusButton.Clicked.Subscribe(Call<BaseDayPrefab>(door, &BaseDayPrefab::OnTapReward));
    door.rewardItem = &plus;
    door.lockIcon = &content::AddBox(plus.GetObject(), "Lock", 30, 30, 30, 30, {0.1, 0.1, 0.1, 1});
    door.checkmark =
        &content::AddBox(plus.GetObject(), "Checkmark", -30, 30, 30, 30, {0.1, 0.8, 0.2, 1});
}

// Builds the scrolling strip and its zoom and connects both to the manager. It creates no doors:
// the manager gets a door builder and a door width, and CalenderView later passes it the doors of
// the event.
void FillCalendarView(Object& page, DaysManager& manager, std::string_view variant) {
    Object& strip = content::AddRect(page, "Strip", 0, 0, StripWidth, 480);
    // Takes the drags that start between the doors.
    strip.AddComponent<ui::RayCastTarget>();
    auto& list = strip.AddComponent<ParallaxHorizontalList>();
    list.viewportWidth = StripWidth;
    // Starts one door wide, since there are no doors at this point.
    list.content = &content::AddRect(strip, "Content", 0, 0, DoorWidth, 480);
    auto& zoomer = page.AddComponent<ParallaxZoomer>();
    zoomer.parallaxList = &list;
    // The strip is the only layer zoomed here. It goes to scale 2 and back to 1, each in 0.4
    // seconds; the return target has to match the strip's normal scale, or the strip would end at
    // another size than it began.
    zoomer.layers.push_back({.name = "Strip",
                             .layer = &EnsureRect(strip),
                             .zoomIn = {.dynamicScale = true, .targetScale = 2, .duration = 0.4},
                             .zoomOut = {.targetScale = 1, .duration = 0.4}});
    manager.parallaxList = &list;
    manager.zoomer = &zoomer;
    manager.container = &strip.AddComponent<platform::ui::CanvasGroup>();
    manager.dayWidth = DoorWidth;
    // Picks the door type by theme. All three choices are functions of the same type, so they fit
    // one field, and a variant without a door type of its own gets the plain AnimationDayPrefab.
    manager.defaultDayPrefab =
        variant == "xmas2022"   ? &BuildDoor<Themes::Xmas2022::Xmas2022DayPrefab>
        : variant == "carnival" ? &BuildDoor<Themes::Carnival::CarnivalDayPrefab>
                                : &BuildDoor<AnimationDayPrefab>;
    for (const int day : {5, 11, 17, 23}) {
        manager.customDayAnimations[day] = "milestone";
    }
}

// The balance with its flourish; a tap opens the currency shop.
void AddCurrencyStatus(Object& window) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(window, "CurrencyStatusButton", -550,
                                                            -320, 140, 64, {0.3, 0.2, 0.45, 1});
    auto& status = button.GetObject().AddComponent<CurrencyStatus>();
    Object& icon = AddImage(button.GetObject(), "CurrencyIcon", -45, 0, 40).GetObject();
    // Relies on AddImage putting a SkinableImage on the icon's object.
    icon.GetComponent<foundation::SkinableImage>()->SetAddress(std::string(Theme) +
                                                               "images/currency/currency_icon");
    status.label = &content::AddLabel(button.GetObject(), "Amount", 0, 80, 24);
    // Moves the amount right to clear the icon. The label is 80 wide, so around 20 it covers -20
    // to 60, while the 40 wide icon around -45 ends at -25. Both stay inside the button, which
    // reaches from -70 to 70.
    EnsureRect(status.label->GetObject()).SetAnchoredPosition({20, 0});
    // Only the icon is set here; the animation skips a feature logo that is null.
    button.GetObject().AddComponent<CollectCurrencyAnimation>().currencyIcon = &icon;
    button.Clicked.Subscribe(Call<CurrencyStatus>(status, &CurrencyStatus::OpenShopOverlay));
}

void AddPlusOfferButton(Object& window) {
    Object& object = content::AddRect(window, "PlusOfferButton", 550, -320, 140, 64);
    // The tap area belongs to the outer object and not to the offer box, so it does not depend on
    // whether the offer or the checkmark is showing. Both are centred on it and handed to
    // PlusOfferButton as separate parts.
    object.AddComponent<ui::RayCastTarget>();
    auto& plus = object.AddComponent<PlusOfferButton>();
    plus.clickSound = false;
    plus.button = &content::AddBox(object, "Offer", 0, 0, 140, 64, {0.6, 0.45, 0.1, 1});
    AddLocalized(*plus.button, "Text", 0, "dbc_default.teaser_plus", 22, 130);
    plus.checkmark = &content::AddBox(object, "Checkmark", 0, 0, 64, 64, {0.1, 0.8, 0.2, 1});
}

// Builds the full-window main scene with its three pages, the button row below them and the
// theme's decoration. The window callback captures locals by reference, so it relies on BuildPopup
// running it before this function returns.
void BuildMainScene(platform::engine::Scene& scene, std::string_view variant) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DailyBonusCalendar");
    auto& main = skeleton.root->AddComponent<MainScene>();
    // The right side of an assignment is evaluated first, so the jukebox and its clips exist
    // before the SoundController is added.
    skeleton.root->AddComponent<SoundController>().jukebox = &AddJukebox(*skeleton.root);
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20.0,
         .color = {0.1, 0.06, 0.2, 1},
         .title = content::PopupTitle{.slug = "dbc_default.title", .y = 310, .width = 600},
         .close = content::PopupCloseButton{.position = {20, 20},
                                            .anchor = content::BoxAnchor::TopRight}},
        [&](Object& window) {
            Object& views = content::AddRect(window, "Views", 0, 0, 1240, 620);
            Object& calendar = AddPage(views, "Calendar");
            // The manager and the view must sit on the same object: CalenderView finds its manager
            // with GetComponent on its own object, and without one it would not build the strip.
            auto& manager = calendar.AddComponent<DaysManager>();
            auto& calendarView = calendar.AddComponent<CalenderView>();
            FillCalendarView(calendar, manager, variant);
            auto& raffleView = FillRafflePage(AddPage(views, "Raffle"));
            auto& factoryView = FillFactoryPage(AddPage(views, "Factory"));
            // Added after the three pages exist as children of views. The calendar is set as the
            // first page, and the buttons below switch pages by the object names "Calendar",
            // "Raffle" and "Factory", so the names in both places have to agree.
            auto& switcher = views.AddComponent<ui::SwitchViewManager>();
            switcher.SetInitialActiveView(&calendarView);
            main.calendarView = &calendarView;
            main.raffleView = &raffleView;
            main.talentsView = &factoryView;

            const platform::engine::Ref<ui::SwitchViewManager> pages(switcher);
            // Makes a tap handler for one page. It keeps a Ref and looks the switcher up at each
            // tap, so a tap after the switcher is gone does nothing. The page name is kept as a
            // bare pointer, which is fine for the string literals passed here but not for a
            // temporary string.
            const auto show = [pages](const char* page) {
                return [pages, page] {
                    if (auto* live = pages.Get()) {
                        live->ActivateViewByName(page);
                    }
                };
            };
            auto calendarCall = Call<MainScene>(main, &MainScene::OnTapCalendarButton);
            // The only tab with a second step: the page is switched first, then the main scene's
            // own handler runs.
            AddButton(window, "CalendarButton", -360, -320, "dbc_default.tab_calendar",
                      [show, calendarCall] {
                          show("Calendar")();
                          calendarCall();
                      });
            AddButton(window, "RaffleButton", -120, -320, "dbc_default.tab_raffle", show("Raffle"));
            AddButton(window, "FactoryButton", 120, -320, "dbc_default.tab_factory",
                      show("Factory"));
            AddButton(window, "HelpButton", 360, -320, "dbc_default.help",
                      Call<MainScene>(main, &MainScene::OnTapHelpButton), {0.3, 0.35, 0.6, 1});
            AddCurrencyStatus(window);
            AddPlusOfferButton(window);
            // Comes last so that the theme finds the finished window and can add to it or change
            // it.
            Themes::DecorateMainScene(variant, *skeleton.root, window);
        });
}

// The shared frame of the fixed-size popups: same colour, title near the top, close button in the
// top right corner. For 720 x 560 the title sits at y 240 with width 600 and the close button at
// (320, 240), 40 in from both edges.
content::PopupLook Look(platform::engine::Vector2 size, const std::string& titleSlug) {
    return {.size = size,
            .color = {0.16, 0.08, 0.28, 1},
            .title =
                content::PopupTitle{
                    .slug = titleSlug, .y = size.y / 2 - 40, .width = size.x - 120, .fontSize = 30},
            .close = content::PopupCloseButton{.position = {size.x / 2 - 40, size.y / 2 - 40}}};
}

// Builds the panel that follows a purchase, inside the same window as the buy content. The reward
// item and the ticket share one place, as do the active and inactive Plus texts, because each pair
// shows alternatives.
void FillRewardView(Object& window, BuyDayScene& popup) {
    Object& panel = content::AddRect(window, "Reward", 0, 0, 640, 420);
    panel.AddComponent<platform::ui::CanvasGroup>();
    auto& view = panel.AddComponent<BuyDayRewardView>();
    view.rewardItem = &AddReward(panel, "RewardItem", -120, 60, 160);
    Object& ticket = content::AddRect(panel, "TicketReward", -120, 60, 200, 160);
    view.ticketReward = &ticket;
    view.ticketRewardLabel = &AddLocalized(ticket, "Label", 0, "", 26, 200);
    view.plusReward = &AddReward(panel, "PlusReward", 140, 60, 120);
    view.plusActive =
        &AddLocalized(panel, "PlusActive", -60, "dbc_default.plus_active").GetObject();
    view.plusInactive =
        &AddLocalized(panel, "PlusInactive", -60, "dbc_default.plus_inactive").GetObject();
    view.plusUnlockButton =
        &AddButton(panel, "UnlockPlusButton", 130, -150, "dbc_default.plus_unlock",
                   Call<BuyDayRewardView>(view, &BuyDayRewardView::OnTapUnlockPlusButton))
             .GetObject();
    AddButton(panel, "CollectButton", -130, -150, "dbc_default.collect",
              Call<BuyDayRewardView>(view, &BuyDayRewardView::OnTapCollectButton));
    // Hidden only after all parts are in place; the panel stays out of sight until the popup shows
    // its reward.
    panel.SetActive(false);
    popup.rewardContent = &view;
}

void BuildBuyDay(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcBuyDay");
    auto& popup = skeleton.root->AddComponent<BuyDayScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({720, 560}, "dbc_default.buy_day_title"), [&](Object& window) {
            // Everything for the buying step hangs under this one object, beside the reward panel
            // and not around it, so either can be hidden without the other.
            Object& buy = content::AddRect(window, "Buy", 0, 0, 680, 460);
            popup.buyContent = &buy;
            popup.animationContent = &content::AddRect(buy, "Animation", 0, 90, 200, 200);
            popup.desc = &AddLocalized(buy, "Description", -50, "dbc_default.buy_day_desc");
            auto& button = AddButton(buy, "BuyButton", 0, -150, "dbc_default.buy",
                                     Call<BuyDayScene>(popup, &BuyDayScene::OnTapBuyButton));
            popup.buyAmountLabel = &content::AddLabel(button.GetObject(), "Amount", -45, 200, 22);
            FillRewardView(window, popup);
        });
}

// Builds one reward for the spawner of the collect popup. The size set here counts, because the
// row there does not resize its children.
void BuildRewardItem(Object& root) {
    EnsureRect(root).SetSizeDelta({140, 140});
    auto& item = root.AddComponent<ui::RewardItem>();
    item.icon = &AddImage(root, "Icon", 0, 10, 100);
    item.amount = &content::AddLabel(root, "Amount", -58, 140, 20);
}

void BuildCollectPlus(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcCollectPlus");
    auto& popup = skeleton.root->AddComponent<CollectPlusScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({680, 460}, "dbc_default.collect_plus_title"), [&](Object& window) {
            // The ticket and the reward row share the same centre; CollectPlusScene activates one
            // and deactivates the other.
            Object& ticket =
                content::AddBox(window, "TicketReward", 0, 30, 260, 160, {0.75, 0.55, 0.2, 1});
            popup.ticketReward = &ticket;
            popup.ticketRewardLabel = &AddLocalized(ticket, "Label", 0, "", 26, 240);
            Object& rewards = content::AddRect(window, "Rewards", 0, 30, 600, 160);
            auto& row = rewards.AddComponent<platform::ui::HorizontalLayoutGroup>();
            row.SetSpacing(10);
            row.SetChildAlignment(platform::ui::TextAnchor::MiddleCenter);
            // With control and expansion off, the row only places the rewards and leaves their
            // size alone. Four rewards of 140 with three gaps of 10 take 590 of the 600 width; a
            // fifth would reach beyond the row.
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildForceExpandHeight(false);
            popup.rewardSpawner = &rewards.AddComponent<ui::RewardSpawner>();
            // Pairs the prefab's name with the function that builds it, so no stored asset is
            // needed for the reward.
            popup.rewardSpawner->rewardPrefab = {"PlusReward", &BuildRewardItem};
            AddButton(window, "CollectPlusButton", 0, -150, "dbc_default.collect",
                      Call<CollectPlusScene>(popup, &CollectPlusScene::OnTapCollectButton));
        });
}

void BuildNotEnoughCurrency(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcNotEnoughCurrency");
    auto& popup = skeleton.root->AddComponent<NotEnoughCurrencyScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({640, 380}, "dbc_default.not_enough_title"), [&](Object& window) {
            AddLocalized(window, "Description", 30, "dbc_default.not_enough_desc");
            AddButton(
                window, "ShopButton", 0, -110, "dbc_default.to_shop",
                Call<NotEnoughCurrencyScene>(popup, &NotEnoughCurrencyScene::OnTapShopButton));
        });
}

// Builds a shop card for either a currency exchange or the booster. The booster card has no amount
// label, so item.amount is left unset for it, and its button calls the booster handler instead of
// the normal one.
PurchaseItem& AddPurchaseItem(Object& parent, const std::string& name, double x, bool booster) {
    Object& object = content::AddBox(parent, name, x, 0, 220, 300, {0.25, 0.15, 0.4, 1});
    auto& item = object.AddComponent<PurchaseItem>();
    if (!booster) {
        item.amount = &AddLocalized(object, "Amount", 90, "dbc_default.shop_amount", 28, 200);
    }
    item.desc =
        &AddLocalized(object, "Description", 30,
                      booster ? "dbc_default.shop_booster_desc" : "dbc_default.shop_desc", 20, 200);
    auto& button = content::AddBoxButton<ui::DefaultButton>(object, "BuyButton", 0, -100, 180, 60,
                                                            {0.2, 0.55, 0.3, 1});
    item.prize = &content::AddLabel(button.GetObject(), "Prize", 0, 170, 24);
    button.Clicked.Subscribe(Call<PurchaseItem>(
        item, booster ? &PurchaseItem::OnTapBoosterBuyButton : &PurchaseItem::OnTapBuyButton));
    return item;
}

void BuildCurrencyShop(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcCurrencyShop");
    auto& popup = skeleton.root->AddComponent<CurrencyShopScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({1040, 520}, "dbc_default.shop_title"), [&](Object& window) {
            Object& row = content::AddRect(window, "Items", 0, -20, 980, 320);
            popup.boosterItem = &AddPurchaseItem(row, "Booster", -375, true);
            for (int i = 0; i < 3; ++i) {
                // Places the cards at -125, 125 and 375, which continues the booster's -375 in
                // steps of 250. Cards are 220 wide, so 30 is left between them. The order of
                // adding matters, as CurrencyShopScene matches items[i] to exchange i; a further
                // exchange needs another card here.
                popup.items.push_back(
                    &AddPurchaseItem(row, "Exchange" + std::to_string(i), -125 + 250 * i, false));
            }
        });
}

void BuildLockedDay(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcLockedDay");
    auto& popup = skeleton.root->AddComponent<LockedDayScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({640, 360}, "dbc_default.locked_title"), [&](Object& window) {
            popup.desc = &AddLocalized(window, "Description", 0, "dbc_default.locked_desc");
        });
}

void BuildReminder(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcReminder");
    auto& popup = skeleton.root->AddComponent<ReminderScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({640, 380}, "dbc_default.reminder_title"), [&](Object& window) {
            popup.timerLabel = &AddLocalized(window, "Timer", 30, "dbc_default.reminder_timer");
            AddButton(window, "BuyButton", 0, -110, "dbc_default.reminder_buy",
                      Call<ReminderScene>(popup, &ReminderScene::OnTapBuyButton));
        });
}

// Does not use Look, because this popup's title is a label that the controller holds, not a fixed
// text of the frame. Size and close button follow the same rule as Look: 680 / 2 - 40 = 300 and
// 520 / 2 - 40 = 220.
void BuildBuyTalent(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcBuyTalent");
    auto& popup = skeleton.root->AddComponent<TalentsBuyScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {680, 520},
         .color = {0.16, 0.08, 0.28, 1},
         .close = content::PopupCloseButton{.position = {300, 220}}},
        [&](Object& window) {
            // The title and the description start with an empty text key; their text is not set in
            // this builder.
            popup.title = &AddLocalized(window, "Title", 200, "", 30);
            Object& icon = content::AddRect(window, "Icon", 0, 90, 140, 140);
            popup.icon = &icon.AddComponent<foundation::SkinableImage>();
            popup.iconText = &content::AddLabel(icon, "IconText", -50, 140, 24);
            popup.desc = &AddLocalized(window, "Description", -20, "");
            popup.status = &AddLocalized(window, "Status", -90, "dbc_default.talent_status", 22);
            AddButton(window, "BuyButton", 0, -180, "dbc_default.buy",
                      Call<TalentsBuyScene>(popup, &TalentsBuyScene::OnTapBuyButton));
        });
}

// The help's pager: three pages side by side in a horizontal scroll view.
platform::ui::ScrollSnap& AddHelpPages(Object& window) {
    constexpr platform::engine::Vector2 PageSize{760, 380};
    Object& view = content::AddRect(window, "Pages", 0, -10, PageSize.x, PageSize.y);
    view.AddComponent<platform::ui::RectMask2D>();
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetVertical(false);
    Object& pages = Object::Create("Content", &view);
    auto& rect = EnsureRect(pages);
    // Ties the content to the left edge at full viewport height. With the pivot on the left it
    // grows to the right as its width is set, so the first page stays at the start of the view.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5});
    rect.SetSizeDelta({0, 0});
    auto& row = pages.AddComponent<platform::ui::HorizontalLayoutGroup>();
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Takes the content's width from the row: three pages of 760 make 2280, against a viewport of
    // 760. Without it the width would stay at the 0 set above and there would be no range to
    // scroll through.
    pages.AddComponent<platform::ui::ContentSizeFitter>().SetHorizontalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    // Each name makes both the object's name and the text key, so a new page also needs a text
    // "dbc_default.help_" + name. The order here is the order of the pages from left to right.
    for (const char* page : {"howto", "raffle", "talents"}) {
        Object& object =
            content::AddRect(pages, std::string("Help_") + page, 0, 0, PageSize.x, PageSize.y);
        AddLocalized(object, "Text", 0, std::string("dbc_default.help_") + page, 24, 700);
    }
    // Added last, when the scroll view has its content and all pages are in it.
    return view.AddComponent<platform::ui::ScrollSnap>();
}

void BuildHelp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "DbcHelp");
    auto& popup = skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(*skeleton.canvas, Look({840, 520}, "dbc_default.help"),
                        [&](Object& window) { popup.scrollSnap = &AddHelpPages(window); });
}

// Builds one Plus offer with its texts, checkmark and buy button. The CanvasGroup sits on the box
// itself, so fading or blocking it affects the whole offer at once.
PurchaseBox& AddPurchaseBox(Object& parent, const char* name, double x) {
    Object& object = content::AddBox(parent, name, x, 0, 400, 360, {0.3, 0.2, 0.45, 1});
    auto& box = object.AddComponent<PurchaseBox>();
    box.group = &object.AddComponent<platform::ui::CanvasGroup>();
    box.title = &AddLocalized(object, "Title", 120, "dbc_default.plus_box_title", 28, 380);
    box.subTitle = &AddLocalized(object, "SubTitle", 60, "dbc_default.plus_box_subtitle", 20, 380);
    box.checkmark = &content::AddBox(object, "Checkmark", 0, -40, 60, 60, {0.1, 0.8, 0.2, 1});
    box.buyButton = &content::AddBoxButton<ui::BuyButton>(object, "PlusBuyButton", 0, -120, 220, 64,
                                                          {0.2, 0.55, 0.3, 1});
    box.buyButton->prizeLabel = &content::AddLabel(box.buyButton->GetObject(), "Price", 0, 200, 24);
    return box;
}

// Serves two scenes with one controller type. The single form centres one box and leaves box2
// unset. The double form puts boxes of 400 at -220 and 220, so they cover -420 to -20 and 20 to
// 420 with a gap of 40.
void BuildPlus(platform::engine::Scene& scene, bool single) {
    content::SceneSkeleton skeleton =
        content::MakeSceneSkeleton(scene, single ? "DbcSinglePlus" : "DbcPlus");
    auto& popup = skeleton.root->AddComponent<PlusScene>();
    content::BuildPopup(*skeleton.canvas, Look({980, 560}, "dbc_default.plus_title"),
                        [&](Object& window) {
                            if (single) {
                                popup.box1 = &AddPurchaseBox(window, "Box1", 0);
                                return;
                            }
                            popup.box1 = &AddPurchaseBox(window, "Box1", -220);
                            popup.box2 = &AddPurchaseBox(window, "Box2", 220);
                        });
}

}  // namespace

// Registers, for each compiled theme, the teaser templates, the two themed scenes and the eleven
// shared ones from the table. Nothing is built here: the builders are stored with their addresses
// and take the scene to fill as their argument. All registrations get the same skin labels.
void RegisterDailyBonusCalendarContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // Scenes that look the same in every theme. The entries are plain function pointers, so the
    // two Plus lambdas must not capture anything; they only fix the value of single.
    const std::pair<const char*, void (*)(platform::engine::Scene&)> scenes[] = {
        {"scenes/CollectPlusScene", &BuildCollectPlus},
        {"scenes/NotEnoughCurrencyScene", &BuildNotEnoughCurrency},
        {"scenes/CurrencyShopScene", &BuildCurrencyShop},
        {"scenes/LockedDayScene", &BuildLockedDay},
        {"scenes/ReminderScene", &BuildReminder},
        {"scenes/HelpScene", &BuildHelp},
        {"scenes/PlusScene", [](platform::engine::Scene& scene) { BuildPlus(scene, false); }},
        {"scenes/SinglePlusScene", [](platform::engine::Scene& scene) { BuildPlus(scene, true); }},
        {"scenes/BuyTalentScene", &BuildBuyTalent},
        {"scenes/BuyTicketScene", &BuildBuyTicketScene},
        {"scenes/UpgradeScene", &BuildUpgradeScene},
    };
    // Every compiled-in theme shows the default look; the main scene and the buy-day popup take
    // the theme's pieces.
    for (const std::string_view variant : Themes::CompiledVariants) {
        RegisterTeaserTemplates(skinLabels, variant);
        BuiltInContent::RegisterScene(
            ThemeAddress(variant, "scenes/MainScene"), skinLabels,
            [variant](platform::engine::Scene& scene) { BuildMainScene(scene, variant); });
        BuiltInContent::RegisterScene(
            ThemeAddress(variant, "scenes/BuyDayScene"), skinLabels,
            [variant](platform::engine::Scene& scene) {
                BuildBuyDay(scene);
                // BuildBuyDay returns nothing, so the popup it made is looked up in the scene
                // again. The decoration has to follow the build, because it works on the finished
                // BuyDayScene.
                for (auto* popup : scene.FindComponents<BuyDayScene>(true)) {
                    Themes::DecorateBuyDayScene(variant, *popup);
                }
            });
        for (const auto& [address, build] : scenes) {
            BuiltInContent::RegisterScene(ThemeAddress(variant, address), skinLabels, build);
        }
    }
}

}  // namespace features::calendars::DailyBonusCalendar
