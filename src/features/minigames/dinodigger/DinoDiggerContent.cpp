/*
 * Builds the game's popups, teasers and side view as object trees in code, and registers the
 * builders under the paths named by Event. A builder creates the objects, adds the components and
 * fills their public references, which the controllers then work through. Clicks wired here go
 * through Call, which holds the receiver by Ref. RegisterDinoDiggerContent is the entry point; it
 * only hands the builder functions over and builds nothing itself.
 */
#include "features/minigames/dinodigger/DinoDiggerContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/SmallScenes.h"
#include "features/lobby/playteasers/PlayTeasersContent.h"
#include "features/minigames/dinodigger/AutoClose.h"
#include "features/minigames/dinodigger/CellSelector.h"
#include "features/minigames/dinodigger/DigProgression.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/FeatureTeaser.h"
#include "features/minigames/dinodigger/GameHeader.h"
#include "features/minigames/dinodigger/GameInactiveView.h"
#include "features/minigames/dinodigger/GameRewardView.h"
#include "features/minigames/dinodigger/GameTeaser.h"
#include "features/minigames/dinodigger/MapController.h"
#include "features/minigames/dinodigger/RewardItem.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "features/minigames/dinodigger/ShopItem.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "features/minigames/dinodigger/TabTeaser.h"
#include "features/minigames/dinodigger/Tile.h"
#include "features/minigames/dinodigger/TileFace.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Avatar.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SwitchViewController.h"
#include "ui/SwitchViewManager.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::minigames::DinoDigger {

namespace {

using platform::engine::Color;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Scene;

constexpr Color Window{0.32, 0.22, 0.12, 1};
constexpr Color Button{0.85, 0.6, 0.1, 1};
// As many slots as the backend's offers.
constexpr int ShopSlots = 3;
// The side view: one icon and one bar per spin-shovel slot, a tile's edge in the map.
constexpr int ShovelSlots = 3;
constexpr double TileSize = 56;
// Taken from the lobby's own constant, so a change of the loader's width carries over to the view
// and the parts sized from it.
constexpr double ViewWidth = features::lobby::GameTeaserLoaderWidth;
constexpr double ViewHeight = 640;

// Wraps a method without parameters as a click handler. The handler captures a Ref, not the
// reference it was given, so a click after the controller is gone finds null and does nothing.
template <class Controller, class Method>
auto Call(Controller& controller, Method method) {
    const Ref<Controller> to(controller);
    return [to, method] {
        if (auto* shown = to.Get()) {
            (shown->*method)();
        }
    };
}

// Puts a LocalizedText on the same object as the label made by AddLabel and gives it the slug. It
// returns the LocalizedText, so callers that want to move or resize the text go through
// GetObject().
ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Makes a button 60 high with a translated label as its child, 20 narrower than the button: a
// width of 200 gives a label of 180. The button is returned so that the caller can subscribe to
// Clicked.
ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             std::string slug) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 60, Button);
    auto& label = content::AddLabel(button.GetObject(), "Label", 0, width - 20, 24)
                      .GetObject()
                      .AddComponent<ui::LocalizedText>();
    label.translationSlug = std::move(slug);
    return button;
}

// Places the title and the close button relative to the window's centre. For 900 by 460 the title
// sits at y 190 with a width of 780, and the close button at (410, 190); the narrower title leaves
// room for the button beside it.
content::PopupLook Look(double width, double height, std::string titleSlug) {
    return {.size = {width, height},
            .color = Window,
            .title =
                content::PopupTitle{
                    .slug = std::move(titleSlug), .y = height / 2 - 40, .width = width - 120},
            .close = content::PopupCloseButton{.position = {width / 2 - 40, height / 2 - 40}}};
}

void BuildShopLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "DinoDiggerShop");
    auto& layer = skeleton.root->AddComponent<ShopLayer>();
    // The window function captures locals by reference, so it must run inside BuildPopup and not
    // be kept for later.
    content::BuildPopup(
        *skeleton.canvas, Look(900, 460, "dinodigger.shop_title"), [&](Object& window) {
            for (int i = 0; i < ShopSlots; ++i) {
                // Gives -280, 0 and 280, which leaves 30 between slots 250 wide. The 1 is the
                // middle index of three slots, so another ShopSlots value needs another offset
                // here to stay centred.
                const double x = (i - 1) * 280.0;
                Object& slot = content::AddBox(window, "ShopItem " + std::to_string(i), x, 0, 250,
                                               260, {0.2, 0.14, 0.08, 1});
                auto& item = slot.AddComponent<ShopItem>();
                item.itemName = content::AddLabel(slot, "ItemName", 80, 230, 24);
                item.itemPrice = content::AddLabel(slot, "ItemPrice", 20, 230, 30);
                auto& buy = AddButton(slot, "BuyButton", 0, -80, 200, "dinodigger.buy");
                buy.Clicked.Subscribe(Call(item, &ShopItem::OnTapBuy));
            }
        });
    // The items are created by the window function above, so they can be collected only after
    // BuildPopup has returned.
    layer.items.clear();
    for (auto* item : skeleton.root->GetComponentsInChildren<ShopItem>(true)) {
        layer.items.emplace_back(*item);
    }
}

void BuildRewardLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "DinoDiggerRewards");
    auto& layer = skeleton.root->AddComponent<RewardLayer>();
    content::BuildPopup(
        *skeleton.canvas, Look(860, 460, "dinodigger.rewards_title"), [&](Object& window) {
            // The layer keeps this holder as the parent for its reward cards.
            layer.rewardsHolder = content::AddRect(window, "Rewards", 0, 20, 780, 200);
            auto& collect = AddButton(window, "CollectButton", 0, -160, 260, "dinodigger.collect");
            collect.Clicked.Subscribe(Call(layer, &RewardLayer::OnTapCollect));
        });
    // Makes one reward card under the given parent. It captures nothing, so the layer can keep and
    // call it long after this builder has returned.
    layer.rewardItemTemplate = [](Object& parent) -> RewardItem& {
        // The place follows from the children already there, so it is worked out before the new
        // box is added: -270, -90, 90, 270. Four cards of 160 span 700 of the holder's 780. Any
        // other child in the parent would move the next card on by 180.
        const double x = -270.0 + 180.0 * static_cast<double>(parent.Children().size());
        Object& box = content::AddBox(parent, "RewardItem", x, 0, 160, 180, {0.2, 0.14, 0.08, 1});
        auto& item = box.AddComponent<RewardItem>();
        item.rewardAmount = content::AddLabel(box, "RewardAmount", -20, 150, 26);
        item.rewardName = content::AddLabel(box, "RewardName", -60, 150, 20);
        return item;
    };
}

void BuildInfoLayer(Scene& scene) {
    auto skeleton = content::MakeSceneSkeleton(scene, "DinoDiggerInfo");
    // The popup has only fixed text and its close button, so the default controller is enough.
    skeleton.root->AddComponent<core::scenes::DefaultSceneController>();
    content::BuildPopup(
        *skeleton.canvas, Look(800, 500, "dinodigger.info_title"), [&](Object& window) {
            auto& text = AddText(window, "InfoText", 0, 720, 22, "dinodigger.info_text");
            // AddText takes a width but no height; the text gets its height of 300 here.
            platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({720, 300});
        });
}

// The feature bar's and the lobby's face of the game; the bar's is the default teaser view.
template <class View>
void BuildTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.3, 0.12, 1});
    root.AddComponent<ui::DefaultButton>();
    // The View type must have a badge member that accepts an Object pointer, as it is set below.
    auto& view = root.AddComponent<View>();
    // The named face of the teaser, so a player (and a play file) finds it.
    content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(root, "Title", 0, width - 10, 20, "dinodigger.teaser_title");
    // The centre lies 12 in from the top and right edges, so the 24 wide badge ends flush with the
    // corner: at (98, 68) for a face of 220 by 160.
    Object& badge =
        content::AddBox(root, "Badge", width / 2 - 12, height / 2 - 12, 24, 24, {0.9, 0.1, 0.1, 1});
    // Starts hidden; the view gets the reference so that it can show the badge.
    badge.SetActive(false);
    view.badge = &badge;
}

// AddLabel takes no x, so the label is moved afterwards. SetAnchoredPosition replaces both
// coordinates, which is why y is passed again.
foundation::SkinableText& AddLabelAt(Object& parent, std::string name, double x, double y,
                                     double width, double size) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    platform::ui::EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return label;
}

ui::Jukebox& AddJukebox(Object& parent) {
    Object& sounds = Object::Create("Jukebox", &parent);
    // Makes one child object per sound, named after its track. The loop relies on SfxList running
    // without gaps from 0 to shovel_opponent as its last value; a sound added behind that one
    // would get no source.
    for (int i = 0; i <= static_cast<int>(SfxList::shovel_opponent); ++i) {
        const std::string track = SoundController::TrackName(static_cast<SfxList>(i));
        auto& source = Object::Create(track, &sounds).AddComponent<platform::device::AudioSource>();
        source.SetClip(std::make_shared<platform::device::AudioClip>(track, 1.0));
    }
    // The Jukebox goes on last, when all the sources are already its children.
    return sounds.AddComponent<ui::Jukebox>();
}

