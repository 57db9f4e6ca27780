/*
 * Builds the feature's teasers and popups in code and registers a builder for each under an
 * address from Event. A teaser builder fills the root object it is given, a scene builder the
 * scene; both add the view component and set the references that the view works with. The game
 * teaser also hands three row builders to Listing, which calls them whenever it rebuilds its rows.
 * Small helpers for labels, reward items, rows and badges are shared between the builders.
 */
#include "features/leagues/myrudevavleague/MyRudevavLeagueContent.h"

#include <functional>
#include <string>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/leagues/myrudevavleague/FeatureTeaser.h"
#include "features/leagues/myrudevavleague/GameTeaser.h"
#include "features/leagues/myrudevavleague/GoalEntry.h"
#include "features/leagues/myrudevavleague/InfoScene.h"
#include "features/leagues/myrudevavleague/ListUserEntry.h"
#include "features/leagues/myrudevavleague/Listing.h"
#include "features/leagues/myrudevavleague/MyRudevavLeagueEvent.h"
#include "features/leagues/myrudevavleague/RoundWinScene.h"
#include "features/leagues/myrudevavleague/TabTeaser.h"
#include "features/leagues/myrudevavleague/TransitionAnimation.h"
#include "features/leagues/myrudevavleague/WinScene.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/ProgressFiller.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::leagues::MyRudevavLeague {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Serves both as the panel's width and as the left edge of the page area, so that the game starts
// where the panel ends.
constexpr double PanelWidth = 480;
constexpr double RowHeight = 70;
// InfoScene drops the place ranges beyond this number.
constexpr int RewardBlocks = 5;

// Some views write to the Text itself, while AddLabel returns the SkinableText on the same object.
platform::ui::Text* TextOf(foundation::SkinableText& label) {
    return label.GetObject().GetComponent<platform::ui::Text>();
}

// AddLabel takes no x, so the position is set again afterwards, with y repeated because the call
// sets both coordinates.
platform::ui::Text* Place(Object& parent, const char* name, double x, double y, double width,
                          double fontSize) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return TextOf(label);
}

// Adds a translation to a plain label. The slug names the text; replacements inside it, such as
// the place range in the info popup, are set later by the view.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                const char* slug, double fontSize = 26) {
    auto& text = content::AddLabel(parent, name, y, width, fontSize)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

ui::RewardItem& AddRewardItem(Object& parent, double y) {
    Object& object = content::AddRect(parent, "Reward", 0, y, 300, 100);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(object, "Amount", 15, 290, 30);
    item.itemName = &content::AddLabel(object, "Name", -25, 290, 20);
    return item;
}

// Shared by user and player rows, so both carry the ListUserEntry that Listing looks for and
// differ only in colour. Counted from the middle of the 440 wide row, the rank takes -210 to -150,
// the avatar -145 to -95, the name -80 to 100 and the score 110 to 210, so widening one column
// means moving its neighbours.
void FillUserRow(Object& root, const platform::engine::Color& color) {
    EnsureRect(root).SetSizeDelta({PanelWidth - 40, RowHeight});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    auto& row = root.AddComponent<ListUserEntry>();
    row.rankLabel = Place(root, "Rank", -180, 0, 60, 24);
    Object& picture = content::AddRect(root, "Avatar", -120, 0, 50, 50);
    auto& avatar = picture.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    avatar.remoteImg = &Object::Create("Picture", &picture).AddComponent<ui::RemoteImage>();
    EnsureRect(avatar.remoteImg->GetObject()).StretchToParent();
    row.avatar = &avatar;
    row.nameLabel = Place(root, "Name", 10, 0, 180, 22);
    row.scoreLabel = Place(root, "Score", 160, 0, 100, 22);
}

void BuildUserRow(Object& root) {
    FillUserRow(root, {0.15, 0.15, 0.3, 1});
}

void BuildPlayerRow(Object& root) {
    FillUserRow(root, {0.55, 0.4, 0.1, 1});
}

// Listing asks the row's root for its GoalEntry, so the component must be added there and not on a
// child.
void BuildGoalRow(Object& root) {
    EnsureRect(root).SetSizeDelta({PanelWidth - 40, RowHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.1, 0.3, 0.2, 1});
    auto& row = root.AddComponent<GoalEntry>();
    Object& bar = content::AddRect(root, "Progress", -40, -18, 300, 14);
    auto& filler = bar.AddComponent<ui::ProgressFiller>();
    filler.filler = &content::AddBox(bar, "Filler", 0, 0, 300, 14, {0.9, 0.75, 0.2, 1});
    row.progress = &filler;
    row.barAmountLabel = Place(root, "BarAmount", -40, 12, 300, 20);
    row.rewardAmountLabel = Place(root, "RewardAmount", 160, 0, 120, 22);
}

