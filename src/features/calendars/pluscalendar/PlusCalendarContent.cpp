/*
 * Builds the plus calendar's scenes and teasers in code and registers the builders under the
 * addresses the event names. Each builder creates the objects, adds the controller or view, fills
 * its template fields and ties the buttons to its methods. The game teaser also receives one
 * builder per kind of row and calls them itself as stages arrive. Field assignments are the only
 * link between this layout and the views, so a part that is built but not assigned stays out of
 * their reach.
 */
#include "features/calendars/pluscalendar/PlusCalendarContent.h"

#include <functional>
#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/calendars/pluscalendar/CollectButton.h"
#include "features/calendars/pluscalendar/CollectRewardScene.h"
#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "features/calendars/pluscalendar/FeatureTeaser.h"
#include "features/calendars/pluscalendar/GameTeaser.h"
#include "features/calendars/pluscalendar/GiftListItem.h"
#include "features/calendars/pluscalendar/HelpScene.h"
#include "features/calendars/pluscalendar/JokerUnlock.h"
#include "features/calendars/pluscalendar/LobbyTeaser.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/calendars/pluscalendar/PlusScene.h"
#include "features/calendars/pluscalendar/PurchaseBox.h"
#include "features/calendars/pluscalendar/RewardIcon.h"
#include "features/calendars/pluscalendar/RewardRow.h"
#include "features/calendars/pluscalendar/SeasonOverLayer.h"
#include "features/calendars/pluscalendar/StageRewardDetails.h"
#include "features/calendars/pluscalendar/TabTeaser.h"
#include "features/calendars/pluscalendar/TodayListItem.h"
#include "features/calendars/pluscalendar/TodayProgress.h"
#include "features/calendars/pluscalendar/UnlockAllScene.h"
#include "features/calendars/pluscalendar/UnlockRewardScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RayCastTarget.h"
#include "ui/RewardItem.h"
#include "ui/SwapButton.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::calendars::PlusCalendar {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::ui::EnsureRect;

// Joined to the address without a separator, so the trailing slash is needed; the same holds for
// the dot that ends Slug.
constexpr std::string_view Theme = "pluscalendardefault/";
constexpr std::string_view Slug = "pluscalendar_default.";
constexpr double PanelWidth = 480;
// The height of every stage row; the list's content grows by this and the spacing for each row.
constexpr double ItemHeight = 120;
// FillCollect splits these into two lines of two; a fifth slot would land on top of the third or
// fourth, as only two positions exist per line.
constexpr int FreeSlots = 4;
// Icons per reward line, used by both the stage rows and the season-over layer, whose spacing of
// 60 is laid out for four.
constexpr int ListIcons = 4;

// Address("X") asks the registry for "pluscalendardefault/X".
std::string Address(std::string_view inside) {
    return content::RegistryAddress(std::string(Theme) + std::string(inside));
}

// Text("collect") gives the translation key "pluscalendar_default.collect".
std::string Text(std::string_view key) {
    return std::string(Slug) + std::string(key);
}

// A call of a component's operation that does nothing once the component is gone.
template <class T>
std::function<void()> Call(T& target, void (T::*operation)()) {
    // Only the Ref and the method pointer are captured, so the function may be kept by a button
    // that outlives the target.
    const platform::engine::Ref<T> self(target);
    return [self, operation] {
        if (auto* live = self.Get()) {
            (live->*operation)();
        }
    };
}

// For fixed, translated texts: the label and its LocalizedText share one object, and the slug
// picks the wording. Texts written by code, such as numbers and timers, use Label instead.
ui::LocalizedText& AddLocalized(Object& parent, const std::string& name, double y,
                                const std::string& slug, double fontSize = 26, double width = 640) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

platform::ui::Text* Label(Object& parent, const std::string& name, double x, double y, double width,
                          double fontSize) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    // AddLabel takes only a height, so the position is set again here to add the x.
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label.GetObject().GetComponent<platform::ui::Text>();
}

// Every button made here is 60 high, and its caption is 10 narrower than the button, so a 90 wide
// button has an 80 wide text.
ui::DefaultButton& AddButton(Object& parent, const std::string& name, double x, double y,
                             const std::string& slug, std::function<void()> onClick,
                             double width = 220, Color color = {0.2, 0.55, 0.3, 1}) {
    auto& button = content::AddBoxButton<ui::DefaultButton>(parent, name, x, y, width, 60, color);
    AddLocalized(button.GetObject(), "Text", 0, slug, 22, width - 10);
    button.Clicked.Subscribe(std::move(onClick));
    return button;
}

// All parts scale with size except the amount's font and the small offsets. At size 140 the icon
// is 84 square, the extension area 112 by 84, and the amount sits at -58, just above the lower
// edge at -70.
ui::RewardItem& AddReward(Object& parent, const std::string& name, double x, double y,
                          double size) {
    Object& object = content::AddBox(parent, name, x, y, size, size, {0.25, 0.2, 0.4, 1});
    auto& item = object.AddComponent<ui::RewardItem>();
    // Raised by 8 to leave room for the amount below.
    Object& icon = content::AddRect(object, "Icon", 0, 8, size * 0.6, size * 0.6);
    item.icon = &icon.AddComponent<foundation::SkinableImage>();
    item.amount = &content::AddLabel(object, "Amount", -size / 2 + 12, size, 18);
    item.extensionContent = &content::AddRect(object, "Extension", 0, 8, size * 0.8, size * 0.6);
    return item;
}

