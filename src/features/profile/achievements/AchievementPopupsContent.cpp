/*
 * Builds the achievement popups in code and registers a builder for each scene address. A typical
 * builder makes the scene skeleton, adds the controller component to its root and lets BuildPopup
 * fill the window, where the new objects are stored in the controller's fields. Small helpers make
 * the shared pieces: icons, lists, rows, switches and reward objects. Rows and rewards are handed
 * over as builder functions, so that the controllers can create as many as they need.
 */
#include "features/profile/achievements/AchievementPopupsContent.h"

#include <array>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/profile/achievements/AchievementDetailRewardIconView.h"
#include "features/profile/achievements/AchievementIcon.h"
#include "features/profile/achievements/AchievementShopHelpPopupScene.h"
#include "features/profile/achievements/AchievementStageInfoIcon.h"
#include "features/profile/achievements/AchievementsFeature.h"
#include "features/profile/achievements/CollectAchievementScene.h"
#include "features/profile/achievements/FilterScene.h"
#include "features/profile/achievements/InfoPopupScene.h"
#include "features/profile/achievements/ScrollViewNestedDragging.h"
#include "features/profile/achievements/SortScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressBar.h"
#include "ui/RewardItem.h"
#include "ui/RewardSpawner.h"
#include "ui/SwapButton.h"
#include "ui/layout/ImageFX.h"

