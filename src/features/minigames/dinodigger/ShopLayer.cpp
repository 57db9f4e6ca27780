/*
 * Fills the digging shop's slots with the offers from the scene parameter and turns a slot's
 * purchase into a request. Initialize pairs slots and offers by index, then listens to the
 * class-wide ShopItem event. BuyItem closes the popup before it checks the jokers, and OnDestroy
 * ends the listening.
 */
#include "features/minigames/dinodigger/ShopLayer.h"

#include <any>
#include <stdexcept>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/ShopItem.h"

namespace features::minigames::DinoDigger {

void ShopLayer::Initialize(const core::scenes::SceneParameter& parameter) {
    const auto* value = parameter.Find(ItemsParameter);
    if (!value) {
        return;
    }
    // The pointer form of any_cast gives null for another stored type instead of throwing
    // bad_any_cast.
    const auto* offers = std::any_cast<std::vector<ShopData>>(value);
    if (!offers) {
        throw std::runtime_error("itemsData is null");
    }
    if (offers->size() != items.size()) {
        throw std::runtime_error("Items size mismatch! " + std::to_string(offers->size()) +
                                 " != " + std::to_string(items.size()));
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (auto* item = items[i].Get()) {
            item->Initialize((*offers)[i]);
        }
    }
    _buying = ShopItem::OnBuyItem().SubscribeScoped([this](const ShopData& o) { BuyItem(o); });
}

void ShopLayer::OnDestroy() {
    SceneController::OnDestroy();
    _buying.Reset();
}

void ShopLayer::BuyItem(const ShopData& offer) {
    // Copied first, since the reference may point into a slot that closing the scene takes away.
    const auto bought = offer;
    CloseScene();
    auto* data = core::data::DataManager::Running();
    if (!data || data->User().TryJokerBailout(bought.Price, {})) {
        return;
    }
    if (auto* event = Event::Instance()) {
        event->SendBuyGameItemRequest(bought);
    }
}

}  // namespace features::minigames::DinoDigger
