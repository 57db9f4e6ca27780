/*
 * Builds the flash game overlay and the buy layer scene in code and registers both as built-in
 * content. BuildBuyLayer creates the scene skeleton and the popup, FillBuyLayer adds the two views
 * and their tabs, and the view builders create the widgets and store them in the fields that the
 * Setup methods later read. Button clicks are wired here to the views' buy methods.
 * RegisterMegaFlashWinContent is the entry point and also tells the icon registry which games get
 * the overlay.
 */
#include "features/lobby/megaflashwin/MegaFlashWinContent.h"

#include <algorithm>

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/data/Game.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/megaflashwin/BuyLayerScene.h"
#include "features/lobby/megaflashwin/BuyViewBundle.h"
#include "features/lobby/megaflashwin/BuyViewSingle.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinGameIconOverlay.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/SwitchViewButton.h"
#include "ui/SwitchViewManager.h"

namespace features::lobby::MegaFlashWin {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

constexpr int MiddleCentre = 4;

// Builds the tile overlay: a "Locked" panel with a coloured badge inside it. The panel is handed
// to the overlay component through its locked field, and the component is set to block the tile's
// default click behaviour.
void BuildOverlay(Object& root) {
    EnsureRect(root).StretchToParent();
    auto& overlay = root.AddComponent<MegaFlashWinGameIconOverlay>();
    overlay.position = MiddleCentre;
    overlay.blocksDefaultClickBehaviour = true;
    Object& locked = content::AddPanel(root, "Locked", {0.05, 0.05, 0.2, 0.55});
    Object& badge = Object::Create("Lightning", &locked);
    EnsureRect(badge).SetSizeDelta({56, 56});
    badge.AddComponent<platform::ui::Image>().SetColor({1, 0.85, 0.1, 1});
    overlay.locked = &locked;
}

// Adds a label and puts a LocalizedText on the same object, with slug as its translation key. Only
// y can be given, so a caller that needs another x sets the anchored position afterwards, as the
// day and week texts do.
ui::LocalizedText& AddLocalized(Object& parent, const char* name, double y, const char* slug,
                                double fontSize = 26) {
    auto& label = content::AddLabel(parent, name, y, 640, fontSize);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// AddLabel takes no x, so the position is set again with both coordinates. The platform Text on
// the label's object is returned because the price fields take that type; the label must carry
// one, since the result is dereferenced unchecked.
platform::ui::Text& AddPrice(Object& parent, const char* name, double x, double y) {
    auto& label = content::AddLabel(parent, name, y, 240, 30);
    EnsureRect(label.GetObject()).SetAnchoredPosition({x, y});
    return *label.GetObject().GetComponent<platform::ui::Text>();
}

// Builds a coloured box with a localised caption and puts the button component on the box itself.
// The Button parameter lets the tabs use SwitchViewButton with the same look; without it the
// result is a DefaultButton.
template <class Button = ui::DefaultButton>
Button& AddButton(Object& parent, const char* name, double x, double y, const char* slug,
                  platform::engine::Color color) {
    Object& object = content::AddBox(parent, name, x, y, 220, 70, color);
    content::AddLabel(object, "Text", 0, 200, 26)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = slug;
    return object.AddComponent<Button>();
}

// Creates a view's root object, stretched over its parent, with a CanvasGroup next to the view
// component. The widgets are added later by the matching Build function.
template <class View>
View& AddView(Object& parent, const char* name) {
    Object& view = Object::Create(name, &parent);
    EnsureRect(view).StretchToParent();
    view.AddComponent<platform::ui::CanvasGroup>();
    return view.AddComponent<View>();
}

void BuildSingleView(BuyViewSingle& view) {
    Object& root = view.GetObject();
    Object& icon = Object::Create("SlotIcon", &root);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 150});
    iconRect.SetSizeDelta({160, 160});
    view.slotIcon = &icon.AddComponent<ui::RemoteImage>();
    view.remainingTime = &AddLocalized(root, "RemainingTime", 250, "megaflashwin.remaining");
    auto& title = AddLocalized(root, "Title", 45, "megaflashwin.unlock_slot");
    // Setup replaces "slotName" in each text of this list, so another text that names the game has
    // to be added here.
    view.slotNameReplace = {&title};
    view.timeDay = &AddLocalized(root, "TimeDay", -20, "megaflashwin.unlock_for", 22);
    // The day and week columns mirror each other at x -180 and 180; price and button below use the
    // same x, so a column has to be moved as a whole.
    EnsureRect(view.timeDay->GetObject()).SetAnchoredPosition({-180, -20});
    view.timeWeek = &AddLocalized(root, "TimeWeek", -20, "megaflashwin.unlock_for", 22);
    EnsureRect(view.timeWeek->GetObject()).SetAnchoredPosition({180, -20});
    view.priceDay = &AddPrice(root, "PriceDay", -180, -70);
    view.priceWeek = &AddPrice(root, "PriceWeek", 180, -70);
    view.timeBundle = &AddLocalized(root, "TimeBundle", -230, "megaflashwin.bundle_hint", 20);
    // The click handlers hold a Ref instead of a plain pointer and look the view up on each click,
    // so a click after the view is gone does nothing.
    const platform::engine::Ref<BuyViewSingle> self(view);
    AddButton(root, "DayButton", -180, -140, "megaflashwin.buy", {0.2, 0.6, 0.3, 1})
        .Clicked.Subscribe([self] {
            if (auto* v = self.Get()) {
                v->BuySingle();
            }
        });
    AddButton(root, "WeekButton", 180, -140, "megaflashwin.buy", {0.2, 0.6, 0.3, 1})
        .Clicked.Subscribe([self] {
            if (auto* v = self.Get()) {
                v->BuyWeek();
            }
        });
}