namespace features::profile::Achievements {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

constexpr Color Panel{0.12, 0.12, 0.22, 1};
// Shared by the stage rows, the reward rows and the filter and sort switches, so a change here
// recolours all of them.
constexpr Color Row{0.2, 0.2, 0.34, 1};
constexpr Color Green{0.2, 0.6, 0.3, 1};
constexpr Color Grey{0.35, 0.35, 0.4, 1};

// Puts the translation component on the label's own object. Callers keep the returned reference
// when a controller has to reach the text later, and drop it when the slug is fixed.
ui::LocalizedText& Localized(foundation::SkinableText& label, std::string slug) {
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Connects a button's click to a method of a component. The subscription is not kept anywhere, so
// it cannot be ended from here; a click after the owner is gone has to be harmless instead.
template <class Owner, class Method>
void Bind(ui::DefaultButton& button, Owner& owner, Method method) {
    // Captured as a Ref, which yields null once the owner is destroyed; a captured reference would
    // dangle.
    const Ref<Owner> target(owner);
    button.Clicked.Subscribe([target, method] {
        if (auto* o = target.Get()) {
            (o->*method)();
        }
    });
}

// Makes a badge with everything AchievementIcon refers to except stageEffect, which stays unset;
// PlayShineEffect skips a missing effect. The image and the shine sit on the icon's own object,
// while the lock and the stage count are children.
AchievementIcon& AddIcon(Object& parent, double x, double y) {
    Object& object = content::AddRect(parent, "Icon", x, y, 120, 120);
    auto& icon = object.AddComponent<AchievementIcon>();
    icon.achievementIcon = &object.AddComponent<foundation::SkinableImage>();
    auto& effect = object.AddComponent<ui::ImageFX>();
    effect.effect = ui::ImageFX::Effect::Shine;
    // Keeps the shine from starting by itself when the icon appears; it waits for PlayShineEffect.
    effect.tweenOnAwake = false;
    icon.iconEffect = &effect;
    Object& lock = content::AddRect(object, "Lock", 0, 0, 60, 60);
    icon.lockIcon = &lock.AddComponent<foundation::SkinableImage>();
    Object& group = content::AddBox(object, "StageGroup", 45, -45, 40, 40, {0.85, 0.15, 0.15, 1});
    icon.stageTextGroup = &group;
    icon.stageTxt = &content::AddLabel(group, "Stage", 0, 40, 22);
    return icon;
}

// A vertical list inside a scroll view; returns the list object.
Object& AddList(Object& parent, std::string name, double x, double y, double width, double height,
                platform::ui::ScrollRect** scrollOut) {
    // This object carries the scroll component and is also its viewport, while the child list is
    // the content that moves. Rows have to be added to the returned list: placed under this object
    // they would neither be stacked by the layout nor scroll.
    Object& root = content::AddRect(parent, std::move(name), x, y, width, height);
    auto& scroll = root.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    Object& list = content::AddRect(root, "List", 0, 0, width, height);
    auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    layout.SetSpacing(6);
    scroll.SetContent(&EnsureRect(list));
    scroll.SetViewport(&EnsureRect(root));
    // The out pointer is optional: the rewards list passes null, while the stages list needs its
    // scroll component afterwards.
    if (scrollOut) {
        *scrollOut = &scroll;
    }
    return list;
}

// Makes one row of the stages list and serves as the info popup's stageInfoIconPrefab. Its own
// position of 0, 0 does not matter there, since the list's vertical layout places it.
AchievementStageInfoIcon& BuildStageRow(Object& parent) {
    Object& root = content::AddBox(parent, "StageRow", 0, 0, 560, 60, Row);
    auto& row = root.AddComponent<AchievementStageInfoIcon>();
    row.stageNumberText = &content::AddLabel(root, "Number", 0, 60, 22);
    // AddLabel takes a height but no horizontal position, so labels away from the middle are moved
    // after they are made. The same step is used throughout the popups below.
    EnsureRect(row.stageNumberText->GetObject()).SetAnchoredPosition({-250, 0});
    row.stageTitleText = &Localized(content::AddLabel(root, "Title", 10, 300, 20), "");
    row.stageProgressText = &content::AddLabel(root, "Progress", -16, 300, 18);
    Object& fill = content::AddBox(root, "Fill", 200, 0, 120, 16, {0.95, 0.75, 0.15, 1});
    // AddBox already put an Image on the object, so it is looked up here and not added a second
    // time.
    row.fillImage = fill.GetComponent<platform::ui::Image>();
    Object& finish = content::AddRect(root, "Finished", 250, 0, 30, 30);
    row.finishImag = &finish.AddComponent<foundation::SkinableImage>();
    return row;
}

// Makes one row of the rewards list: a complete reward object on the left and a title to its
// right. AchievementDetailRewardIconView::SetReward fills both.
AchievementDetailRewardIconView& BuildRewardRow(Object& parent) {
    Object& root = content::AddBox(parent, "RewardRow", 0, 0, 560, 90, Row);
    auto& row = root.AddComponent<AchievementDetailRewardIconView>();
    Object& item = content::AddRect(root, "Reward", -180, 0, 140, 80);
    // Has to come before the lookup below, because this call adds the RewardItem that GetComponent
    // then finds.
    BuildRewardObject(item);
    row.rewardItem = item.GetComponent<ui::RewardItem>();
    row.rewardTitle = &Localized(content::AddLabel(root, "Title", 0, 300, 20), "");
    EnsureRect(row.rewardTitle->GetObject()).SetAnchoredPosition({90, 0});
    return row;
}

// The info popup has two vertical lists inside a window that scrolls itself. It gives BuildPopup
// no title, because the title here is a label that the controller holds in titleText.
void BuildInfoPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "InfoPopupScene");
    auto& popup = skeleton.root->AddComponent<InfoPopupScene>();
    // Positions count from the window's centre. A window of 1300 by 860 has its edges at 650 and
    // 430, so the close button at 610, 390 lies 40 inside both.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1300, 860},
         .color = Panel,
         .close = content::PopupCloseButton{.position = {610, 390}}},
        [&popup](Object& window) {
            auto& scroll = window.AddComponent<platform::ui::ScrollRect>();
            scroll.SetHorizontal(false);
            popup.mainScroll = &scroll;
            popup.titleText = &Localized(content::AddLabel(window, "Title", 380, 900, 34), "");
            popup.achievementIcon = &AddIcon(window, -480, 230);
            Object& barObject = content::AddRect(window, "ProgressBar", -480, 130, 240, 26);
            auto& bar = barObject.AddComponent<ui::ProgressBar>();
            bar.showPercent = false;
            bar.filler =
                &content::AddBox(barObject, "Filler", 0, 0, 240, 26, {0.95, 0.75, 0.15, 1});
            popup.progressBar = &bar;
            // Takes the same place as the progress bar, so the two would overlap if both were
            // visible.
            Object& unlocked = content::AddRect(window, "Unlocked", -480, 130, 240, 30);
            Localized(content::AddLabel(unlocked, "Text", 0, 240, 22),
                      "achievements.card_unlocked");
            popup.unlocked = &unlocked;
            auto& sub = content::AddLabel(window, "Players", 90, 300, 18);
            // Sets both coordinates at once, so the height of 90 given to AddLabel has to be
            // repeated here.
            EnsureRect(sub.GetObject()).SetAnchoredPosition({-480, 90});
            popup.progressBarSubText = &Localized(sub, "");
            auto& desc = content::AddLabel(window, "Description", 300, 800, 22);
            EnsureRect(desc.GetObject()).SetAnchoredPosition({150, 300});
            popup.descInfoText = &Localized(desc, "");
            popup.rewardList = &AddList(window, "Rewards", -330, -200, 580, 360, nullptr);
            // A function, not a finished object: each call makes a new row under the parent it is
            // given.
            popup.rewardIconViewPrefab = &BuildRewardRow;
            // Filled by AddList through its last argument, which is why it can be used without a
            // test below.
            platform::ui::ScrollRect* nested = nullptr;
            popup.stagesList = &AddList(window, "Stages", 300, -60, 580, 560, &nested);
            popup.scrollRectNested = nested;
            // The stages list and the window both scroll vertically, so the inner scroll object
            // gets a component that knows the outer one.
            auto& nesting = nested->GetObject().AddComponent<ScrollViewNestedDragging>();
            nesting.mParentScrollRect = &scroll;
            popup.stageInfoIconPrefab = &BuildStageRow;
        });
}