// The RewardIcon sits on the same object as the RewardItem it drives, so hiding one hides both.
RewardIcon& AddIcon(Object& parent, const std::string& name, double x, double y) {
    auto& item = AddReward(parent, name, x, y, 48);
    auto& icon = item.GetObject().AddComponent<RewardIcon>();
    icon.rewardItem = &item;
    return icon;
}

// Places title and close button from the window size. For 980 by 520 the title is at height 220
// with width 860 and the close button at 450, 220; the 120 taken off the title's width keeps it
// clear of the button.
content::PopupLook Look(platform::engine::Vector2 size, const std::string& titleSlug) {
    return {.size = size,
            .color = {0.1, 0.12, 0.3, 1},
            .title =
                content::PopupTitle{
                    .slug = titleSlug, .y = size.y / 2 - 40, .width = size.x - 120, .fontSize = 30},
            .close = content::PopupCloseButton{.position = {size.x / 2 - 40, size.y / 2 - 40}}};
}

// --- Collect and unlock scenes

void FillCollect(Object& window, CollectRewardScene& scene) {
    // Builds the part that the collect and unlock scenes share: free rewards on the left, Plus
    // rewards on the right. With centres at -220 and 220 and a width of 400 each, the halves cover
    // -420 to -20 and 20 to 420. Both scenes rely on it to fill the fields that CollectRewardScene
    // works with.
    Object& free = content::AddRect(window, "FreeRewards", -220, 0, 400, 300);
    scene.freeRewardsHolder = &free;
    AddLocalized(free, "Title", 120, Text("free_rewards"), 24, 380);
    // A large item of its own for a lone reward; it lies over the two lines, so it and they are
    // alternatives.
    scene.singleRewardItem = &AddReward(free, "SingleReward", 0, 0, 140);
    Object& line1 = content::AddRect(free, "Line1", 0, 20, 380, 100);
    Object& line2 = content::AddRect(free, "Line2", 0, -90, 380, 100);
    scene.rewardLine1 = &line1;
    scene.rewardLine2 = &line2;
    // Slots 0 and 1 go on the first line and 2 and 3 on the second, even ones left and odd ones
    // right. The order in rewardItems is therefore the reading order.
    for (int i = 0; i < FreeSlots; ++i) {
        Object& line = i < 2 ? line1 : line2;
        scene.rewardItems.push_back(
            &AddReward(line, "Reward" + std::to_string(i), i % 2 == 0 ? -90 : 90, 0, 96));
    }

    Object& plus = content::AddRect(window, "PlusRewards", 220, 0, 400, 300);
    scene.plusRewardsHolder = &plus;
    scene.plusStageLabel = &AddLocalized(plus, "StageLabel", 120, Text("plus_stage"), 24, 380);
    scene.plusRewardItem = &AddReward(plus, "PlusReward", 0, 10, 140);
    // Both arrows hang under one holder, so a single switch shows or hides the pair.
    Object& arrows = content::AddRect(plus, "Arrows", 0, 10, 380, 60);
    scene.plusArrows = &arrows;
    // Naming CollectRewardScene binds the base method, which works for the unlock scene as well
    // because its controller is passed in as that base.
    AddButton(arrows, "PlusLeft", -150, 0, Text("left"),
              Call<CollectRewardScene>(scene, &CollectRewardScene::OnTapPlusRewardLeft), 60);
    AddButton(arrows, "PlusRight", 150, 0, Text("right"),
              Call<CollectRewardScene>(scene, &CollectRewardScene::OnTapPlusRewardRight), 60);
    Object& states = content::AddRect(plus, "PlusStates", 0, -90, 380, 40);
    // The active and inactive texts share this holder and the same spot, so at most one of them
    // should be visible at a time.
    scene.plusStates.push_back(&states);
    scene.plusActive =
        &AddLocalized(states, "PlusActive", 0, Text("plus_active"), 20, 380).GetObject();
    scene.plusInactive =
        &AddLocalized(states, "PlusInactive", 0, Text("plus_inactive"), 20, 380).GetObject();
    scene.lockIcon = &content::AddBox(plus, "Lock", 60, 60, 30, 30, {0.1, 0.1, 0.1, 1});
    scene.getPlusBtn =
        &AddButton(plus, "GetPlusButton", 0, -140, Text("get_plus"),
                   Call<CollectRewardScene>(scene, &CollectRewardScene::OnTapGetPlusButton))
             .GetObject();
    // Two fields name one object here: switching either of them switches the other, and the last
    // call wins.
    scene.plusBuyButton = scene.getPlusBtn;
    // Stands exactly where the get-Plus button does, so the two must not be shown together.
    scene.collectPlusBtn =
        &AddButton(plus, "CollectPlusButton", 0, -140, Text("collect_plus"),
                   Call<CollectRewardScene>(scene, &CollectRewardScene::OnTapCollectPlusReward))
             .GetObject();
}

