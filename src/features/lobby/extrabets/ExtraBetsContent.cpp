/*
 * Builds the object trees of the extra bets in code: the play scene's tab, the panel beside the
 * game page, the history and help layers, the history's reward rows and the badge on lobby tiles.
 * RegisterExtraBetsContent hands the builders over as function pointers, and each one fills the
 * root object or scene it is given. A builder adds the component that runs the tree, creates the
 * children, then stores their addresses in that component's fields, so a child left unassigned is
 * one the component cannot reach. Clicks in the panel travel back through a Ref to its GameTeaser.
 * The shared helpers keep labels, buttons, popup frames and scroll areas alike.
 */
#include "features/lobby/extrabets/ExtraBetsContent.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/data/ContentControlManager.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/ExtraBetsGameTeaser.h"
#include "features/lobby/extrabets/ExtraSwapButton.h"
#include "features/lobby/extrabets/HistoryScene.h"
#include "features/lobby/extrabets/InfoScene.h"
#include "features/lobby/extrabets/PageReward.h"
#include "features/lobby/extrabets/RewardRow.h"
#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/animation/SkeletonAnimation.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/teasers/DefaultTeaser.h"

namespace features::lobby::ExtraBets {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;

// BuildPanel uses this both as the width of the column and as the left edge of the page area. Keep
// the two on one constant, or the column and the game page overlap or leave a gap.
constexpr double PanelWidth = GameTeaserLoaderWidth;
constexpr double RowHeight = 110;
// The layers are measured from this: the popup window is 820 wide (60 more), a history row 720 (40
// less), and the prize columns sit a quarter of it, 190, to either side of the centre.
constexpr double PageWidth = 760;

// Puts a LocalizedText on the same object as the label, so the text comes from the slug and no
// caller sets it by hand.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, double width,
                                const char* slug, double fontSize = 26) {
    auto& label = content::AddLabel(parent, name, y, width, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// A button that runs the panel's operation while the panel lives.
template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, const char* name, double x, double y, double size,
                  const Ref<Teasers::GameTeaser>& panel, void (Teasers::GameTeaser::*operation)()) {
    // One size serves as width and height, so these buttons are square.
    Object& object = content::AddBox(parent, name, x, y, size, size, {0.3, 0.25, 0.6, 1});
    auto& button = object.AddComponent<Button>();
    // A null operation gives a button without a click handler.
    if (operation) {
        // The capture copies the Ref, so the handler does not depend on the caller's variable. The
        // panel is looked up anew at each click, and a click after it is gone does nothing.
        button.Clicked.Subscribe([panel, operation] {
            if (auto* live = panel.Get()) {
                (live->*operation)();
            }
        });
    }
    return button;
}

void BuildTab(Object& root) {
    EnsureRect(root).SetSizeDelta({TabTeaserWidth, TabTeaserHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.5, 0.3, 0.95});
    // The label is 10 narrower than the tab, which leaves 5 free at each side.
    AddLocalized(root, "Label", 0, TabTeaserWidth - 10, "extrabets.tab", 22);
    root.AddComponent<ui::DefaultTeaser>();
    root.AddComponent<ui::DefaultButton>();
}

// Adds the two possible outcomes of a round to the stage, the won reward and the miss text. They
// have the same size and the same place, so they cover each other when both are visible; neither
// is hidden here, and the panel gets a pointer to each.
void BuildReward(Teasers::GameTeaser& panel, Object& parent) {
    Object& object = Object::Create("Reward", &parent);
    EnsureRect(object).SetSizeDelta({PanelWidth - 60, 120});
    auto& item = object.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(object, "Amount", 20, PanelWidth - 80, 40);
    item.itemName = &content::AddLabel(object, "Name", -30, PanelWidth - 80, 24);
    panel.reward = &item;

    Object& missed = Object::Create("MissedReward", &parent);
    EnsureRect(missed).SetSizeDelta({PanelWidth - 60, 120});
    AddLocalized(missed, "Text", 0, PanelWidth - 80, "extrabets.missed", 34);
    panel.missedReward = &missed;
}

// Fills the panel's root, which spans its whole parent. The GameTeaser comes first because the
// buttons and the switch need a Ref to it, and its fields are filled as the children are made.
void BuildPanel(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& panel = root.AddComponent<Teasers::GameTeaser>();
    // The handlers below keep this Ref and not the plain reference, which would dangle in a
    // handler that outlives the panel.
    const Ref<Teasers::GameTeaser> self(panel);

    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = EnsureRect(page);
    pageRect.StretchToParent();
    // Moves only the left edge, to where the column ends; the other three edges stay on the
    // parent's. It has to follow StretchToParent, which sets the offsets itself.
    pageRect.SetOffsetMin({PanelWidth, 0});
    panel.webViewViewport = &page;

    Object& column = Object::Create("Panel", &root);
    auto& columnRect = EnsureRect(column);
    // With the pivot on the left edge and both anchors at x 0, the column grows to the right from
    // the screen's left side. The anchors span the full height, so the 0 in its size means no
    // difference from the parent's height.
    columnRect.SetPivot({0, 0.5});
    columnRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {PanelWidth, 0});
    panel.backgroundOff = &content::AddPanel(column, "BackgroundOff", {0.12, 0.1, 0.2, 0.97});
    panel.backgroundOn = &content::AddPanel(column, "BackgroundOn", {0.1, 0.35, 0.2, 0.97});

    // The title gives up 70 at each side for the two buttons: their centres lie 40 from the edge
    // and they are 56 wide, so they reach 68 inwards and 2 remain free.
    AddLocalized(column, "Title", 360, PanelWidth - 140, "extrabets.title", 34);
    AddButton(column, "HelpButton", -PanelWidth / 2 + 40, 360, 56, self,
              &Teasers::GameTeaser::OnHelpClicked);
    AddButton(column, "HistoryButton", PanelWidth / 2 - 40, 360, 56, self,
              &Teasers::GameTeaser::OnShowOverlayClicked);

    Object& stage = Object::Create("Stage", &column);
    auto& stageRect = EnsureRect(stage);
    stageRect.SetAnchoredPosition({0, 150});
    stageRect.SetSizeDelta({PanelWidth - 40, 260});
    Object& prize = Object::Create("Prize", &stage);
    EnsureRect(prize).SetSizeDelta({200, 200});
    auto& prizeImage = prize.AddComponent<foundation::SkinableImage>();
    prizeImage.SetColor({1, 0.8, 0.2, 1});
    panel.prize = &prizeImage;
    Object& spin = Object::Create("SpinAnimation", &stage);
    EnsureRect(spin).SetSizeDelta({220, 220});
    panel.spinAnimation = &spin.AddComponent<platform::device::SkeletonAnimation>();
    BuildReward(panel, stage);

    // The label starts 100 from each edge. The 72 wide buttons, centred 60 from the edge, end at
    // 96, so a wider label would run under them.
    auto& size = content::AddLabel(column, "BetSize", -40, PanelWidth - 200, 40);
    panel.betSizeTxt = &size;
    AddButton(column, "MinusButton", -PanelWidth / 2 + 60, -40, 72, self,
              &Teasers::GameTeaser::DecreaseBetSize);
    AddButton(column, "PlusButton", PanelWidth / 2 - 60, -40, 72, self,
              &Teasers::GameTeaser::IncreaseBetSize);

    // The switch holds two full faces, On and Off, each with its own text, and ExtraSwapButton
    // gets both.
    Object& swap = content::AddBox(column, "SwapButton", 0, -160, 220, 80, {0.2, 0.2, 0.2, 1});
    auto& swapButton = swap.AddComponent<ExtraSwapButton>();
    Object& on = content::AddPanel(swap, "On", {0.2, 0.7, 0.3, 1});
    AddLocalized(on, "Text", 0, 200, "extrabets.on");
    Object& off = content::AddPanel(swap, "Off", {0.45, 0.45, 0.45, 1});
    AddLocalized(off, "Text", 0, 200, "extrabets.off");
    swapButton.onBackground = &on;
    swapButton.offBackground = &off;
    // The switch reports each direction with an event of its own, so it is wired here and not
    // through AddButton. The same rule holds: look the panel up first, do nothing when it is gone.
    swapButton.onActivated.Subscribe([self] {
        if (auto* live = self.Get()) {
            live->OnExtraBetActivated();
        }
    });
    swapButton.onDeactivated.Subscribe([self] {
        if (auto* live = self.Get()) {
            live->OnExtraBetDeactivated();
        }
    });
    panel.swapButton = &swapButton;

    Object& noChips = Object::Create("NoChips", &column);
    auto& noChipsRect = EnsureRect(noChips);
    // The marker is 120 high and spans -230 to -350, which keeps it 30 below the switch, whose
    // lower edge is at -200.
    noChipsRect.SetAnchoredPosition({0, -290});
    noChipsRect.SetSizeDelta({PanelWidth - 40, 120});
    AddLocalized(noChips, "Text", 25, PanelWidth - 60, "extrabets.no_chips", 24);
    AddButton(noChips, "ShopButton", 0, -30, 56, self, &Teasers::GameTeaser::OpenShop);
    panel.noChips = &noChips;
}

