#pragma once
// DinoDigger::ShopLayer: the digging shop popup ("dinodigger/Scenes/ShopLayer", parameter
// "items": the offers). One offer per slot: a parameter that is no list of offers fails with
// "itemsData is null", a count that differs from the slots with "Items size mismatch! <offers>
// != <slots>" (the scene manager logs it and closes the popup). Buying closes the popup; with
// too few jokers the joker bail-out opens instead and nothing is bought, else the event sends
// "competitions3/buyGameItem".
//
// Rules: main thread only. The popup hears its slots while it exists.

#include <vector>

#include "core/scenes/SceneController.h"
#include "features/minigames/dinodigger/DinoDiggerData.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace features::minigames::DinoDigger {

class ShopItem;

class ShopLayer : public core::scenes::SceneController {
public:
    static constexpr std::string_view ItemsParameter = "items";

    // --- Set in the scene
    std::vector<platform::engine::Ref<ShopItem>> items;

    void BuyItem(const ShopData& offer);

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _buying;
};

}  // namespace features::minigames::DinoDigger