// A page of the switch-view manager: a rectangle over the views' area with its canvas group.
template <class Page>
Page& AddPage(Object& views, const char* name) {
    // At 520 high this matches the Views rectangle of BuildGameTeaser, so the pages lie on top of
    // one another.
    Object& page = content::AddRect(views, name, 0, 0, ViewWidth, ViewHeight - 120);
    page.AddComponent<platform::ui::CanvasGroup>();
    return page.AddComponent<Page>();
}

// Builds the strip with the shovel slots and the two counters, and hands it to the view only when
// its lists and labels are filled.
void BuildHeader(Object& root, GameTeaser& view) {
    Object& object =
        content::AddBox(root, "Header", 0, 250, ViewWidth - 20, 60, {0.2, 0.14, 0.08, 1});
    auto& header = object.AddComponent<GameHeader>();
    for (int i = 0; i < ShovelSlots; ++i) {
        // Slots stand at -120, -86 and -52, each with its bar 28 below the icon. Icon and bar are
        // appended in the same pass, so one index means the same slot in shovels and
        // shovelsProgress.
        const double x = -120.0 + 34.0 * i;
        header.shovels.emplace_back(content::AddBox(object, "Shovel " + std::to_string(i), x, 8, 26,
                                                    26, {0.8, 0.8, 0.85, 1}));
        Object& bar = content::AddBox(object, "ShovelProgress " + std::to_string(i), x, -20, 26, 6,
                                      {0.9, 0.75, 0.15, 1});
        header.shovelsProgress.emplace_back(bar.AddComponent<ShovelProgressBar>());
    }
    // AddText has no x either, so the caption is moved over its number; both share x 30 here and x
    // 115 for the detectors.
    platform::ui::EnsureRect(
        AddText(object, "ShovelsLabel", 14, 90, 16, "dinodigger.shovels").GetObject())
        .SetAnchoredPosition({30, 14});
    header.shovelsAmount = &AddLabelAt(object, "ShovelsAmount", 30, -12, 90, 24);
    platform::ui::EnsureRect(
        AddText(object, "DetectorsLabel", 14, 80, 16, "dinodigger.detectors").GetObject())
        .SetAnchoredPosition({115, 14});
    header.detectorsAmount = &AddLabelAt(object, "DetectorsAmount", 115, -12, 80, 24);
    view.gameHeader = &header;
}

void BuildInactiveView(Object& views, GameTeaser& view) {
    auto& page = AddPage<GameInactiveView>(views, "InactiveView");
    for (int i = 0; i < 2; ++i) {
        // Both panels lie at the same spot. Each has its own canvas group, so the page can set
        // their visibility separately.
        Object& panel = content::AddRect(page.GetObject(), "Info " + std::to_string(i), 0, 0,
                                         ViewWidth - 20, 300);
        page.infoList.emplace_back(panel.AddComponent<platform::ui::CanvasGroup>());
        // The slugs count from 1: panel 0 takes the one ending in _1, panel 1 the one ending in
        // _2.
        auto& text = AddText(panel, "Text", 0, ViewWidth - 40, 22,
                             "dinodigger.inactive_info_" + std::to_string(i + 1));
        platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({ViewWidth - 40, 260});
    }
    view.inactiveView = &page;
}

// Takes no GameTeaser, unlike the other page builders: the page holds one fixed text, and no
// reference to it is stored in the view.
void BuildPendingView(Object& views) {
    auto& page = AddPage<ui::SwitchViewController>(views, "PendingView");
    AddText(page.GetObject(), "WaitingText", 0, ViewWidth - 40, 24, "dinodigger.pending");
}