// Template for one thumbnail. The RemoteImage has to sit on the root, because BuyViewBundle::Setup
// looks for it there.
void BuildSlotIcon(Object& root) {
    EnsureRect(root).SetSizeDelta({120, 120});
    root.AddComponent<ui::RemoteImage>();
}

void BuildBundleView(BuyViewBundle& view) {
    Object& root = view.GetObject();
    view.remainingTime = &AddLocalized(root, "RemainingTime", 250, "megaflashwin.remaining");
    AddLocalized(root, "Title", 190, "megaflashwin.bundle_title");

    Object& strip = Object::Create("Strip", &root);
    auto& stripRect = EnsureRect(strip);
    stripRect.SetAnchoredPosition({0, 60});
    stripRect.SetSizeDelta({640, 140});
    auto& scroll = strip.AddComponent<platform::ui::ScrollRect>();
    scroll.SetVertical(false);
    // Unrestricted movement does not stop or pull back the content at its ends, so the velocity
    // set by BuyViewBundle::Update can carry the strip on.
    scroll.SetMovementType(platform::ui::MovementType::Unrestricted);
    Object& viewport = Object::Create("Viewport", &strip);
    EnsureRect(viewport).StretchToParent();
    // Clips the thumbnails to the strip's area; without it they would be drawn across the rest of
    // the popup.
    viewport.AddComponent<platform::ui::RectMask2D>();
    scroll.SetViewport(&EnsureRect(viewport));
    Object& content = Object::Create("Content", &viewport);
    auto& contentRect = EnsureRect(content);
    // The pivot is on the left edge at half height, so a wider content grows to the right.
    contentRect.SetPivot({0, 0.5});
    contentRect.SetPlacement({0, 0}, {0, 1}, {0, 0}, {0, 0});
    content.AddComponent<platform::ui::HorizontalLayoutGroup>();
    scroll.SetContent(&contentRect);
    view.scrollRect = &scroll;
    // Stores the builder function, not a finished object; Setup instantiates it once per
    // thumbnail.
    view.slotIconPrefab = &BuildSlotIcon;

    view.timeBundle = &AddLocalized(root, "TimeBundle", -60, "megaflashwin.unlock_for", 22);
    view.priceBundle = &AddPrice(root, "PriceBundle", 0, -110);
    const platform::engine::Ref<BuyViewBundle> self(view);
    AddButton(root, "BundleButton", 0, -180, "megaflashwin.buy", {0.2, 0.6, 0.3, 1})
        .Clicked.Subscribe([self] {
            if (auto* v = self.Get()) {
                v->BuyBundle();
            }
        });
}

// Creates both views before the tabs, since each tab needs the view it activates. With centred
// rects the views span y -310 to 250 (560 high around -30) and the 70 high tabs span 250 to 320,
// which is the top edge of the 640 high window. A change to one of these sizes therefore affects
// the others.
void FillBuyLayer(Object& window, BuyLayerScene& layer) {
    Object& views = Object::Create("Views", &window);
    auto& viewsRect = EnsureRect(views);
    viewsRect.SetAnchoredPosition({0, -30});
    viewsRect.SetSizeDelta({800, 560});
    auto& manager = views.AddComponent<ui::SwitchViewManager>();
    auto& single = AddView<BuyViewSingle>(views, "Single");
    auto& bundle = AddView<BuyViewBundle>(views, "Bundle");
    // The layer opens on the single view; the bundle view is reached through its tab.
    manager.SetInitialActiveView(&single);
    BuildSingleView(single);
    BuildBundleView(bundle);
    // BuyLayerScene::Initialize skips a view that is null, so without these two lines the popup
    // would open with unfilled texts.
    layer.singleView = &single;
    layer.bundleView = &bundle;

    AddButton<ui::SwitchViewButton>(window, "SingleTab", -130, 285, "megaflashwin.tab_single",
                                    {0.3, 0.25, 0.6, 1})
        .SetSwitchViewToActivate(&single);
    AddButton<ui::SwitchViewButton>(window, "BundleTab", 130, 285, "megaflashwin.tab_bundle",
                                    {0.3, 0.25, 0.6, 1})
        .SetSwitchViewToActivate(&bundle);
}

void BuildBuyLayer(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyLayer");
    // The scene component is added before the popup is built, because the window callback stores
    // the two views in it.
    auto& layer = skeleton.root->AddComponent<BuyLayerScene>();
    content::BuildPopup(*skeleton.canvas,
                        {.size = {820, 640},
                         .color = {0.08, 0.06, 0.25, 1},
                         .close = content::PopupCloseButton{.position = {370, 285}}},
                        [&layer](Object& window) { FillBuyLayer(window, layer); });
}

}  // namespace

// Registers the overlay template, the buy layer scene and the rule for showing the overlay. The
// labels are copied for the template and moved into the scene registration, so the template has to
// come first.
void RegisterMegaFlashWinContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterTemplate(content::RegistryAddress(GameIconOverlayAddress), skinLabels,
                                     &BuildOverlay);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::BuyLayerAddress),
                                  std::move(skinLabels), &BuildBuyLayer);
    GameIcons::GameIconRegistry::RegisterOverlay(
        "megaflashwin", 30, std::string(GameIconOverlayAddress),
        [](const core::data::Data::Game& game, GameIcons::IconShape) {
            // The overlay goes on a tile when one of the game's categories is exactly "flash"; the
            // icon shape plays no part. Categories such as {"new", "flash"} match, while "Flash"
            // or an empty list does not.
            const auto& categories = game.Categories();
            return std::find(categories.begin(), categories.end(), "flash") != categories.end();
        });
}

}  // namespace features::lobby::MegaFlashWin