void BuildGameTeaser(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& panel = root.AddComponent<GameTeaser>();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    pageRect.SetOffsetMin({PanelWidth, 0});
    panel.webViewViewport = &page;

    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    content::AddPanel(column, "Background", {0.08, 0.1, 0.25, 0.97});
    // The title is 340 wide and so ends at 170, just before the info button, which spans 172 to
    // 228.
    AddLocalized(column, "Title", 360, PanelWidth - 140, "myrudevavleague.title", 30);
    panel.clockLabel = Place(column, "Clock", 0, 310, PanelWidth - 40, 28);
    // The click handler holds a Ref and not a bare pointer, so a tap after the panel has gone does
    // nothing.
    const platform::engine::Ref<GameTeaser> self(panel);
    Object& info = content::AddBox(column, "MyRudevavLeagueInfoButton", PanelWidth / 2 - 40, 360,
                                   56, 56, {0.3, 0.3, 0.6, 1});
    info.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self] {
        if (auto* view = self.Get()) {
            view->OnTapInfoButton();
        }
    });

    Object& list = content::AddRect(column, "Listing", 0, 20, PanelWidth - 40, 520);
    auto& listing = list.AddComponent<Listing>();
    listing.userTemplate = &BuildUserRow;
    listing.goalTemplate = &BuildGoalRow;
    listing.playerTemplate = &BuildPlayerRow;
    // Has the same place and size as the listing, because SendOffPlayerRow moves the player's old
    // row under this object while it animates away.
    Object& sweep = content::AddRect(column, "Transition", 0, 20, PanelWidth - 40, 520);
    Object& up = content::AddBox(sweep, "Up", 0, 0, PanelWidth - 40, 400, {1, 1, 1, 0.15});
    auto& transition = sweep.AddComponent<TransitionAnimation>();
    transition.up = &up.AddComponent<platform::ui::CanvasGroup>();
    sweep.SetActive(false);
    listing.transition = &transition;
    // Sits directly below the listing, whose lower edge at 20 - 260 = -240 is also the upper edge
    // of this box. It starts hidden, and UpdateLeaderBoard decides on each update whether it
    // shows.
    Object& blur =
        content::AddBox(column, "BottomBlur", 0, -260, PanelWidth - 40, 40, {0.05, 0.05, 0.1, 0.8});
    blur.SetActive(false);
    listing.bottomBlur = &blur;
    panel.listing = &listing;
}

// A face whose named box takes the touch for the view's button above it.
void BuildTeaserFace(Object& root, double width, double height, const char* name) {
    EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.2, 0.55, 1});
    root.AddComponent<ui::DefaultButton>();
    Object& body = content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    auto& title = AddLocalized(body, "Title", 0, width - 10, "myrudevavleague.title", 20);
    // Two lines: the narrow tab wraps the name.
    EnsureRect(title.GetObject()).SetSizeDelta({width - 10, 20 * 1.2 * 2});
}