// Builds one row of the history. Measured from the centre of the 720 wide row, the columns are the
// icon from -345 to -255, the game's name and developer from -250 to 10, the bet from 10 to 170
// and the reward from 180 to 360. Widening one column means moving its neighbours.
void BuildRewardRow(Object& root) {
    EnsureRect(root).SetSizeDelta({PageWidth - 40, RowHeight});
    root.AddComponent<platform::ui::Image>().SetColor({0.16, 0.14, 0.3, 1});
    auto& row = root.AddComponent<RewardRow>();
    Object& icon = Object::Create("GameIcon", &root);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({-PageWidth / 2 + 80, 0});
    iconRect.SetSizeDelta({90, 90});
    row.gameIcon = &icon.AddComponent<ui::RemoteImage>();
    // AddLabel takes no x, so the label is positioned a second time with both coordinates.
    auto place = [&root](const char* name, double x, double y, double width, double fontSize) {
        auto& label = content::AddLabel(root, name, y, width, fontSize);
        EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
        return &label;
    };
    row.gameName = place("GameName", -120, 20, 260, 28);
    row.gameDev = place("GameDev", -120, -22, 260, 20);
    row.betHeader = place("BetHeader", 90, 20, 160, 20);
    // The bet header is the one fixed text of the row, so it alone gets a slug; the other labels
    // are left for RewardRow to fill.
    row.betHeader->GetObject().AddComponent<ui::LocalizedText>().translationSlug =
        "extrabets.history_bet";
    row.betAmount = place("BetAmount", 90, -22, 160, 26);

    Object& reward = Object::Create("Reward", &root);
    auto& rewardRect = EnsureRect(reward);
    rewardRect.SetAnchoredPosition({PageWidth / 2 - 110, 0});
    rewardRect.SetSizeDelta({180, RowHeight});
    auto& item = reward.AddComponent<ui::RewardItem>();
    item.amount = &content::AddLabel(reward, "Amount", 15, 170, 28);
    item.itemName = &content::AddLabel(reward, "Name", -20, 170, 20);
    row.reward = &item;
}

