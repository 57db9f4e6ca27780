#pragma once
// VovedaroWheel::PrizePoolScene: the popup "vovedarowheel/scenes/rewardinfo" listing every
// prize of one kind and rarity (namespace features::collection::VovedaroWheel; parameters
// "type" and "rarity", Token R1 without them). Offers are blocked for 20 s; the title (the
// item's animated picture and name) sits in the corner on screens of aspect 1.8 or more, else
// in the centre, whose row layout is switched on one frame later. The spawner makes one reward
// object per prize, in the pool's order.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableSpriteSheetAnimator;
}
namespace platform::engine {
class Object;
}
namespace platform::ui {
class HorizontalLayoutGroup;
}
namespace ui {
class LocalizedText;
class RewardSpawner;
}  // namespace ui

namespace features::collection::VovedaroWheel {

class PrizePoolScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> nameBlockCorner;
    platform::engine::Ref<platform::engine::Object> nameBlockCenter;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> iconAnim1;
    platform::engine::Ref<foundation::SkinableSpriteSheetAnimator> iconAnim2;
    platform::engine::Ref<ui::LocalizedText> name1;
    platform::engine::Ref<ui::LocalizedText> name2;
    platform::engine::Ref<ui::RewardSpawner> spawner;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::collection::VovedaroWheel
