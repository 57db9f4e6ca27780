/*
 * Registers builders for the spin cup's templates and its help scene, one set for each theme
 * folder. RegisterFolder picks the folder's colours and gives BuiltInContent lambdas that hold a
 * copy of them and build under the root or scene they are called with. BuildGameTeaser does the
 * most: it makes the switch views, wires their labels and buttons and sets the Refs through which
 * the teaser reaches them. The ranking's slots and rows are templates inside that template, which
 * GameView instantiates later.
 */
#include "features/competitions/spincup/SpinCupContent.h"

#include <functional>
#include <string>
#include <string_view>

#include "content/SceneSkeleton.h"
#include "features/competitions/shared/CompetitionContentKit.h"
#include "features/competitions/spincup/BoosterPrefab.h"
#include "features/competitions/spincup/CountDownView.h"
#include "features/competitions/spincup/FeatureTeaser.h"
#include "features/competitions/spincup/GameTeaser.h"
#include "features/competitions/spincup/GameView.h"
#include "features/competitions/spincup/HelpScene.h"
#include "features/competitions/spincup/MatchingView.h"
#include "features/competitions/spincup/PendingView.h"
#include "features/competitions/spincup/SpinCupEvent.h"
#include "features/competitions/spincup/TabTeaser.h"
#include "features/competitions/spincup/UserEntry.h"
#include "features/progression/boosterinventory/BoosterIcon.h"
#include "features/progression/boosterinventory/BoosterItemV2.h"
#include "features/progression/boosterinventory/SpinCountDisplay.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"