// Takes the base type, so that both the tab and the feature teaser can pass their own view. The
// badge starts hidden, and the view gets the reference to it.
ui::DefaultProgressTeaser& AddBadge(Object& root, ui::DefaultProgressTeaser& view, double x,
                                    double y) {
    Object& badge = content::AddBox(root, "Badge", x, y, 26, 26, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
    return view;
}

void BuildBarTeaser(Object& root) {
    BuildTeaserFace(root, 160, 100, "MyRudevavLeagueBarTeaser");
    root.AddComponent<ui::DefaultTeaser>();
}

void BuildTabTeaser(Object& root) {
    BuildTeaserFace(root, 120, 120, "MyRudevavLeagueTab");
    // The face reaches 60 from its middle, so the badge, from 37 to 63, sticks out by 3 at the
    // corner.
    AddBadge(root, root.AddComponent<TabTeaser>(), 50, 50);
}

// Builds its own face, since BuildTeaserFace does not return the named box, which has to become
// unlockedContent here. The title is inside that box but the badge is on the root, so hiding the
// box would not hide the badge.
void BuildFeatureTeaser(Object& root) {
    EnsureRect(root).SetSizeDelta({220, 160});
    root.AddComponent<platform::ui::Image>().SetColor({0.35, 0.2, 0.55, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<FeatureTeaser>();
    // Takes the touch for the view's button above it.
    Object& body =
        content::AddBox(root, "MyRudevavLeagueFeatureTeaser", 0, 0, 220, 160, {0, 0, 0, 0});
    view.unlockedContent = &body;
    AddLocalized(body, "Title", 0, 200, "myrudevavleague.title", 24);
    AddBadge(root, view, 95, 65);
}

// Places the title and the close button from the window's size: 900 by 700 gives a title at height
// 310, 780 wide, and a close button centred at 410, 310, beyond the title's end at 390.
content::PopupLook Look(platform::engine::Vector2 size, const char* titleSlug) {
    return {.size = size,
            .color = {0.12, 0.08, 0.3, 1},
            .title =
                content::PopupTitle{
                    .slug = titleSlug, .y = size.y / 2 - 40, .width = size.x - 120, .fontSize = 30},
            .close = content::PopupCloseButton{.position = {size.x / 2 - 40, size.y / 2 - 40}}};
}

void BuildInfo(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavLeagueInfo");
    auto& overlay = skeleton.root->AddComponent<InfoScene>();
    // The callback refers to local variables, so it has to run before this function returns.
    content::BuildPopup(
        *skeleton.canvas, Look({900, 700}, "myrudevavleague.info_title"), [&](Object& window) {
            AddLocalized(window, "InfoText", 230, 820, "myrudevavleague.info_text", 22);
            for (int i = 0; i < RewardBlocks; ++i) {
                // The blocks step down by 90 from 140 to -220. The fifth ends at -260 in a window
                // that reaches down to -350, so a sixth would end exactly on the window's edge.
                Object& blockObject = content::AddBox(window, "RewardBlock" + std::to_string(i), 0,
                                                      140 - 90 * i, 820, 80, {0.2, 0.15, 0.4, 1});
                auto& block = blockObject.AddComponent<RewardBlock>();
                block.header =
                    &AddLocalized(blockObject, "Header", 0, 200, "myrudevavleague.place", 20);
                EnsureRect(block.header->GetObject()).SetAnchoredPosition({-300, 0});
                block.amountLabel = &content::AddLabel(blockObject, "Points", 0, 200, 24);
                EnsureRect(block.amountLabel->GetObject()).SetAnchoredPosition({-60, 0});
                Object& reward = content::AddRect(blockObject, "RewardItem", 220, 0, 300, 80);
                auto& item = reward.AddComponent<ui::RewardItem>();
                item.amount = &content::AddLabel(reward, "Amount", 0, 290, 24);
                block.rewardItem = &item;
                // Added from top to bottom, so that the sorted ranges, matched by index, read
                // downwards.
                overlay.rewardBlocks.emplace_back(block);
            }
            overlay.loadingSpinner =
                &content::AddBox(window, "LoadingSpinner", 0, 0, 80, 80, {1, 1, 1, 0.6});
        });
}

void BuildRoundWin(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavLeagueRoundWin");
    auto& popup = skeleton.root->AddComponent<RoundWinScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({700, 520}, "myrudevavleague.round_win_title"), [&](Object& window) {
            popup.placeIcon = &content::AddRect(window, "PlaceIcon", 0, 120, 100, 100)
                                   .AddComponent<foundation::SkinableImage>();
            popup.amountLabel = &content::AddLabel(window, "Points", 30, 400, 30);
            // Centred at -70 and 100 high, it takes -120 to -20 and so stays below the points
            // label at 30.
            popup.rewardItem = &AddRewardItem(window, -70);
        });
}

void BuildGoalWin(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "MyRudevavLeagueGoalWin");
    auto& popup = skeleton.root->AddComponent<WinScene>();
    content::BuildPopup(
        *skeleton.canvas, Look({700, 480}, "myrudevavleague.goal_win_title"), [&](Object& window) {
            popup.description =
                &AddLocalized(window, "Description", 60, 600, "myrudevavleague.goal_win_text");
            popup.rewardItem = &AddRewardItem(window, -60);
        });
}

}  // namespace

// The addresses come from the constants in Event, which opening uses too, as OnTapInfoButton does
// with InfoAddress; a changed constant therefore reaches both sides.
void RegisterMyRudevavLeagueContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::BarTeaserAddress), skinLabels,
                                     &BuildBarTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserAddress), skinLabels,
                                     &BuildTabTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserAddress), skinLabels,
                                     &BuildGameTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::FeatureTeaserAddress),
                                     skinLabels, &BuildFeatureTeaser);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoAddress), skinLabels,
                                  &BuildInfo);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::RoundWinAddress), skinLabels,
                                  &BuildRoundWin);
    // The labels may be moved only in the last registration. One added after it would get a
    // moved-from list, so it has to go before this one.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::GoalWinAddress),
                                  std::move(skinLabels), &BuildGoalWin);
}

}  // namespace features::leagues::MyRudevavLeague
