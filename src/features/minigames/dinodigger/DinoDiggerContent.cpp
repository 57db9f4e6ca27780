#include "features/minigames/dinodigger/DinoDiggerContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/RewardItem.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "features/minigames/dinodigger/ShopItem.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/RectTransform.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"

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

}  // namespace

void RegisterDinoDiggerContent(std::vector<std::string> skinLabels) {
    using platform::content::BuiltInContent;
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::ShopLayerPath), skinLabels,
                                  &BuildShopLayer);
    BuiltInContent::RegisterScene(content::RegistryAddress(Event::RewardLayerPath),
                                  std::move(skinLabels), &BuildRewardLayer);
}

}  // namespace features::minigames::DinoDigger