// The controller is added before the popup is built, because the window callback writes into its
// fields.
void BuildCollect(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PlusCalendarCollect");
    auto& controller = skeleton.root->AddComponent<CollectRewardScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({980, 520}, Text("collect_title")), [&](Object& window) {
            // Must run before the button is added, since it creates the freeRewardsHolder that is
            // dereferenced next.
            FillCollect(window, controller);
            // Part of the free area: an owed Plus reward hides it.
            AddButton(
                *controller.freeRewardsHolder, "CollectButton", 0, -200, Text("collect"),
                Call<CollectRewardScene>(controller, &CollectRewardScene::OnTapCollectButton));
        });
}

// Reuses the collect layout and adds a title and a priced unlock button.
void BuildUnlock(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PlusCalendarUnlock");
    auto& controller = skeleton.root->AddComponent<UnlockRewardScene>();
    // The look carries no title of its own, because the controller needs a reference to the label
    // it gets inside the window. The close button still follows the usual rule: 980 / 2 - 40 = 450
    // and 560 / 2 - 40 = 240.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {980, 560},
         .color = {0.1, 0.12, 0.3, 1},
         .close = content::PopupCloseButton{.position = {450, 240}}},
        [&](Object& window) {
            controller.title = &AddLocalized(window, "Title", 240, Text("unlock_title"), 30, 800);
            FillCollect(window, controller);
            // A child of the window and not of the free area, so it stays visible when that area
            // is hidden.
            auto& unlock = AddButton(
                window, "UnlockButton", -220, -220, Text("unlock"),
                Call<UnlockRewardScene>(controller, &UnlockRewardScene::OnTapUnlockButton));
            // The button is 60 high, so -45 puts the joker amount below its edge at -30; as a
            // child it still moves and hides with the button.
            controller.jokerAmount = Label(unlock.GetObject(), "Jokers", 0, -45, 200, 20);
        });
}

void BuildUnlockAll(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PlusCalendarUnlockAll");
    auto& controller = skeleton.root->AddComponent<UnlockAllScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({640, 400}, Text("unlock_all_title")), [&](Object& window) {
            // Kept as a LocalizedText, so the controller can reach the translated description and
            // not just the plain label.
            controller.descLabel =
                &AddLocalized(window, "Description", 40, Text("unlock_all_desc"));
            auto& buy = AddButton(window, "PurchaseButton", 0, -110, Text("unlock_all"),
                                  Call<UnlockAllScene>(controller, &UnlockAllScene::OnTapPurchase));
            // Placed under the button as in the unlock scene, and filled by the controller.
            controller.amountLabel = Label(buy.GetObject(), "Jokers", 0, -45, 200, 20);
        });
}

void BuildHelp(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PlusCalendarHelp");
    // The controller only makes this a scene; its Initialize is empty, so the text below is all
    // there is to show.
    skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({800, 480}, Text("help_title")),
        [&](Object& window) { AddLocalized(window, "Text", 0, Text("help_text"), 24, 700); });
}

// --- Plus scene

Object& BuildDetailRow(Object& parent) {
    // An empty row, filled by the reward builders below; 360 wide, it holds one reward of 340 or
    // two of 170.
    Object& row = Object::Create("Row", &parent);
    EnsureRect(row).SetSizeDelta({360, 70});
    return row;
}

// Puts one reward into a row: a long one in the middle, short ones side by side. The first short
// one of width 170 lands at -85 and the second at 85, so together they cover -170 to 170. A third
// would fall on the second.
RewardRow& AddDetailReward(Object& row, double width) {
    // Read before AddReward, which adds a child and would make every row look occupied.
    const double x = row.Children().empty() ? -width / 2 : width / 2;
    auto& item = AddReward(row, "Reward", width >= 300 ? 0 : x, 0, 64);
    // AddReward makes a square of 64; only the outer box is widened, while icon and amount keep
    // their size.
    EnsureRect(item.GetObject()).SetSizeDelta({width, 64});
    auto& made = item.GetObject().AddComponent<RewardRow>();
    made.rewardItem = &item;
    return made;
}

// Fixes the width, so the builder needs only the row; at 340 it passes the test for 300 and is
// centred.
RewardRow& BuildLongReward(Object& row) {
    return AddDetailReward(row, 340);
}

// Half the long width, so two fit in a row; below 300, its place depends on whether the row is
// empty.
RewardRow& BuildShortReward(Object& row) {
    return AddDetailReward(row, 170);
}

