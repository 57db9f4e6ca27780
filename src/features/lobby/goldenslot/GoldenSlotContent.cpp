/*
 * Builds the golden-slot scene and templates in code and registers them, along with two tile
 * overlays. RegisterGoldenSlotContent only hands over builder functions and overlay tests; a
 * builder creates its objects when it is called with a scene or root. The builders also fill the
 * public pointers through which BuyDialogScene and GoldenSlotRewardPrefab reach their parts. The
 * overlay tests ask the feature each time they run, so they follow a game's current golden state.
 */
#include "features/lobby/goldenslot/GoldenSlotContent.h"

#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/lobby/gameicons/GameIconOverlayBase.h"
#include "features/lobby/gameicons/GameIconRegistry.h"
#include "features/lobby/gameicons/SimpleGameIcon.h"
#include "features/lobby/goldenslot/BuyDialogScene.h"
#include "features/lobby/goldenslot/GoldenSlotFeature.h"
#include "features/lobby/goldenslot/GoldenSlotRewardPrefab.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/CloseButton.h"
#include "ui/ConfirmButton.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"

namespace features::lobby::GoldenSlot {

namespace {

using platform::engine::Object;
using platform::ui::EnsureRect;

// Returns the added component rather than the object, so the caller can store it in the dialog and
// subscribe to its clicks.
template <class Button>
Button& AddButton(Object& parent, const char* name, double x, double y,
                  platform::engine::Color color) {
    Object& object = content::AddBox(parent, name, x, y, 220, 80, color);
    content::AddLabel(object, "Text", 0, 200, 28);
    return object.AddComponent<Button>();
}

// The slug sits on the same object as the label. For the description it is only the starting text:
// BuyDialogScene sets the slug again once it knows the days.
ui::LocalizedText& AddLocalizedLabel(Object& parent, const char* name, double y, const char* slug) {
    auto& label = content::AddLabel(parent, name, y, 700, 26);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = slug;
    return text;
}

// Fills the dialog's scene pointers and wires its buttons. BuyDialogScene skips null pointers, so
// one left out here would fail silently: its part would just never be updated or hidden.
void FillBuyDialog(Object& window, BuyDialogScene& dialog) {
    Object& icon = Object::Create("GameIcon", &window);
    auto& iconRect = EnsureRect(icon);
    iconRect.SetAnchoredPosition({0, 160});
    iconRect.SetSizeDelta({180, 180});
    dialog.gameIcon = &icon.AddComponent<ui::RemoteImage>();
    dialog.description1 =
        &AddLocalizedLabel(window, "Description", 30, "goldenslot.make_golden_for_pl");
    dialog.freeAdditionText =
        &AddLocalizedLabel(window, "FreeAddition", -30, "goldenslot.free_addition");
    dialog.priceTag = &content::AddLabel(window, "Price", -90, 400, 30);

    // The free and buy buttons share the position 0, -190 because BuyDialogScene hides one of
    // them.
    auto& free = AddButton<ui::ConfirmButton>(window, "FreeButton", 0, -190, {0.2, 0.65, 0.3, 1});
    auto& buy = AddButton<ui::DefaultButton>(window, "BuyButton", 0, -190, {0.85, 0.65, 0.1, 1});
    auto& info = AddButton<ui::DefaultButton>(window, "InfoButton", 300, 220, {0.3, 0.3, 0.5, 1});
    dialog.freeButton = &free;
    dialog.buyButton = &buy;
    // The handlers hold a Ref and look the dialog up at each click, so a click after it is
    // destroyed does nothing.
    platform::engine::Ref<BuyDialogScene> controller(dialog);
    free.Clicked.Subscribe([controller] {
        if (auto* d = controller.Get()) {
            d->UnlockFree();
        }
    });
    buy.Clicked.Subscribe([controller] {
        if (auto* d = controller.Get()) {
            d->Buy();
        }
    });
    info.Clicked.Subscribe([controller] {
        if (auto* d = controller.Get()) {
            d->ShowInfo();
        }
    });
}

void BuildBuyDialog(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "BuyDialog");
    // The controller must exist before BuildPopup, whose fill callback writes the buttons and
    // labels into it.
    auto& dialog = skeleton.root->AddComponent<BuyDialogScene>();
    const content::PopupFrame frame = content::BuildPopup(
        *skeleton.canvas,
        {.size = {760, 560},
         .color = {0.2, 0.15, 0.05, 1},
         .close = content::PopupCloseButton{.position = {-300, 220}, .size = {220, 80}}},
        [&dialog](Object& window) { FillBuyDialog(window, dialog); });
    // The close button has the dialog buttons' look, their label included.
    content::AddLabel(frame.close->GetObject(), "Text", 0, 200, 28);
}

// Frame and underlay share this look, a translucent gold image stretched over the parent; only the
// order differs, Foreground for the frame and Background for the underlay.
void BuildOverlay(Object& root, GameIcons::OverlayPosition order) {
    EnsureRect(root).StretchToParent();
    root.AddComponent<platform::ui::Image>().SetColor({1, 0.8, 0.2, 0.6});
    auto& overlay = root.AddComponent<GameIcons::GameIconOverlay>();
    overlay.order = order;
}

void BuildRewardExtension(Object& root) {
    EnsureRect(root);
    auto& extension = root.AddComponent<GoldenSlotRewardPrefab>();
    extension.replaceRewardIcon = true;
    Object& icon = Object::Create("GameIcon", &root);
    EnsureRect(icon).StretchToParent();
    auto& image = icon.AddComponent<ui::RemoteImage>();
    auto& button = icon.AddComponent<GameIcons::SimpleGameIcon>();
    // The image and the button sit on one object; without this link SimpleGameIcon would load no
    // thumbnail.
    button.remoteImage = &image;
    extension.gameIcon = &button;
}

// While there is no feature instance no game counts as golden, so neither overlay shows.
bool IsGolden(const core::data::Data::Game& game) {
    auto* golden = Feature::Instance();
    return golden && golden->IsSlotGolden(game);
}

}  // namespace

void RegisterGoldenSlotContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Feature::BuySceneAddress), skinLabels,
                                  &BuildBuyDialog);
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::FrameOverlayAddress), skinLabels,
        [](Object& root) { BuildOverlay(root, GameIcons::OverlayPosition::Foreground); });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Feature::UnderlayAddress), skinLabels,
        [](Object& root) { BuildOverlay(root, GameIcons::OverlayPosition::Background); });
    // The earlier registrations copy the labels and this one moves them out, so it has to stay the
    // last use of skinLabels.
    BuiltInContent::RegisterTemplate(content::RegistryAddress(Feature::RewardExtensionAddress),
                                     std::move(skinLabels), &BuildRewardExtension);

    using GameIcons::GameIconRegistry;
    using GameIcons::IconShape;
    // The frame is for Rect and the underlay for Round, so one tile never gets both: a golden game
    // adds the frame at rank 10 on a Rect tile, or the underlay at rank 70 on a Round one.
    GameIconRegistry::RegisterOverlay("goldenslot/frame", 10,
                                      std::string(Feature::FrameOverlayAddress),
                                      [](const auto& game, IconShape shape) {
                                          // The shape is compared first, so the feature is asked
                                          // only for tiles that could show the frame.
                                          return shape == IconShape::Rect && IsGolden(game);
                                      });
    GameIconRegistry::RegisterOverlay("goldenslot/underlay", 70,
                                      std::string(Feature::UnderlayAddress),
                                      [](const auto& game, IconShape shape) {
                                          return shape == IconShape::Round && IsGolden(game);
                                      });
}

}  // namespace features::lobby::GoldenSlot