// Builds the playing page: the grid of tiles, the tile menu and the helpers that MapController
// refers to. The controller gets every reference here, before the view wakes.
void BuildMap(Object& views, GameTeaser& view) {
    auto& map = AddPage<MapController>(views, "PlayingView");
    Object& page = map.GetObject();
    Object& grid = content::AddRect(page, "Map", 0, 40, TileSize * MapController::Width,
                                    TileSize * MapController::Height);
    // Cells are made row by row, so map.tiles[k] is the cell in column k % Width and row k /
    // Width. Code that turns an index into a cell depends on this order.
    for (int k = 0; k < MapController::Width * MapController::Height; ++k) {
        const int column = k % MapController::Width;
        const int row = k / MapController::Width;
        // Centres the grid on 0. With a Width of 5, say, columns 0, 2 and 4 would lie at -112, 0
        // and 112. Rows run the other way, because y grows upwards: row 0 is the top one.
        const double x = (column - (MapController::Width - 1) / 2.0) * TileSize;
        const double y = ((MapController::Height - 1) / 2.0 - row) * TileSize;
        // Four less than the cell's edge, which leaves a gap of 4 between neighbours.
        auto& button = content::AddBoxButton<ui::DefaultButton>(grid, "tile", x, y, TileSize - 4,
                                                                TileSize - 4, {0.55, 0.4, 0.22, 1});
        auto& tile = button.GetObject().AddComponent<Tile>();
        // Relative to the grid's centre. CellSelector::ShowMenu adds its offset to this value.
        tile.position = {x, y};
        button.Clicked.Subscribe(Call(tile, &Tile::OnTapTile));
        // Tile, TileFace, image and button share one object; the face gets its tile, image and
        // label by reference.
        auto& face = button.GetObject().AddComponent<TileFace>();
        face.tile = &tile;
        face.image = button.GetObject().GetComponent<platform::ui::Image>();
        face.label = &content::AddLabel(button.GetObject(), "Bone", 0, TileSize - 6, 12);
        face.label->SetColor({0.2, 0.15, 0.1, 1});
        map.tiles.emplace_back(tile);
    }
    // The box stays at this place: CellSelector only records a position based on the tile and
    // switches the box on and off.
    Object& menu = content::AddBox(page, "TileMenu", 0, -195, 240, 60, {0.2, 0.14, 0.08, 1});
    auto& selector = menu.AddComponent<CellSelector>();
    AddButton(menu, "ShovelButton", -60, 0, 110, "dinodigger.dig")
        .Clicked.Subscribe(Call(selector, &CellSelector::OnTapShovel));
    AddButton(menu, "DetectorButton", 60, 0, 110, "dinodigger.xray")
        .Clicked.Subscribe(Call(selector, &CellSelector::OnTapDetector));
    map.selector = &selector;
    map.digProgression = &Object::Create("DigProgression", &page).AddComponent<DigProgression>();
    map.autoClose = &Object::Create("AutoClose", &page).AddComponent<AutoClose>();
    // Has no size and the same centre as the grid, so a child placed at a tile's position lies
    // over that tile.
    map.playersHolder = &content::AddRect(page, "Players", 0, 40, 0, 0);
    map.stagesAddresses = {"dinodigger/Images/stage1", "dinodigger/Images/stage2",
                           "dinodigger/Images/stage3"};
    view.mapController = &map;
}

// Builds the summary page: the player's picture and name, three captioned numbers and the button.
// Each part is stored in the GameRewardView, which fills it in.
void BuildRewardView(Object& views, GameTeaser& view) {
    auto& summary = AddPage<GameRewardView>(views, "RewardView");
    Object& page = summary.GetObject();
    Object& picture = content::AddRect(page, "PlayerAvatar", 0, 170, 90, 90);
    auto& avatar = picture.AddComponent<ui::Avatar>();
    avatar.userAvatar = false;
    // The picture is a child stretched over the 90 by 90 box, so resizing the box resizes the
    // picture too.
    avatar.remoteImg = &Object::Create("Picture", &picture).AddComponent<ui::RemoteImage>();
    platform::ui::EnsureRect(avatar.remoteImg->GetObject()).StretchToParent();
    summary.playerAvatar = &avatar;
    summary.playerNameTxt = &content::AddLabel(page, "PlayerName", 100, ViewWidth - 40, 24);
    // Each name serves for two object names and the end of the slug: "DugUp" gives "DugUpLabel",
    // "DugUpTxt" and "dinodigger.summary_DugUp". Renaming one therefore also changes the
    // translation it asks for.
    const char* names[] = {"DugUp", "Discovered", "MissedOut"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 40, -10 and -60. The caption goes 14 above that and the number 8 below, so
        // the first row has them at 54 and 32.
        const double y = 40.0 - 50.0 * i;
        AddText(page, std::string(names[i]) + "Label", y + 14, ViewWidth - 40, 16,
                std::string("dinodigger.summary_") + names[i]);
        // The member to fill is chosen by index, so the order of names must match it: 0 is
        // dugUpTxt, 1 is discoveredTxt, 2 is missedOutTxt.
        auto& value = AddLabelAt(page, std::string(names[i]) + "Txt", 0, y - 8, 120, 24);
        (i == 0   ? summary.dugUpTxt
         : i == 1 ? summary.discoveredTxt
                  : summary.missedOutTxt) = &value;
    }
    // Handed over without a click handler, unlike the buttons wired through Call.
    summary.rewardBtn = &AddButton(page, "RewardButton", 0, -160, 220, "dinodigger.collect");
    view.rewardView = &summary;
}