// The collect popup shows the rewards in a grid under the badge, with a confirm button that runs
// the controller's OnCollect.
void BuildCollectPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "CollectAchievementScene");
    auto& popup = skeleton.root->AddComponent<CollectAchievementScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 640},
         .color = Panel,
         .title = content::PopupTitle{.slug = "achievements.collect_title", .y = 270, .width = 700},
         .close = content::PopupCloseButton{.position = {410, 280}}},
        [&popup](Object& window) {
            popup.achievementIcon = &AddIcon(window, 0, 150);
            Object& rewards = content::AddRect(window, "Rewards", -10, -40, 780, 200);
            auto& grid = rewards.AddComponent<platform::ui::GridLayoutGroup>();
            // With gaps of 10, four cells take 4 * 180 + 3 * 10 = 750 of the 780 width, and a
            // fifth would need 940. Two rows need 230, more than the height of 200.
            grid.SetCellSize({180, 110});
            grid.SetSpacing({10, 10});
            auto& spawner = rewards.AddComponent<ui::RewardSpawner>();
            // The same builder that makes the reward of an info popup row, so a change to it shows
            // in both popups.
            spawner.rewardPrefab = {"CollectReward", &BuildRewardObject};
            popup.rewardSpawner = &spawner;
            Object& barObject =
                content::AddBox(window, "Scrollbar", 420, -40, 16, 200, {0.3, 0.3, 0.4, 1});
            popup.scrollbar = &barObject.AddComponent<platform::ui::Scrollbar>();
            auto& confirm = content::AddBoxButton<ui::DefaultButton>(window, "ConfirmButton", 0,
                                                                     -230, 300, 70, Green);
            Localized(content::AddLabel(confirm.GetObject(), "Text", 0, 280, 26),
                      "achievements.collect_confirm");
            Bind(confirm, popup, &CollectAchievementScene::OnCollect);
        });
}

// Makes a switch row for the filter and sort popups: a button with an off and an on mark and a
// title. The title label is always made and `title` only reports it, whereas the amount label
// exists only if `amount` is given.
ui::SwapButton& AddSwitch(Object& parent, std::string name, double y, const std::string& slug,
                          foundation::SkinableText** title, foundation::SkinableText** amount) {
    auto& button =
        content::AddBoxButton<ui::SwapButton>(parent, std::move(name), 0, y, 600, 70, Row);
    // Both marks lie on the same spot, and the SwapButton gets them as its two looks.
    Object& idle = content::AddBox(button.GetObject(), "Off", 250, 0, 40, 40, Grey);
    Object& on = content::AddBox(button.GetObject(), "On", 250, 0, 40, 40, Green);
    for (auto* look : {&idle, &on}) {
        // The marks must not take the pointer, or a click on one would hit the mark's image and
        // not the button beneath it.
        look->GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
    }
    button.defaultSwap = &idle;
    button.activeSwap = &on;
    auto& label = content::AddLabel(button.GetObject(), "Title", 0, 400, 24);
    EnsureRect(label.GetObject()).SetAnchoredPosition({-80, 0});
    Localized(label, slug);
    if (title) {
        *title = &label;
    }
    if (amount) {
        *amount = &content::AddLabel(button.GetObject(), "Amount", 0, 80, 24);
        EnsureRect((*amount)->GetObject()).SetAnchoredPosition({170, 0});
    }
    return button;
}

void BuildFilterPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "FilterScene");
    auto& popup = skeleton.root->AddComponent<FilterScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .color = Panel,
         .title = content::PopupTitle{.slug = "achievements.filter", .y = 220, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 230}}},
        [&popup](Object& window) {
            // The position in this table is also the index in popup.switches, so reordering the
            // entries changes which switch the controller finds at each index, not just the order
            // on screen.
            constexpr std::array<std::pair<const char*, const char*>, 4> Switches = {
                {{"NotStartedSwitch", "achievements.filter_notstarted"},
                 {"InProgressSwitch", "achievements.filter_inprogress"},
                 {"AvailableSwitch", "achievements.filter_available"},
                 {"UnlockedSwitch", "achievements.filter_unlocked"}}};
            for (std::size_t i = 0; i < Switches.size(); ++i) {
                foundation::SkinableText* title = nullptr;
                foundation::SkinableText* amount = nullptr;
                // The heights come out as 110, 20, -70 and -160. The index is cast to double
                // first: in unsigned arithmetic 110 - 180 would wrap to a huge number at the third
                // switch.
                auto& button =
                    AddSwitch(window, Switches[i].first, 110 - 90.0 * static_cast<double>(i),
                              Switches[i].second, &title, &amount);
                // The amount comes before the title here, the reverse of AddSwitch's parameters.
                // Both are the same pointer type, so a mix-up would compile.
                popup.switches[i] = {&button, amount, title};
            }
        });
}

