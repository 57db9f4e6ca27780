#include "features/minigames/dinodigger/DinoDiggerContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "core/scenes/SmallScenes.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/FeatureTeaser.h"
#include "features/minigames/dinodigger/RewardItem.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "features/minigames/dinodigger/ShopItem.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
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

template <class Controller, class Method>
auto Call(Controller& controller, Method method) {
    const Ref<Controller> to(controller);
    return [to, method] {
        if (auto* shown = to.Get()) {
            (shown->*method)();
        }
    };
}

ui::LocalizedText& AddText(Object& parent, std::string name, double y, double width, double size,
                           std::string slug) {
    auto& text = content::AddLabel(parent, std::move(name), y, width, size)
                     .GetObject()
                     .AddComponent<ui::LocalizedText>();
    text.translationSlug = std::move(slug);
    return text;
}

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
    content::BuildPopup(
        *skeleton.canvas, Look(900, 460, "dinodigger.shop_title"), [&](Object& window) {
            for (int i = 0; i < ShopSlots; ++i) {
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
            layer.rewardsHolder = content::AddRect(window, "Rewards", 0, 20, 780, 200);
            auto& collect = AddButton(window, "CollectButton", 0, -160, 260, "dinodigger.collect");
            collect.Clicked.Subscribe(Call(layer, &RewardLayer::OnTapCollect));
        });
    layer.rewardItemTemplate = [](Object& parent) -> RewardItem& {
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
    skeleton.root->AddComponent<core::scenes::DefaultSceneController>();
    content::BuildPopup(
        *skeleton.canvas, Look(800, 500, "dinodigger.info_title"), [&](Object& window) {
            auto& text = AddText(window, "InfoText", 0, 720, 22, "dinodigger.info_text");
            platform::ui::EnsureRect(text.GetObject()).SetSizeDelta({720, 300});
        });
}

// The feature bar's and the lobby's face of the game; the bar's is the default teaser view.
template <class View>
void BuildTeaser(Object& root, const char* name, double width, double height) {
    platform::ui::EnsureRect(root).SetSizeDelta({width, height});
    root.AddComponent<platform::ui::Image>().SetColor({0.45, 0.3, 0.12, 1});
    root.AddComponent<ui::DefaultButton>();
    auto& view = root.AddComponent<View>();
    // The named face of the teaser, so a player (and a play file) finds it.
    content::AddBox(root, name, 0, 0, width, height, {0, 0, 0, 0});
    AddText(root, "Title", 0, width - 10, 20, "dinodigger.teaser_title");
    Object& badge =
        content::AddBox(root, "Badge", width / 2 - 12, height / 2 - 12, 24, 24, {0.9, 0.1, 0.1, 1});
    badge.SetActive(false);
    view.badge = &badge;
}

}  // namespace

void RegisterDinoDiggerContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::ShopLayerPath), skinLabels,
                                  &BuildShopLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::RewardLayerPath), skinLabels,
                                  &BuildRewardLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::InfoLayerPath), skinLabels,
                                  &BuildInfoLayer);
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::FeatureTeaserPath), skinLabels, [](Object& root) {
            BuildTeaser<FeatureTeaser>(root, "DinoDiggerFeatureTeaser", 220, 160);
        });
    BuiltInContent::RegisterTemplate(
        content::RegistryAddress(Event::BarTeaserPath), std::move(skinLabels), [](Object& root) {
            BuildTeaser<ui::DefaultProgressTeaser>(root, "DinoDiggerBarTeaser", 120, 120);
        });
}

}  // namespace features::minigames::DinoDigger
