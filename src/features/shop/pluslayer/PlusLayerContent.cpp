/*
 * Assembles the purchase popup in code. Registration ties two scene addresses to BuildPlusScene,
 * called with two boxes or one; it creates the window, has BuildBox make each offer, and stores
 * pointers to the finished widgets in the PlusScene controller. No items or prices are filled in
 * here. The reward rows are not built either: each box receives the functions that can make them.
 */
#include "features/shop/pluslayer/PlusLayerContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/shop/pluslayer/PlusLayerEvent.h"
#include "features/shop/pluslayer/PlusScene.h"
#include "features/shop/pluslayer/PurchaseBox.h"
#include "features/shop/pluslayer/RewardRow.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/BuyButton.h"
#include "ui/LocalizedText.h"
#include "ui/RemoteImage.h"
#include "ui/RewardItem.h"
#include "ui/SwapButton.h"

namespace features::shop::PlusLayer {

namespace {

using platform::engine::Object;

constexpr platform::engine::Color kBox{0.2, 0.15, 0.35, 1};
constexpr platform::engine::Color kButton{0.2, 0.55, 0.3, 1};

// Puts a LocalizedText on the same object as a plain label. Only the slug is set, so the visible
// text is left to that component.
ui::LocalizedText& AddLocalized(Object& parent, std::string name, double y, double width,
                                double size, std::string slug) {
    auto& label = content::AddLabel(parent, std::move(name), y, width, size);
    auto& text = label.GetObject().AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

// Serves as a box's rowPrefab. Its width of 380 holds one long reward, or two short ones of 190
// each.
Object& BuildRow(Object& parent) {
    Object& row = content::AddRect(parent, "Row", 0, 0, 380, 60);
    row.AddComponent<platform::ui::HorizontalLayoutGroup>();
    return row;
}

// Shared by the long and short rewards, which differ only in width and name. The RewardItem and
// the RewardRow sit on the same object, and the row points to the item, so callers need only the
// row they get back.
RewardRow& BuildReward(Object& parent, double width, const char* name) {
    Object& object = content::AddRect(parent, name, 0, 0, width, 60);
    auto& item = object.AddComponent<ui::RewardItem>();
    item.extensionContent = &content::AddRect(object, "Extension", 0, 0, width, 60);
    item.amount = &content::AddLabel(object, "Amount", 10, width, 20);
    item.itemName = &content::AddLabel(object, "Name", -14, width, 16);
    auto& row = object.AddComponent<RewardRow>();
    row.rewardItem = &item;
    return row;
}

RewardRow& BuildLongReward(Object& parent) {
    return BuildReward(parent, 380, "RewardLong");
}

RewardRow& BuildShortReward(Object& parent) {
    return BuildReward(parent, 190, "RewardShort");
}

// Builds one offer and connects its parts to the PurchaseBox. The single flag is only stored on
// the box; the layout is the same for both values.
PurchaseBox& BuildBox(Object& parent, std::string name, double x, bool single) {
    Object& root = content::AddBox(parent, std::move(name), x, -20, 420, 520, kBox);
    auto& box = root.AddComponent<PurchaseBox>();
    box.singleOffer = single;
    box.canvasGroup = &root.AddComponent<platform::ui::CanvasGroup>();
    box.title = &AddLocalized(root, "Title", 220, 400, 28, "pluslayer.chips_total");
    box.subTitle = &AddLocalized(root, "SubTitle", 185, 400, 18, "pluslayer.chips_breakdown");
    box.checkmark = &content::AddBox(root, "Checkmark", 170, 220, 50, 50, {0.3, 0.8, 0.3, 1});

    // Info and Details take up the same rectangle, so only one of them should be visible at a
    // time.
    Object& info = content::AddRect(root, "Info", 0, 30, 400, 280);
    box.info = &info;
    auto& picture =
        content::AddRect(info, "RewardTeaser", 0, 20, 260, 200).AddComponent<ui::RemoteImage>();
    box.rewardTeaser = &picture;
    Object& avatar = content::AddRect(info, "AvatarAnimation", 0, -110, 200, 60);
    // Unlike the items from BuildReward, this one is given no itemName label.
    auto& avatarItem = avatar.AddComponent<ui::RewardItem>();
    avatarItem.extensionContent = &content::AddRect(avatar, "Extension", 0, 0, 200, 60);
    avatarItem.amount = &content::AddLabel(avatar, "Amount", 0, 200, 18);
    box.avatarAnimation = &avatarItem;

    Object& details = content::AddRect(root, "Details", 0, 30, 400, 280);
    // Rows belong in this inner object, whose layout group arranges them vertically; Details
    // itself is what gets shown and hidden.
    Object& rows = content::AddRect(details, "Content", 0, 0, 400, 280);
    rows.AddComponent<platform::ui::VerticalLayoutGroup>();
    box.details = &details;
    box.content = &rows;
    // Hidden from the start, so the box opens on Info and not on two overlapping panels.
    details.SetActive(false);
    // These are functions and not finished objects, so the box can make as many rows and rewards
    // as an item's details call for, under a parent of its choice.
    box.rowPrefab = &BuildRow;
    box.rewardLongPrefab = &BuildLongReward;
    box.rewardShortPrefab = &BuildShortReward;

    auto& buy = content::AddBoxButton<ui::BuyButton>(root, "BuyButton", 0, -210, 260, 70, kButton);
    buy.prizeLabel = &content::AddLabel(buy.GetObject(), "Price", 0, 250, 26);
    box.buyButton = &buy;
    return box;
}

}  // namespace

void BuildPlusScene(platform::engine::Scene& scene, int boxes) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "PlusLayer");
    auto& controller = skeleton.root->AddComponent<PlusScene>();
    // The callback captures controller and boxes by reference, so it relies on BuildPopup running
    // it before BuildPlusScene returns.
    content::BuildPopup(
        *skeleton.canvas,
        {.size = {1000, 720},
         .title = content::PopupTitle{.slug = "pluslayer.title", .y = 320, .width = 800},
         .close = content::PopupCloseButton{.position = {460, 320}}},
        [&](Object& window) {
            controller.logo = &content::AddRect(window, "Logo", -380, 300, 160, 80)
                                   .AddComponent<ui::RemoteImage>();
            // Exactly 2 gives two boxes; any other number gives the single layout, where box2 is
            // not assigned. The two boxes are 420 wide and placed 440 apart, which leaves a gap of
            // 20 between them.
            if (boxes == 2) {
                controller.box1 = &BuildBox(window, "Box1", -220, true);
                controller.box2 = &BuildBox(window, "Box2", 220, false);
            } else {
                controller.box1 = &BuildBox(window, "Box1", 0, true);
            }
            // One toggle for the whole window: it is handed to the controller and not to a box.
            auto& details = content::AddBoxButton<ui::SwapButton>(window, "ShowDetailsButton", 0,
                                                                  -320, 240, 50, kBox);
            // The two looks of the toggle: "show details" while off, "hide details" while on.
            details.defaultSwap =
                &AddLocalized(details.GetObject(), "Text", 0, 230, 20, "pluslayer.details")
                     .GetObject();
            details.activeSwap = &AddLocalized(details.GetObject(), "ActiveText", 0, 230, 20,
                                               "pluslayer.hide_details")
                                      .GetObject();
            controller.showDetailsButton = &details;
        });
}

void RegisterPlusLayerContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    // skinLabels is passed on unmoved here and moved only in the second call, so both scenes get
    // the full list. Swapping the two calls without moving std::move along would leave one of them
    // with a moved-from list.
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::PlusScenePath), skinLabels,
                                  [](platform::engine::Scene& scene) { BuildPlusScene(scene, 2); });
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::SinglePlusScenePath),
                                  std::move(skinLabels),
                                  [](platform::engine::Scene& scene) { BuildPlusScene(scene, 1); });
}

}  // namespace features::shop::PlusLayer