// Both layers' frame; a layer without a title slug fills its header itself.
void BuildLayer(content::SceneSkeleton& skeleton, const char* titleSlug,
                const std::function<void(Object& window)>& fill) {
    // The window is 820 by 700, so its edges lie at 410 and 350 from the centre. The close button
    // at 380, 310 sits just inside the upper right corner.
    content::PopupLook look{.size = {PageWidth + 60, 700},
                            .color = {0.08, 0.06, 0.25, 1},
                            .close = content::PopupCloseButton{.position = {PageWidth / 2, 310}}};
    // Without a slug the look keeps no title, and the fill function has to add one.
    if (titleSlug) {
        look.title = content::PopupTitle{.slug = titleSlug, .y = 310, .width = PageWidth - 100};
    }
    content::BuildPopup(*skeleton.canvas, look, fill);
}

// Adds a scroll area that moves along one axis only and returns it with viewport and content
// already set. It spans 260 down to -320 in the window, which leaves the strip around 310 to the
// header.
platform::ui::ScrollRect& AddScroll(Object& window, bool horizontal) {
    Object& view = Object::Create("Scroll", &window);
    auto& viewRect = EnsureRect(view);
    viewRect.SetAnchoredPosition({0, -30});
    viewRect.SetSizeDelta({PageWidth, 580});
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(horizontal);
    scroll.SetVertical(!horizontal);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& content = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(content);
    // The pivot and anchors hold the content at the edge where reading starts, left or top, and
    // its size along the scroll axis starts at 0. As it grows it extends to the right or
    // downwards, so the first entry stays in place.
    if (horizontal) {
        contentRect.SetPivot({0, 0.5});
        contentRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
        content.AddComponent<platform::ui::HorizontalLayoutGroup>();
    } else {
        contentRect.SetPivot({0.5, 1});
        contentRect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
        content.AddComponent<platform::ui::VerticalLayoutGroup>().SetSpacing(8);
    }
    scroll.SetContent(&contentRect);
    return scroll;
}

// The layer gets the row builder itself as its prefab, so rows are made from BuildRewardRow and
// need no registered address.
void BuildHistoryLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "HistoryLayer");
    auto& layer = skeleton.root->AddComponent<HistoryScene>();
    BuildLayer(skeleton, "extrabets.history_header",
               [&layer](Object& window) { layer.scrollRect = &AddScroll(window, false); });
    layer.rewardRowPrefab = &BuildRewardRow;
}