namespace features::competitions::SpinCup {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::ui::EnsureRect;
namespace ContentKit = Competition2Shared::ContentKit;
namespace Boosters = progression::BoosterInventoryV2;
using ContentKit::AddLocalized;
using ContentKit::TeaserSize;

constexpr double ViewHeight = 560;
// The slot height the template sets, kept by the first three; GameView cuts the later slots to its
// SlotHeight of 50.
constexpr double RowHeight = 70;

// The colours of a theme folder.
struct Look {
    Color tile;
    // Behind both the game teaser and the help popup.
    Color panel;
    Color view;
    // For other players from place 4 down; their first three places use the gold, silver and
    // bronze of AddGameView.
    Color row;
    // For the user's row at every place.
    Color userRow;
};

Look LookOf(std::string_view folder) {
    // A folder other than the extreme one gets the second set of colours. The values fill Look by
    // position, so their order must follow its fields.
    if (folder == Event::ExtremeFolder) {
        return {{0.45, 0.05, 0.1, 1},
                {0.1, 0.02, 0.04, 0.97},
                {0.16, 0.04, 0.06, 0.96},
                {0.25, 0.08, 0.1, 1},
                {0.55, 0.15, 0.1, 1}};
    }
    return {{0.1, 0.3, 0.6, 1},
            {0.03, 0.06, 0.15, 0.97},
            {0.05, 0.1, 0.22, 0.96},
            {0.12, 0.18, 0.32, 1},
            {0.2, 0.45, 0.3, 1}};
}

// T is deduced from both target and operation, so the method must be declared in the target's own
// class; an inherited one yields a different T and does not compile. A null slug leaves the button
// without a label, as for the info button.
template <class T>
Object& AddButton(Object& parent, const char* name, double x, double y, double width, double height,
                  T& target, void (T::*operation)(), const char* slug) {
    Object& object = content::AddBox(parent, name, x, y, width, height, {0.3, 0.35, 0.7, 1});
    if (slug) {
        AddLocalized(object, "Label", 0, width - 10, slug, 22);
    }
    // The click handler is kept by the button, so it reaches the target through a Ref and does
    // nothing once the target is gone.
    const Ref<T> self(target);
    object.AddComponent<ui::DefaultButton>().Clicked.Subscribe([self, operation] {
        if (auto* live = self.Get()) {
            (live->*operation)();
        }
    });
    return object;
}

// --- Teasers

template <class View>
void BuildTile(Object& root, const char* name, const char* slug, Color color,
               double width = TeaserSize * 2) {
    // The tab passes TeaserSize as its width; the other three tiles take the default of twice
    // that.
    ContentKit::BuildTile<View>(root, name, slug, color, -35, width);
}

// --- The ranking

void BuildRow(Object& root, Color color, bool user) {
    // 70 less 6 makes the row 64 high, and its sides lie 30 inside the panel's.
    EnsureRect(root).SetSizeDelta({PanelWidth - 60, RowHeight - 6});
    root.AddComponent<platform::ui::Image>().SetColor(color);
    auto& entry = root.AddComponent<UserEntry>();
    entry.placeLabel = &content::AddLabel(root, "Place", 0, 40, 26);
    // AddLabel is given no x, so the label is moved afterwards. Centred 60 from the panel's left
    // edge and 40 wide, it spans 40 to 80; the avatar, centred at 110 and 44 wide, begins at 88.
    EnsureRect(entry.placeLabel->GetObject()).SetAnchoredPosition({-PanelWidth / 2 + 60, 0});
    auto& avatar = content::AddRect(root, "Avatar", -PanelWidth / 2 + 110, 0, 44, 44)
                       .AddComponent<ui::Avatar>();
    avatar.userAvatar = user;
    entry.avatar = &avatar;
    entry.userNameLabel = &content::AddLabel(root, "Name", 12, 160, 20);
    entry.scoreLabel = &content::AddLabel(root, "Score", -14, 160, 18);
    entry.rewardAmountLabel = &content::AddLabel(root, "Trophies", 0, 110, 20);
    EnsureRect(entry.rewardAmountLabel->GetObject()).SetAnchoredPosition({PanelWidth / 2 - 90, 0});
}

EntryTemplate RowTemplate(const char* name, Color color, bool user) {
    // The builder runs long after AddGameView has returned, once for each row made, so it copies
    // the colour and the flag.
    return {name, [color, user](Object& root) { BuildRow(root, color, user); }};
}

platform::ui::ScrollRect& AddScroll(Object& parent) {
    Object& view = content::AddRect(parent, "Scroll", 0, -20, PanelWidth - 40, ViewHeight - 160);
    auto& scroll = view.AddComponent<platform::ui::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetVertical(true);
    Object& viewport = Object::Create("Viewport", &view);
    EnsureRect(viewport).StretchToParent();
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& list = Object::Create("Content", &viewport);
    auto& rect = EnsureRect(list);
    // With the pivot and both anchors at the top edge, a longer list grows downwards and place 1
    // stays at the top.
    rect.SetPivot({0.5, 1});
    rect.SetPlacement({0, 1}, {1, 1}, {0, 0}, {0, 0});
    auto& layout = list.AddComponent<platform::ui::VerticalLayoutGroup>();
    // Height control and forced expansion are off so that the slots keep the heights given by
    // listHolder and CreateList instead of being resized by the layout.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    // The content's height follows its slots. Six players need 3 x 70 + 3 x 50 = 360, which fits
    // the scroll area's 560 - 160 = 400; seven need 410, before any spacing, and the list has to
    // scroll.
    list.AddComponent<platform::ui::ContentSizeFitter>().SetVerticalFit(
        platform::ui::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return scroll;
}

void AddGameView(Object& views, GameTeaser& teaser, const Look& look) {
    auto& game = ContentKit::AddView<GameView>(views, "GameView", "spincup.ranking",
                                               {PanelWidth, ViewHeight, look.view});
    // Measured from the centre, 560 / 2 - 80 = 200 puts the heading 80 below the view's top edge;
    // the time follows at 175.
    AddLocalized(game.GetObject(), "EndsIn", ViewHeight / 2 - 80, 200, "spincup.ends_in", 20);
    game.countDown =
        &content::AddLabel(game.GetObject(), "CountDown", ViewHeight / 2 - 105, 200, 22);
    game.scrollRect = &AddScroll(game.GetObject());
    game.listHolder = [](Object& slot) {
        EnsureRect(slot).SetSizeDelta({PanelWidth - 40, RowHeight});
    };
    const Color gold{0.6, 0.5, 0.15, 1};
    const Color silver{0.45, 0.45, 0.5, 1};
    const Color bronze{0.5, 0.3, 0.15, 1};
    // The names must differ from look to look: AlignPositions compares them to decide between
    // moving and replacing a row. If "First" and "Second" shared a name, a player falling from
    // place 1 to 2 would keep the gold row.
    game.entryPlayerFirst = RowTemplate("PlayerFirst", look.userRow, true);
    game.entryPlayerSecond = RowTemplate("PlayerSecond", look.userRow, true);
    game.entryPlayerThird = RowTemplate("PlayerThird", look.userRow, true);
    game.entryPlayerLow = RowTemplate("PlayerLow", look.userRow, true);
    game.entryFirst = RowTemplate("First", gold, false);
    game.entrySecond = RowTemplate("Second", silver, false);
    game.entryThird = RowTemplate("Third", bronze, false);
    game.entryLow = RowTemplate("Low", look.row, false);
    teaser.gameView = &game;
}

void AddBoosterTile(Object& column) {
    Object& tile = content::AddRect(column, "BoosterTile", 0, -360, 220, 100);
    // Woken once its item view is set.
    tile.SetActive(false);
    auto& prefab = tile.AddComponent<BoosterPrefab>();
    Object& itemObject =
        content::AddBox(tile, "SpinCupBooster", 0, 0, 220, 100, {0.25, 0.2, 0.4, 1});
    // On a child of the tile, so that BoosterPrefab can hide the item without disabling itself.
    auto& item = itemObject.AddComponent<Boosters::BoosterItemV2>();
    item.dynamicBackground = false;
    item.boosterBtn = &itemObject.AddComponent<ui::DefaultButton>();
    Object& icon = content::AddRect(itemObject, "Icon", -60, 0, 80, 80);
    item.boosterIcon = &icon.AddComponent<Boosters::BoosterIcon>();
    item.boosterIcon->icon = &icon.AddComponent<foundation::SkinableImage>();
    Object& spins = content::AddRect(itemObject, "SpinCount", 40, 0, 130, 40);
    item.spinCountDisplay = &spins.AddComponent<Boosters::SpinCountDisplay>();
    item.spinCountDisplay->spinsAmountTxt =
        &AddLocalized(spins, "Amount", 0, 130, "boosterinventoryv2.spins_left", 18);
    prefab.boosterItemView = &item;
    // Activation runs the prefab's Awake and OnEnable. With the Ref still unset, OnEnable would
    // return before subscribing, and the tile would miss taps and inventory changes until enabled
    // again.
    tile.SetActive(true);
}

void BuildGameTeaser(Object& root, const Look& look) {
    auto [teaser, column] = ContentKit::BuildGameTeaserFrame<GameTeaser>(
        root, {PanelWidth, look.panel, "spincup.title", PanelWidth - 140});
    AddButton(column, "SpinCupInfoButton", PanelWidth / 2 - 40, 330, 56, 56, teaser,
              &GameTeaser::OnTapInfo, nullptr);
    Object& views = content::AddRect(column, "Views", 0, 0, PanelWidth, 800);
    auto& manager = views.AddComponent<ui::SwitchViewManager>();
    const ContentKit::ViewLook viewLook{PanelWidth, ViewHeight, look.view};

    auto& connecting = ContentKit::AddView<ui::SwitchViewController>(
        views, "ConnectingView", "spincup.connecting", viewLook);
    // Stands there until a service status switches to another view. The teaser gets no Ref to it,
    // so its handlers never bring it back.
    manager.SetInitialActiveView(&connecting);

    // GameTeaser skips an unset view without a warning, so a forgotten assignment in this function
    // shows only as a status that changes nothing on screen.
    teaser.qualifyView = &ContentKit::AddView<ui::SwitchViewController>(
        views, "QualifyView", "spincup.qualify", viewLook);

    auto& matching =
        ContentKit::AddView<MatchingView>(views, "MatchingView", "spincup.matching", viewLook);
    matching.amountLabel = &content::AddLabel(matching.GetObject(), "Trophies", 0, 300, 30);
    AddButton(matching.GetObject(), "SpinCupShopButton", 0, -120, 240, 56, matching,
              &MatchingView::OnTapShop, "spincup.shop");
    teaser.matchingView = &matching;

    auto& countdown =
        ContentKit::AddView<CountDownView>(views, "CountDownView", "spincup.starts_in", viewLook);
    countdown.timeLabel = &content::AddLabel(countdown.GetObject(), "Time", 60, 300, 48);
    countdown.amountLabel = &content::AddLabel(countdown.GetObject(), "Trophies", -30, 300, 26);
    AddButton(countdown.GetObject(), "SpinCupShopButton", 0, -120, 240, 56, countdown,
              &CountDownView::OnTapShop, "spincup.shop");
    teaser.countDownView = &countdown;

    AddGameView(views, teaser, look);

    auto& pending =
        ContentKit::AddView<PendingView>(views, "PendingView", "spincup.pending", viewLook);
    AddLocalized(pending.GetObject(), "YourPlace", 110, 300, "spincup.your_place", 24);
    pending.placeLabel = &content::AddLabel(pending.GetObject(), "Place", 60, 200, 48);
    pending.amountLabel = &content::AddLabel(pending.GetObject(), "Trophies", -10, 300, 30);
    AddButton(pending.GetObject(), "SpinCupCollectButton", 0, -120, 240, 60, pending,
              &PendingView::OnTapCollect, "spincup.collect");
    teaser.pendingView = &pending;

    // Placed in the column and not under "Views", so the tile is no part of the switch group and
    // stays whichever view is active.
    AddBoosterTile(column);
}

void BuildHelp(platform::engine::Scene& scene, const Look& look) {
    ContentKit::BuildInfoPopup<HelpScene>(scene,
                                          {.name = "Help",
                                           .size = {640, 600},
                                           .color = look.panel,
                                           .titleSlug = "spincup.help_title",
                                           .titleY = 260,
                                           .lines = {{"Score", 120, "spincup.help_score"},
                                                     {"Trophies", 0, "spincup.help_trophies"},
                                                     {"Booster", -120, "spincup.help_booster"}}});
}

void RegisterFolder(const std::string& folder, const std::vector<std::string>& skinLabels) {
    using platform::content::BuiltInContent;
    // Each builder below captures this by value, because builders are stored and run after this
    // function has returned; a reference would dangle.
    const Look look = LookOf(folder);
    // Capturing by reference works here because templateOf itself is called only within this
    // function; what gets stored is the builder moved into the registry.
    const auto templateOf = [&](std::string_view path, std::function<void(Object&)> builder) {
        BuiltInContent::RegisterTemplate(content::RegistryAddress(folder + std::string(path)),
                                         skinLabels, std::move(builder));
    };
    templateOf(Event::FeatureTeaserPath, [look](Object& root) {
        BuildTile<FeatureTeaser>(root, "SpinCupFeatureTeaser", "spincup.teaser", look.tile);
    });
    templateOf(Event::BarTeaserPath, [look](Object& root) {
        BuildTile<ui::DefaultTeaser>(root, "SpinCupBarTeaser", "spincup.teaser", look.tile);
    });
    templateOf(Event::TabTeaserPath, [look](Object& root) {
        BuildTile<TabTeaser>(root, "SpinCupTab", "spincup.tab", look.tile, TeaserSize);
    });
    templateOf(Event::BigTeaserPath, [look](Object& root) {
        BuildTile<ui::DefaultTeaser>(root, "SpinCupBigTeaser", "spincup.teaser", look.tile);
    });
    templateOf(Event::GameTeaserPath, [look](Object& root) { BuildGameTeaser(root, look); });
    BuiltInContent::RegisterScene(
        content::RegistryAddress(folder + std::string(Event::HelpPath)), skinLabels,
        [look](platform::engine::Scene& scene) { BuildHelp(scene, look); });
}

}  // namespace

// Both folders get the same paths, builders and skin labels; only the address prefix and the
// colours differ.
void RegisterSpinCupContent(std::vector<std::string> skinLabels) {
    RegisterFolder(std::string(Event::DefaultFolder), skinLabels);
    RegisterFolder(std::string(Event::ExtremeFolder), skinLabels);
}

}  // namespace features::competitions::SpinCup