// Builds one pass offer with two faces in the same area: the info with title and picture, and the
// details list. Check mark, badge and buy button hang on the box itself, so they do not vanish
// with either face.
PurchaseBox& AddPurchaseBox(Object& parent, const char* name, double x, bool single) {
    Object& object = content::AddBox(parent, name, x, 0, 400, 380, {0.25, 0.2, 0.45, 1});
    auto& box = object.AddComponent<PurchaseBox>();
    // Tells the box whether it is the only offer of the scene or one of a pair.
    box.singleOffer = single;
    box.canvasGroup = &object.AddComponent<platform::ui::CanvasGroup>();
    Object& info = content::AddRect(object, "Info", 0, 0, 400, 380);
    box.info = &info;
    box.title = &AddLocalized(info, "Title", 140, Text("plus_box_title"), 26, 380);
    box.subTitle = &AddLocalized(info, "SubTitle", 90, Text("plus_box_subtitle"), 18, 380);
    box.rewardTeaser = &content::AddRect(info, "Picture", 0, 0, 200, 120)
                            .AddComponent<foundation::SkinableImage>();
    box.avatarAnimation = &AddReward(info, "Cosmetic", 140, 0, 80);
    Object& details = content::AddRect(object, "Details", 0, 20, 380, 300);
    auto& list = details.AddComponent<platform::ui::VerticalLayoutGroup>();
    list.SetSpacing(6);
    // One object serves both fields: the face that is switched and the parent that receives the
    // rows, which its layout group stacks 6 apart.
    box.details = &details;
    box.content = &details;
    // Starts hidden, because it covers the same area as the info.
    details.SetActive(false);
    // The box makes its rows from these three builders: one for the row, and one for each width of
    // reward put into it.
    box.rowPrefab = &BuildDetailRow;
    box.rewardLongPrefab = &BuildLongReward;
    box.rewardShortPrefab = &BuildShortReward;
    box.checkmark = &content::AddBox(object, "Checkmark", 0, -120, 60, 60, {0.1, 0.8, 0.2, 1});
    box.badge = &AddLocalized(object, "Badge", 170, Text("double_chips"), 20, 200).GetObject();
    // No click handler is attached here; the box gets the button through this field and has to
    // connect the purchase itself.
    box.buyButton = &content::AddBoxButton<ui::BuyButton>(object, "PlusBuyButton", 0, -150, 220, 60,
                                                          {0.2, 0.55, 0.3, 1});
    box.buyButton->prizeLabel = &content::AddLabel(box.buyButton->GetObject(), "Price", 0, 200, 24);
    return box;
}

// One builder for both pass scenes. The single layout has one box in the middle; the other has two
// at -220 and 220, which leaves a gap of 40 between boxes 400 wide.
void BuildPlus(platform::engine::Scene& scene, bool single) {
    content::SceneSkeleton skeleton =
        content::MakeSceneSkeleton(scene, single ? "PlusCalendarSinglePlus" : "PlusCalendarPlus");
    auto& controller = skeleton.root->AddComponent<PlusScene>();
    content::BuildPopup(*skeleton.canvas, Look({980, 600}, Text("plus_title")),
                        [&](Object& window) {
                            if (single) {
                                // box2 is not assigned in this layout, so code in PlusScene may
                                // use it only after a check.
                                controller.box1 = &AddPurchaseBox(window, "Box1", 0, true);
                            } else {
                                controller.box1 = &AddPurchaseBox(window, "Box1", -220, false);
                                controller.box2 = &AddPurchaseBox(window, "Box2", 220, false);
                            }
                            // One button for the whole window, handed to the controller, so it can
                            // act on both boxes together.
                            auto& details = content::AddBoxButton<ui::SwapButton>(
                                window, "DetailsButton", 0, -250, 220, 50, {0.3, 0.35, 0.6, 1});
                            AddLocalized(details.GetObject(), "Text", 0, Text("details"), 22, 210);
                            controller.showDetailsButton = &details;
                        });
}

// --- Teasers

template <class View>
View& BuildFace(Object& root, const char* name, const std::string& slug, double width,
                double height, Color color) {
    // Shared base of all small teasers: size, background, touch target, button, view and a titled
    // face. The caller may add further parts to root, and gets the view back to assign them.
    EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    root.AddComponent<ui::RayCastTarget>();
    // The button's own click sound is turned off for teasers.
    root.AddComponent<ui::DefaultButton>().clickSound = false;
    auto& view = root.AddComponent<View>();
    // The name the player's taps find; it takes the touch for the view's button above it.
    Object& face = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    // A quarter of the height above the centre, the mirror of the progress bar's place: 40 up at a
    // height of 160.
    auto& title = content::AddLabel(face, "Title", height / 4, width - 10, 22);
    // Longer translations shrink to fit, down to 12, instead of running out of a narrow teaser
    // such as the 120 wide tab.
    title.SetAutoSize(true);
    title.SetFontSizeMin(12);
    title.SetFontSizeMax(22);
    title.GetObject().AddComponent<ui::LocalizedText>().translationSlug = slug;
    return view;
}

ui::ProgressBar& AddBar(Object& root, double width, double y) {
    Object& barObject = content::AddRect(root, "ProgressBar", 0, y, width, 24);
    // The filler slides in from the left: the bar shows only its own part of it.
    barObject.AddComponent<platform::ui::RectMask2D>();
    // As wide as the bar itself, so a full bar is the filler at its resting place.
    Object& filler = content::AddBox(barObject, "Filler", 0, 0, width, 24, {0.95, 0.75, 0.15, 1});
    auto& bar = barObject.AddComponent<ui::ProgressBar>();
    bar.filler = &filler;
    // Under the masked bar object as well, so the text is clipped to the bar's 24 units of height.
    bar.progressText = &content::AddLabel(barObject, "ProgressText", 0, width, 18);
    return bar;
}

// Badges start hidden; the view turns them on when it has something to report.
Object& AddBadge(Object& root, const char* name, double x, double y, Color color) {
    Object& badge = content::AddBox(root, name, x, y, 24, 24, color);
    badge.SetActive(false);
    return badge;
}