// Appends a page to the scroll's content, which must already be set because it is dereferenced
// here. A page is as wide as the viewport, so one fills it at a time.
Object& AddPage(platform::ui::ScrollRect& scroll, const char* name, const char* slug) {
    Object& page = Object::Create(name, &scroll.Content()->GetObject());
    EnsureRect(page).SetSizeDelta({PageWidth, 560});
    AddLocalized(page, "Text", 180, PageWidth - 60, slug, 26);
    return page;
}

// Adds the amounts to the last help page in two columns, chips on the left and jokers on the
// right. Each label is 340 wide and centred 190 from the middle, so the columns run from -360 to
// -20 and from 20 to 360. The rows at 80, 20 and -40 match across both, with the jokers' minimum
// bet above them.
void BuildPrizesPage(Object& page) {
    auto& prizes = page.AddComponent<PageReward>();
    auto place = [&page](const char* name, double x, double y) {
        auto& label = content::AddLabel(page, name, y, PageWidth / 2 - 40, 26);
        EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
        return &label;
    };
    prizes.chips1 = place("Chips1", -PageWidth / 4, 80);
    prizes.chips2 = place("Chips2", -PageWidth / 4, 20);
    prizes.chips3 = place("Chips3", -PageWidth / 4, -40);
    prizes.jokerMinBet = place("JokerMinBet", PageWidth / 4, 120);
    prizes.joker1 = place("Joker1", PageWidth / 4, 80);
    prizes.joker2 = place("Joker2", PageWidth / 4, 20);
    prizes.joker3 = place("Joker3", PageWidth / 4, -40);
}

// Passes no title slug and places its own header label where BuildLayer would put a title, so that
// InfoScene holds the text and can change it. The pages stand from left to right in the order they
// are added here.
void BuildInfoLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "InfoLayer");
    auto& layer = skeleton.root->AddComponent<InfoScene>();
    BuildLayer(skeleton, nullptr, [&layer](Object& window) {
        auto& header = content::AddLabel(window, "Header", 310, PageWidth - 100, 34);
        layer.headerTxt = &header.GetObject().AddComponent<ui::LocalizedText>();
        auto& scroll = AddScroll(window, true);
        AddPage(scroll, "ExtraBet", "extrabets.info_extrabet");
        AddPage(scroll, "Slots", "extrabets.info_slots");
        AddPage(scroll, "WinBig", "extrabets.info_winbig");
        BuildPrizesPage(AddPage(scroll, "Prizes", "extrabets.info_prizes"));
        layer.pages = &scroll.GetObject().AddComponent<platform::ui::ScrollSnap>();
    });
}

// A badge in the tile's upper right corner: the game takes extra bets.
void BuildGameIconOverlay(Object& root) {
    EnsureRect(root).SetSizeDelta({64, 64});
    root.AddComponent<platform::ui::Image>().SetColor({0.15, 0.6, 0.85, 0.95});
    root.AddComponent<GameIcons::GameIconOverlay>().position = 2;
    content::AddLabel(root, "Text", 0, 60, 30).SetText("+");
}

// A game of category "extra-bet" in the running cluster "extra-bet".
bool IsExtraBet(const core::data::Data::Game& game) {
    const auto& categories = game.Categories();
    if (std::find(categories.begin(), categories.end(), "extra-bet") == categories.end()) {
        return false;
    }
    // Without a running DataManager the cluster cannot be asked, and the game counts as one
    // without extra bets.
    auto* data = core::data::DataManager::Running();
    return data && data->ContentControl().IsGameInCluster("extra-bet", game.Slug());
}

}  // namespace

// Each registration receives its own copy of the same labels, so the vector must not be moved into
// one of the earlier calls.
void RegisterExtraBetsContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserAddress), skinLabels,
                                     &BuildTab);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserAddress), skinLabels,
                                     &BuildPanel);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::HistoryLayerAddress), skinLabels,
                                  &BuildHistoryLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoLayerAddress), skinLabels,
                                  &BuildInfoLayer);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(GameIconOverlayAddress), skinLabels,
                                     &BuildGameIconOverlay);
    using GameIcons::IconShape;
    GameIcons::GameIconRegistry::RegisterOverlay(
        "extrabets", 40, std::string(GameIconOverlayAddress),
        [](const auto& game, IconShape shape) {
            // The shape is compared first, so tiles of other shapes skip the category search and
            // the cluster lookup.
            return shape == IconShape::Round && IsExtraBet(game);
        });
}

}  // namespace features::lobby::ExtraBets