// Uses the filter popup's window size and row heights, but each switch has a field of its own in
// the controller. No titles or amounts are asked for, so the rows have no amount label.
void BuildSortPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "SortScene");
    auto& popup = skeleton.root->AddComponent<SortScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .color = Panel,
         .title = content::PopupTitle{.slug = "achievements.sort", .y = 220, .width = 600},
         .close = content::PopupCloseButton{.position = {340, 230}}},
        [&popup](Object& window) {
            popup.defaultButton = &AddSwitch(window, "DefaultSort", 110,
                                             "achievements.sort_default", nullptr, nullptr);
            popup.alphabetButton = &AddSwitch(window, "AlphabetSort", 20,
                                              "achievements.sort_alphabet", nullptr, nullptr);
            popup.progressButton = &AddSwitch(window, "ProgressSort", -70,
                                              "achievements.sort_progress", nullptr, nullptr);
            popup.newButton =
                &AddSwitch(window, "NewSort", -160, "achievements.sort_new", nullptr, nullptr);
        });
}

// The help popups have no logic of their own beyond the shop help's greeting.
class HelpScene : public core::scenes::SceneController {
protected:
    // The scene's parameter is ignored, so the popup looks the same however it is opened.
    void Initialize(const core::scenes::SceneParameter&) override {}
};

void BuildHelpPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HelpScene");
    skeleton.root->AddComponent<HelpScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 560},
         .color = Panel,
         .title = content::PopupTitle{.slug = "achievements.help", .y = 220, .width = 700},
         .close = content::PopupCloseButton{.position = {410, 230}}},
        [](Object& window) {
            // The text is fixed by its slug and no controller field refers to it, so this lambda
            // captures nothing.
            Localized(content::AddLabel(window, "Text", 0, 800, 24), "achievements.help_text");
        });
}

void BuildShopHelpPopup(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton =
        content::MakeSceneSkeleton(scene, "AchievementShopHelpPopupScene");
    auto& popup = skeleton.root->AddComponent<AchievementShopHelpPopupScene>();
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {900, 560},
         .color = Panel,
         .close = content::PopupCloseButton{.position = {410, 230}}},
        [&popup](Object& window) {
            // Kept in the controller so that the title can be changed at run time; the text below
            // it stays fixed.
            popup.titleText = &Localized(content::AddLabel(window, "Title", 200, 800, 30),
                                         "achievements.shop_help_title");
            Localized(content::AddLabel(window, "Text", 0, 800, 24), "achievements.shop_help_text");
        });
}

}  // namespace

// Turns an existing object into a reward display by adding a RewardItem and the children it refers
// to. Call it once per object, since a second call would add another set. It stands outside the
// unnamed namespace, so other sources can use it too.
void BuildRewardObject(Object& root) {
    // Replaces the size the caller gave the object; 180 by 110 is also the cell size of the
    // collect popup's grid.
    EnsureRect(root).SetSizeDelta({180, 110});
    auto& item = root.AddComponent<ui::RewardItem>();
    Object& icon = content::AddRect(root, "Icon", 0, 20, 60, 60);
    item.icon = &icon.AddComponent<foundation::SkinableImage>();
    // Lies exactly over the icon, with the same place and size, as an empty holder for extension
    // content.
    item.extensionContent = &content::AddRect(root, "Extension", 0, 20, 60, 60);
    item.amount = &content::AddLabel(root, "Amount", -25, 170, 20);
    item.itemName = &content::AddLabel(root, "Name", -48, 170, 16);
}

void RegisterAchievementPopupsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // The count is part of the type, so a new popup needs both an entry and a higher number; more
    // entries than the number would not compile.
    const std::array<std::pair<std::string_view, void (*)(platform::engine::Scene&)>, 6> scenes = {
        {{Feature::InfoPopupScene, &BuildInfoPopup},
         {Feature::CollectScene, &BuildCollectPopup},
         {Feature::FilterScene, &BuildFilterPopup},
         {Feature::SortScene, &BuildSortPopup},
         {Feature::HelpScene, &BuildHelpPopup},
         {Feature::ShopHelpScene, &BuildShopHelpPopup}}};
    for (const auto& [address, builder] : scenes) {
        // The labels are passed on without a move, because every scene in the loop needs the full
        // list.
        BuiltInContent::RegisterScene(content::RegistryAddress(address), skinLabels, builder);
    }
}

}  // namespace features::profile::Achievements