// Has neither bar nor badge, since this teaser only advertises the pass.
void BuildLobbyTeaser(Object& root) {
    BuildFace<LobbyTeaser>(root, "PlusCalendarLobbyTeaser", Text("teaser_plus"), 220, 160,
                           {0.6, 0.45, 0.1, 1});
}

// Adds the bar and the badge to a face. View must offer progressBar and badge fields, as
// FeatureTeaser and TabTeaser do.
template <class View>
void BuildProgressTeaser(Object& root, const char* name, double width, double height) {
    auto& view =
        BuildFace<View>(root, name, Text("teaser_title"), width, height, {0.2, 0.3, 0.6, 1});
    // At 220 by 160 the bar is 200 wide at height -40.
    view.progressBar = &AddBar(root, width - 20, -height / 4);
    // At 220 by 160 the centre is 96, 66; half of the badge's 24 then ends 2 units inside the
    // corner.
    view.badge = &AddBadge(root, "Badge", width / 2 - 14, height / 2 - 14, {0.9, 0.1, 0.1, 1});
}

void BuildFeatureTeaser(Object& root) {
    BuildProgressTeaser<FeatureTeaser>(root, "PlusCalendarFeatureTeaser", 220, 160);
}

// The same view as the feature teaser, only smaller and with another face name, so both behave
// alike.
void BuildBarTeaser(Object& root) {
    BuildProgressTeaser<FeatureTeaser>(root, "PlusCalendarBarTeaser", 160, 100);
}

void BuildTabTeaser(Object& root) {
    BuildProgressTeaser<TabTeaser>(root, "PlusCalendarTab", 120, 120);
    // The view was added by the call above, so the lookup finds it. At a size of 120 the usual
    // badge is at 46, 46, and this one mirrors it in the left corner.
    root.GetComponent<TabTeaser>()->boosterBadge =
        &AddBadge(root, "BoosterBadge", -46, 46, {0.2, 0.8, 0.9, 1});
}

// --- The stage list

Object& AddCheck(Object& parent, const char* name, double x, Color color) {
    // The mark carries a tween that rests until ReplayEntry asks for it by id.
    Object& mark = content::AddBox(parent, name, x, 36, 26, 26, color);
    // Must stay the same constant that ReplayEntry uses; with another id the restart would find
    // nothing to play.
    auto& entry =
        mark.AddComponent<platform::tween::TweenAnimation>(DefaultListItem::EntryAnimationId);
    entry.Settings().kind = platform::tween::TweenAnimationKind::PunchScale;
    entry.Settings().to = {0.3, 0.3, 0};
    entry.Settings().duration = 0.4;
    // Without this, every mark would animate as soon as it appears, including those of rewards
    // collected long ago.
    entry.SetAutoPlay(false);
    // Keeps the tween after it has finished, so that it can be restarted.
    entry.SetAutoKill(false);
    return mark;
}

// Builds what all stage rows have in common. Item must derive from DefaultListItem; the row
// builders then add the collect button, jokers, progress or gift parts. Fields they leave null are
// skipped by UpdateStatus.
template <class Item>
Item& FillItem(Object& parent, int number, Color color) {
    Object& root = Object::Create("Stage " + std::to_string(number), &parent);
    // 440 by 120; the width leaves 10 free on each side of the list, which is 460 wide.
    EnsureRect(root).SetSizeDelta({PanelWidth - 40, ItemHeight});
    auto& item = root.AddComponent<Item>();
    // The two panels cover the whole row. ActiveBg must start active, because UpdateStatus swaps
    // in the Plus one only if it finds it so.
    item.activeBg = &content::AddPanel(root, "ActiveBg", color);
    item.activePlusBg = &content::AddPanel(root, "ActivePlusBg", {0.55, 0.4, 0.1, 1});
    item.activePlusBg->SetActive(false);
    item.dayLabel = Label(root, "Day", -190, 16, 40, 28);
    Object& free = content::AddRect(root, "Free", -40, 22, 240, 50);
    Object& plus = content::AddRect(root, "Plus", -40, -28, 240, 50);
    // Four icons 60 apart stand at -90, -30, 30 and 90; with a width of 48 they reach from -114 to
    // 114 and fit the 240 wide line.
    for (int i = 0; i < ListIcons; ++i) {
        item.freeRewardIcons.push_back(&AddIcon(free, "Free" + std::to_string(i), -90 + 60 * i, 0));
        item.plusRewardIcons.push_back(&AddIcon(plus, "Plus" + std::to_string(i), -90 + 60 * i, 0));
    }
    // The locks stand beside their lines: height 36 for the free rewards, -28 for the Plus ones.
    item.lockIcon = &content::AddBox(root, "Lock", 100, 36, 24, 24, {0.1, 0.1, 0.1, 1});
    item.plusLockIcon = &content::AddBox(root, "PlusLock", 100, -28, 24, 24, {0.1, 0.1, 0.1, 1});
    // Both check marks share the upper line, 30 apart, so a stage with both collections shows them
    // side by side.
    item.checkMark = &AddCheck(root, "Check", 130, {0.1, 0.8, 0.2, 1});
    item.checkMarkPlus = &AddCheck(root, "CheckPlus", 160, {0.9, 0.75, 0.1, 1});
    // The number is part of the name, so each row's button can be told apart.
    auto& info = content::AddBoxButton<ui::DefaultButton>(root, "Info " + std::to_string(number),
                                                          -190, -36, 36, 36, {0.3, 0.35, 0.6, 1});
    // The template argument has to be named: item is of the derived type while the method belongs
    // to DefaultListItem, and deduction would find two different types.
    info.Clicked.Subscribe(Call<DefaultListItem>(item, &DefaultListItem::OnTabInfoButton));
    return item;
}