// Splits the root into two parts: the game's view in a strip of ViewWidth at the left, and the
// page area, passed on as webViewViewport, in the rest. The page builders then fill the view's
// references one by one.
void BuildGameTeaser(Object& root) {
    // Built asleep: the view's wake-up needs every part in place.
    root.SetActive(false);
    platform::ui::EnsureRect(root).StretchToParent();
    Object& page = Object::Create("PageArea", &root);
    auto& pageRect = platform::ui::EnsureRect(page);
    pageRect.StretchToParent();
    // The left inset keeps the page area clear of the strip that the view takes up.
    pageRect.SetOffsetMin({ViewWidth, 0});
    Object& parts = Object::Create("DinoDiggerView", &root);
    auto& partsRect = platform::ui::EnsureRect(parts);
    // Pivot and anchors on the left edge hold the strip there at the root's full height, whatever
    // the root's width.
    partsRect.SetPivot({0, 0.5});
    partsRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {ViewWidth, 0});
    content::AddPanel(parts, "Background", {0.32, 0.22, 0.12, 0.95});
    auto& view = root.AddComponent<GameTeaser>();
    view.webViewViewport = &page;
    view.jukebox = &AddJukebox(parts);
    AddText(parts, "Title", 295, ViewWidth - 20, 22, "dinodigger.teaser_title");
    BuildHeader(parts, view);
    Object& views = content::AddRect(parts, "Views", 0, -20, ViewWidth, ViewHeight - 120);
    BuildInactiveView(views, view);
    BuildPendingView(views);
    BuildMap(views, view);
    BuildRewardView(views, view);
    // Added when all four pages are already children of Views.
    view.switchViewManager = &views.AddComponent<ui::SwitchViewManager>();
    AddButton(parts, "InfoButton", -75, -290, 130, "dinodigger.info")
        .Clicked.Subscribe(Call(view, &GameTeaser::OnTapInfo));
    AddButton(parts, "ShopButton", 75, -290, 130, "dinodigger.shop")
        .Clicked.Subscribe(Call(view, &GameTeaser::OnTapShop));
    // Activation lets the components wake with their references set, so new parts and references
    // belong above this line.
    root.SetActive(true);
}

// Builds the small tab face. The stage text and the shovel count each sit in a holder of their
// own, which places them; the labels themselves stay at the holder's centre.
void BuildTabTeaser(Object& root) {
    platform::ui::EnsureRect(root).SetSizeDelta({110, 90});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.3, 0.12, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<TabTeaser>();
    AddText(root, "Title", 28, 100, 16, "dinodigger.tab_title");
    Object& stages = content::AddRect(root, "StagesHolder", 0, 2, 100, 24);
    view.stages = &content::AddLabel(stages, "Stages", 0, 100, 18);
    Object& shovels = content::AddRect(root, "ShovelsHolder", 0, -26, 100, 24);
    view.shovelsCount = &content::AddLabel(shovels, "ShovelsCount", 0, 100, 18);
    // The badge's centre is 12 in from the corner of the 110 by 90 face, at (43, 33); being 20
    // wide, it ends 2 short of both edges.
    Object& badge = content::AddBox(root, "Badge", 43, 33, 20, 20, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

// Ties each builder to its path: the three popups as scenes, the four teasers as templates. The
// paths come from Event, so whoever loads by those constants and this registration stay in step.
void RegisterDinoDiggerContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::ShopLayerPath), skinLabels,
                                  &BuildShopLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::RewardLayerPath), skinLabels,
                                  &BuildRewardLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoLayerPath), skinLabels,
                                  &BuildInfoLayer);
    // A template builder receives only the root, so a lambda supplies the name and size that
    // BuildTeaser also needs. The bar's teaser below does the same.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserPath), skinLabels, [](Object& root) {
            BuildTeaser<FeatureTeaser>(root, "DinoDiggerFeatureTeaser", 220, 160);
        });
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::GameTeaserPath), skinLabels,
                                     &BuildGameTeaser);
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Event::TabTeaserPath), skinLabels,
                                     &BuildTabTeaser);
    // skinLabels is moved from in this call, so it must remain the last to use it; a new
    // registration goes above.
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserPath), std::move(skinLabels), [](Object& root) {
            BuildTeaser<ui::DefaultProgressTeaser>(root, "DinoDiggerBarTeaser", 120, 120);
        });
}

}  // namespace features::minigames::DinoDigger
