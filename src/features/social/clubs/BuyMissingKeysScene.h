#pragma once
// BuyMissingKeysScene: the popup "clubs/scenes/BuyMissingKeys" (namespace
// features::social::Clubs): how many keys the vault misses (one key field each) and the price
// in jokers. BuyKeys opens the joker bail-out when the wallet holds too few jokers, else sends
// "clubs/user/vault/unlock" with the price; it closes the scene in both cases.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::social::Clubs {

class BuyMissingKeysScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<ui::LocalizedText> keysMissing;
    platform::engine::Ref<ui::LocalizedText> buyButtonText;
    platform::engine::Ref<platform::engine::Object> keyFieldHolder;
    platform::engine::TemplateBuilder keyFieldPrefab;

    void BuyKeys();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::social::Clubs