// Gives a row its collect button. The display sits on a holder of its own, so it can switch button
// and "collected" text without touching the row.
void AddCollect(DefaultListItem& item, int number) {
    Object& root = item.GetObject();
    Object& holder = content::AddRect(root, "CollectButtonDisplay", 180, 0, 90, 60);
    auto& collect = holder.AddComponent<CollectButton>();
    auto& button = AddButton(holder, "Collect " + std::to_string(number), 0, 0, Text("collect"),
                             Call<CollectButton>(collect, &CollectButton::OnTapCollect), 90);
    // Button and text take the same place, since they stand for the states before and after the
    // collection.
    collect.button = &button.GetObject();
    collect.collected =
        &AddLocalized(holder, "Collected", 0, Text("collected"), 18, 90).GetObject();
    // From this assignment on, UpdateStatus passes the stage to the display; rows without it skip
    // that step.
    item.collectButtonDisplay = &collect;
}

// Gives a row its joker price and unlock button. Both hang under the holder that carries
// JokerUnlock, so a price of 0 hides the button along with the number.
void AddJokers(DefaultListItem& item, int number) {
    Object& root = item.GetObject();
    Object& holder = content::AddRect(root, "JokerUnlockDisplay", 180, -40, 90, 40);
    auto& jokers = holder.AddComponent<JokerUnlock>();
    jokers.amountLabel = Label(holder, "Amount", 0, 12, 90, 18);
    AddButton(holder, "Unlock " + std::to_string(number), 0, -14, Text("unlock"),
              Call<DefaultListItem>(item, &DefaultListItem::OnTabUnlockButton), 90,
              {0.6, 0.3, 0.6, 1});
    item.jokerUnlockDisplay = &jokers;
}

// The row for the running stage: collect button plus a thin progress line with a timer.
DefaultListItem& BuildTodayItem(Object& parent, int number) {
    auto& item = FillItem<TodayListItem>(parent, number, {0.2, 0.45, 0.3, 1});
    AddCollect(item, number);
    Object& progress = content::AddRect(item.GetObject(), "TodayProgress", 40, -54, 300, 20);
    auto& today = progress.AddComponent<TodayProgress>();
    Object& bar = content::AddRect(progress, "Bar", 0, 0, 200, 14);
    // Clips both fillers to the 200 by 14 bar, so they can be moved to show a part of their
    // length.
    bar.AddComponent<platform::ui::RectMask2D>();
    auto& progressBar = bar.AddComponent<ui::ProgressBar>();
    progressBar.filler = &content::AddBox(bar, "Filler", 0, 0, 200, 14, {0.95, 0.75, 0.15, 1});
    today.progressbar = &progressBar;
    // As large as the normal filler but half transparent, so the progress beneath it remains
    // visible where they overlap.
    today.boostedFiller = &content::AddBox(bar, "Boosted", 0, 0, 200, 14, {0.3, 0.8, 0.95, 0.5});
    today.timerLabel = Label(progress, "Timer", 130, 0, 100, 16);
    // A field only TodayListItem has, which is why this builder needs the concrete type and not
    // the base.
    item.todayProgressDisplay = &today;
    return item;
}

// For a past stage with nothing collected or collectable: it offers the unlocking for jokers and
// has no collect button.
DefaultListItem& BuildPreviousItem(Object& parent, int number) {
    auto& item = FillItem<DefaultListItem>(parent, number, {0.25, 0.25, 0.3, 1});
    AddJokers(item, number);
    return item;
}

// For a past stage with rewards collected or waiting: it has the collect button and no joker
// price.
DefaultListItem& BuildPreviousCollectItem(Object& parent, int number) {
    auto& item = FillItem<DefaultListItem>(parent, number, {0.25, 0.3, 0.3, 1});
    AddCollect(item, number);
    return item;
}

// Neither collect button nor jokers, so UpdateStatus draws only the locks, check marks and
// background.
DefaultListItem& BuildLockedItem(Object& parent, int number) {
    return FillItem<DefaultListItem>(parent, number, {0.15, 0.15, 0.2, 1});
}

// The row for the closing gift; the extra parts belong to GiftListItem, which switches them on
// each event update.
DefaultListItem& BuildGiftItem(Object& parent, int number) {
    auto& item = FillItem<GiftListItem>(parent, number, {0.5, 0.2, 0.4, 1});
    AddCollect(item, number);
    Object& root = item.GetObject();
    // Both badges have the same place and size; GiftListItem shows the grey one until the stage
    // runs, and then the bright one.
    item.giftBadge = &content::AddBox(root, "GiftBadge", -190, 40, 30, 30, {0.6, 0.6, 0.6, 1});
    item.giftBadgeActive =
        &content::AddBox(root, "GiftBadgeActive", -190, 40, 30, 30, {0.95, 0.8, 0.2, 1});
    // Background and text are separate objects in the same place, so StopCountdown has to hide
    // both.
    item.durationTimerBg =
        &content::AddBox(root, "DurationTimerBg", 40, -54, 200, 22, {0, 0, 0, 0.4});
    item.durationTimer = Label(root, "DurationTimer", 40, -54, 200, 16);
    item.infoText = &AddLocalized(root, "Info", -56, Text("gift_info"), 16, 300);
    // Replaces the place given just above, because AddLocalized cannot set an x; the text ends up
    // at 54, near the row's upper edge at 60.
    EnsureRect(item.infoText->GetObject()).SetAnchoredPosition({-40, 54});
    return item;
}

