/*
 * Builds the trophy shop's objects in code: the overlay with its popup, the three-sided item card
 * and the lobby bar icon. RegisterTrophyShopContent hands the scene and icon builders to the
 * registries, while BuildTrophyShop passes BuildCard on to the scene component. The builders store
 * the addresses of what they create in the public pointers of the component that uses them, so
 * layout stays here and behaviour stays in the components. Click handlers reach their component
 * through a Ref.
 */
#include "features/progression/trophyshop/TrophyShopContent.h"

#include <string>
#include <utility>

#include "content/BoxButton.h"
#include "content/LobbyBarButtons.h"
#include "content/PopupKit.h"
#include "content/SceneSkeleton.h"
#include "features/progression/trophyshop/TrophyShopBarIcon.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopItem.h"
#include "features/progression/trophyshop/TrophyShopScene.h"
#include "foundation/assets/SkinableText.h"
#include "platform/content/BuiltInContent.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "ui/DefaultButton.h"
#include "ui/LocalizedText.h"
#include "ui/RayCastTarget.h"

namespace features::progression::TrophyShop {

namespace {

using platform::engine::Color;
using platform::engine::Object;

constexpr Color Panel{0.14, 0.1, 0.22, 1};
constexpr Color Card{0.3, 0.22, 0.45, 1};
constexpr Color Green{0.2, 0.65, 0.3, 1};
constexpr Color Grey{0.4, 0.4, 0.4, 1};
constexpr double CardWidth = 220;
// The step from one card's position to the next, not the empty space: 240 - 220 leaves 20 units
// between cards.
constexpr double CardGap = 240;

ui::DefaultButton& AddButton(Object& parent, std::string name, double x, double y, double width,
                             const std::string& slug, Color color = Green) {
    auto& button =
        content::AddBoxButton<ui::DefaultButton>(parent, std::move(name), x, y, width, 60, color);
    content::AddLabel(button.GetObject(), "Text", 0, width - 10, 22)
        .GetObject()
        .AddComponent<ui::LocalizedText>()
        .translationSlug = slug;
    return button;
}

// Subscribes a member function of the card to a button. The handler looks the card up through the
// Ref at each click, so a click that outlives the card does nothing.
template <class Action>
void Bind(ui::DefaultButton& button, TrophyShopItem& card, Action action) {
    const platform::engine::Ref<TrophyShopItem> self(&card);
    button.Clicked.Subscribe([self, action] {
        if (auto* item = self.Get()) {
            (item->*action)();
        }
    });
}

TrophyShopItem& BuildCard(Object& list, int index) {
    // The position comes from the number of children before this card is added, and index only
    // goes into the name: the first card sits at -480, the third at 0 and the fifth at 480.
    const int count = static_cast<int>(list.Children().size());
    Object& root = content::AddRect(list, "TrophyShopItem" + std::to_string(index),
                                    -480 + count * CardGap, 0, CardWidth, 380);
    auto& card = root.AddComponent<TrophyShopItem>();
    Object& front = content::AddBox(root, "Front", 0, 0, CardWidth, 380, Card);
    card.front = &front;
    card.rewardText = &content::AddLabel(front, "Reward", 120, CardWidth - 20, 18);
    card.itemAmount = &content::AddLabel(front, "Stock", 60, CardWidth - 20, 22);
    card.lock = &content::AddBox(front, "Lock", 70, -60, 40, 40, Grey);
    card.boughtMark = &content::AddBox(front, "Bought", 0, 0, 80, 80, Green);
    // Left without a handler here, unlike the other buttons, because TrophyShopItem::Init
    // subscribes TapFront to it.
    card.frontButton =
        &content::AddBoxButton<ui::DefaultButton>(front, "BuyButton", 0, -130, 180, 70, Green);
    // Both price labels take the same place on the button; TrophyShopItem::SetPrice shows one and
    // hides the other.
    card.availablePrice =
        &content::AddLabel(card.frontButton->GetObject(), "Price", 0, CardWidth - 40, 24);
    card.unavailablePrice =
        &content::AddLabel(card.frontButton->GetObject(), "PriceLocked", 0, CardWidth - 40, 24);
    Bind(AddButton(front, "InfoButton", 80, 160, 50, "premiumshop.info", Grey), card,
         &TrophyShopItem::TapInfo);

    Object& info = content::AddBox(root, "BackInfo", 0, 0, CardWidth, 380, Card);
    card.backInfo = &info;
    card.description = &content::AddLabel(info, "Description", 40, CardWidth - 20, 22);
    Bind(AddButton(info, "CloseInfo", 0, -130, 180, "premiumshop.close", Grey), card,
         &TrophyShopItem::CloseInfo);

    Object& buy = content::AddBox(root, "BackBuy", 0, 0, CardWidth, 380, Card);
    card.backBuy = &buy;
    // The buy side has a single price label, which the card passes to SetPrice as both the
    // available and the unavailable one.
    card.buyPrice = &content::AddLabel(buy, "BuyPrice", 80, CardWidth - 20, 26);
    Bind(AddButton(buy, "Confirm", 0, -50, 180, "premiumshop.confirm"), card,
         &TrophyShopItem::ConfirmBuy);
    Bind(AddButton(buy, "Cancel", 0, -130, 180, "premiumshop.cancel", Grey), card,
         &TrophyShopItem::CancelBuy);
    // Only the front starts active, which matches the card's initial Side::Front.
    info.SetActive(false);
    buy.SetActive(false);
    return card;
}

void BuildTrophyShop(platform::engine::Scene& scene) {
    content::SceneSkeleton skeleton = content::MakeSceneSkeleton(scene, "TrophyShop");
    auto& shop = skeleton.root->AddComponent<TrophyShopScene>();
    // The scene gets the builder's address, not a finished card; the item list stays empty here.
    shop.cardTemplate = &BuildCard;
    content::BuildPopup(
        *skeleton.canvas,
        {.margin = 20,
         .color = Panel,
         .title = content::PopupTitle{.slug = "premiumshop.title", .y = 300, .width = 800},
         .close = content::PopupCloseButton{.position = {560, 300}}},
        [&shop](Object& window) {
            shop.userTrophyAmount = &content::AddLabel(window, "UserTrophyAmount", 240, 400, 30);
            shop.remainingTimeText = &content::AddLabel(window, "RemainingTime", 200, 600, 24);
            shop.list = &content::AddRect(window, "Items", 0, -60, 1200, 400);
            shop.loader = &content::AddBox(window, "Loader", 0, -60, 80, 80, Grey);
        });
}

void BuildBarIcon(Object& box) {
    box.AddComponent<platform::ui::Image>().SetColor({0.10, 0.10, 0.12, 0.9});
    box.AddComponent<ui::RayCastTarget>();
    auto& counter = box.AddComponent<TrophyShopBarIcon>();
    counter.amountLabel = &content::AddLabel(box, "Amount", 0, 90, 28);
    auto& button = box.AddComponent<ui::DefaultButton>();
    button.clickSound = false;
    const platform::engine::Ref<TrophyShopBarIcon> self(&counter);
    button.Clicked.Subscribe([self] {
        if (auto* icon = self.Get()) {
            icon->OnTap();
        }
    });
}

}  // namespace

// Feature::OpenMainScene asks for the overlay by the same MainLayerAddress, so a change to one
// side alone would leave the shop unreachable.
void RegisterTrophyShopContent(std::vector<std::string> skinLabels) {
    platform::content::BuiltInContent::RegisterScene(
        content::RegistryAddress(Feature::MainLayerAddress), std::move(skinLabels),
        &BuildTrophyShop);
    content::RegisterLobbyBarButton("TrophyShopBarIcon", &BuildBarIcon);
}

}  // namespace features::progression::TrophyShop
