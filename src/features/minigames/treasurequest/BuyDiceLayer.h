#pragma once
// TreasureQuest::BuyDiceLayer: the buy-throw popup (namespace
// features::minigames::TreasureQuest): one throw for JokerThrowCosts jokers. Buying closes it;
// a player short of jokers gets the joker bail-out popup and nothing is sent, otherwise
// "/dice/roll/buy" goes out.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class Jukebox;
class LocalizedText;
}  // namespace ui

namespace features::minigames::TreasureQuest {

class BuyDiceLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> extraRoll;
    platform::engine::Ref<foundation::SkinableText> jokerCostTxt;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void UpdateView();
    void OnTapBuyRolls();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::minigames::TreasureQuest