// Builds a vertical list in the usual three layers: the scroll area, a viewport that clips, and a
// content object that grows with its rows.
platform::ui::ScrollRect& AddList(Object& column) {
    Object& view = content::AddRect(column, "PlusCalendarList", 0, 10, PanelWidth - 20, 520);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = EnsureRect(list);
    // With the pivot at the top, the content grows downwards and the first row keeps its place as
    // rows are added.
    rect.SetPivot({0.5, 1});
    // Anchored along the viewport's top edge at full width; the height starts at 0 and comes from
    // the fitter.
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& items = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    items.SetSpacing(8);
    // The items keep their own size.
    items.SetChildControlWidth(false);
    items.SetChildControlHeight(false);
    items.SetChildForceExpandWidth(false);
    items.SetChildForceExpandHeight(false);
    // Takes the height from the rows and their spacing: 10 rows give 10 * 120 + 9 * 8 = 1272,
    // which scrolls in a view 520 high.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return scroll;
}

// Builds the layer that covers the panel at the end of the season, with the same icon lines as a
// stage row. GameTeaser shows it while the gift stage has a joker price.
void BuildSeasonOver(Object& column, GameTeaser& teaser) {
    Object& layer = content::AddBox(column, "SeasonOver", 0, 0, PanelWidth, 560, {0, 0, 0, 0.85});
    auto& over = layer.AddComponent<SeasonOverLayer>();
    AddLocalized(layer, "Text", 180, Text("season_over"), 26, PanelWidth - 40);
    Object& free = content::AddRect(layer, "Free", 0, 60, 300, 60);
    Object& plus = content::AddRect(layer, "Plus", 0, -20, 300, 60);
    for (int i = 0; i < ListIcons; ++i) {
        over.freeRewardIcons.push_back(&AddIcon(free, "Free" + std::to_string(i), -90 + 60 * i, 0));
        over.plusRewardIcons.push_back(&AddIcon(plus, "Plus" + std::to_string(i), -90 + 60 * i, 0));
    }
    AddButton(layer, "PlusCalendarSeasonOverClose", 0, -160, Text("close"),
              Call<SeasonOverLayer>(over, &SeasonOverLayer::Close));
    // Hidden once all is in place; OnEventDataUpdate decides about it on every update, even before
    // data has arrived.
    layer.SetActive(false);
    teaser.seasonOverLayer = &over;
}

// Builds the panel that ShowStageRewards opens for a tapped stage. It has one container for each
// kind of reward and makes the reward items when it needs them.
void BuildDetails(Object& column, GameTeaser& teaser) {
    Object& panel = content::AddBox(column, "StageDetails", 0, 0, PanelWidth - 20, 300,
                                    {0.08, 0.08, 0.2, 0.97});
    auto& details = panel.AddComponent<StageRewardDetails>();
    AddLocalized(panel, "PlusTitle", 110, Text("plus_rewards"), 20, 400);
    details.plusContainer = &content::AddRect(panel, "PlusRewards", 0, 60, 420, 80);
    // Places the rewards side by side, however many the stage has; the same is done for the free
    // ones below.
    details.plusContainer->AddComponent<platform::ui::HorizontalLayoutGroup>();
    AddLocalized(panel, "FreeTitle", 10, Text("free_rewards"), 20, 400);
    details.freeContainer = &content::AddRect(panel, "FreeRewards", 0, -40, 420, 80);
    details.freeContainer->AddComponent<platform::ui::HorizontalLayoutGroup>();
    // Fixes name and size, so the panel passes only the parent; the position 0, 0 is left for the
    // container's layout group to change.
    details.rewardPrefab = [](Object& parent) -> ui::RewardItem& {
        return AddReward(parent, "Reward", 0, 0, 72);
    };
    AddButton(panel, "PlusCalendarDetailsClose", 0, -120, Text("close"),
              Call<StageRewardDetails>(details, &StageRewardDetails::OnTapClose), 160);
    // Stays hidden until a row's info button asks for a stage.
    panel.SetActive(false);
    teaser.stageRewardDetails = &details;
}

