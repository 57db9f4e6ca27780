#pragma once
// BoosterPurchaseFailedScene: the popup "symbols/scenes/boosterpurchasefailed" (namespace
// features::collection::Symbols): the booster pack of "boosterTheme" was not granted and a quick
// win came instead, shown as the quick-win card. The two bet sizes it is given are not shown.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace features::collection::Symbols {

class BoosterPack;
class CollectingCard;

class BoosterPurchaseFailedScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<BoosterPack> booster;
    platform::engine::Ref<CollectingCard> qwCard;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::collection::Symbols