// Splits the screen into a calendar column on the left and the game's page beside it, then fills
// the teaser's fields. The column holds, from top to bottom, the title line, two buttons, the list
// and the footer.
void BuildGameTeaser(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& teaser = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Only the left edge moves in, by the column's width, so the page keeps the rest of the screen
    // at any size.
    pageRect.SetOffsetMin({PanelWidth, 0});
    teaser.webViewViewport = &page;

    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    columnRect.SetPivot({0, 0.5});
    // Pinned to the left edge over the full height and always 480 wide, which matches the space
    // the page area leaves.
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.08, 0.1, 0.28, 0.97});
    AddLocalized(column, "Title", 360, Text("title"), 28, PanelWidth - 160);
    // The row of title parts is measured from the column's edges: the icon lies at -210, the Plus
    // button at 130 and the help button at 200.
    teaser.activePlusButtonIcon = &content::AddBox(column, "PlusActiveIcon", -PanelWidth / 2 + 30,
                                                   360, 30, 30, {0.95, 0.8, 0.2, 1});
    AddButton(column, "PlusCalendarPlus", PanelWidth / 2 - 110, 360, Text("plus"),
              Call<GameTeaser>(teaser, &GameTeaser::OnTapPlusButton), 80, {0.6, 0.45, 0.1, 1});
    AddButton(column, "PlusCalendarHelp", PanelWidth / 2 - 40, 360, Text("help"),
              Call<GameTeaser>(teaser, &GameTeaser::OnTapHelpButton), 50, {0.3, 0.35, 0.6, 1});
    AddButton(column, "PlusCalendarToday", -120, 300, Text("today"),
              Call<GameTeaser>(teaser, &GameTeaser::OnTapTodayButton), 140);
    AddButton(column, "PlusCalendarBooster", 80, 300, Text("booster"),
              Call<GameTeaser>(teaser, &GameTeaser::OnTapBoosterButton), 180, {0.2, 0.5, 0.7, 1});

    auto& list = AddList(column);
    teaser.scrollRect = &list;
    // Valid because AddList has already set the content. Only stage rows live under it, which
    // matters as Activate destroys all its children.
    teaser.container = &list.Content()->GetObject();
    // One builder for each case that CreateStage tells apart; a case left null would give its
    // stages no row.
    teaser.todayItemPrefab = &BuildTodayItem;
    teaser.previousItemPrefab = &BuildPreviousItem;
    teaser.previousCollectItemPrefab = &BuildPreviousCollectItem;
    teaser.lockedItemPrefab = &BuildLockedItem;
    teaser.giftItemPrefab = &BuildGiftItem;

    Object& footer = content::AddRect(column, "Footer", 0, -320, PanelWidth - 20, 80);
    // The running text shares the footer with the end-of-season parts, and UpdateFooter shows one
    // group or the other.
    teaser.footerRunningState =
        &AddLocalized(footer, "RunningState", 0, Text("running"), 22, PanelWidth - 40).GetObject();
    teaser.footerGiftButton =
        &AddLocalized(footer, "Gift", 26, Text("season_gift"), 20, PanelWidth - 40).GetObject();
    teaser.footerUnlockAllButton =
        &AddButton(footer, "PlusCalendarUnlockAll", -110, -14, Text("unlock_all"),
                   Call<GameTeaser>(teaser, &GameTeaser::OnTapUnlockAllButton), 200)
             .GetObject();
    // Has a place of its own beside unlock-all, 20 apart, although UpdateFooter shows at most one
    // of the two.
    teaser.footerCollectAllButton =
        &AddButton(footer, "PlusCalendarCollectAll", 110, -14, Text("collect_all"),
                   Call<GameTeaser>(teaser, &GameTeaser::OnTapCollectAllButton), 200)
             .GetObject();
    // Both panels join the column after the list and the footer, and the season layer after the
    // details, so this order fixes their sibling order.
    BuildDetails(column, teaser);
    BuildSeasonOver(column, teaser);
}

}  // namespace

// Registers every teaser and scene once with the given skin labels. The tables pair an address
// with its builder, so a new view needs an entry here as well as a builder.
void RegisterPlusCalendarContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    using A = Event::Addresses;
    // Teasers are built onto an object, scenes into a scene, which is why there are two tables
    // with different function types.
    const std::pair<std::string_view, void (*)(Object&)> templates[] = {
        {A::LobbyTeaser, &BuildLobbyTeaser}, {A::FeatureTeaser, &BuildFeatureTeaser},
        {A::BarTeaser, &BuildBarTeaser},     {A::TabTeaser, &BuildTabTeaser},
        {A::GameTeaser, &BuildGameTeaser},
    };
    for (const auto& [address, build] : templates) {
        // The event's addresses lack the theme, so Address adds it here; the same happens for the
        // scenes.
        BuiltInContent::RegisterTemplate(Address(address), skinLabels, build);
    }
    // The two pass scenes share BuildPlus; their lambdas capture nothing, so they convert to plain
    // function pointers and only fix the flag.
    const std::pair<std::string_view, void (*)(platform::engine::Scene&)> scenes[] = {
        {A::CollectRewardScene, &BuildCollect},
        {A::UnlockRewardScene, &BuildUnlock},
        {A::UnlockAllScene, &BuildUnlockAll},
        {A::HelpScene, &BuildHelp},
        {A::PlusScene, [](platform::engine::Scene& scene) { BuildPlus(scene, false); }},
        {A::SinglePlusScene, [](platform::engine::Scene& scene) { BuildPlus(scene, true); }},
    };
    for (const auto& [address, build] : scenes) {
        BuiltInContent::RegisterScene(Address(address), skinLabels, build);
    }
}

}  // namespace features::calendars::PlusCalendar
