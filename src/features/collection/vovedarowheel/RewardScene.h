#pragma once
// VovedaroWheel::RewardScene: the popup "vovedarowheel/scenes/rewardscene" that shows the won
// prize (namespace features::collection::VovedaroWheel). Collect sends
// "vovedaro-wheel/collect", reopens the inventory whatever the answer and closes the popup;
// after a failed collect the prize is still open, so the inventory shows this popup again.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class Jukebox;
}

namespace features::collection::VovedaroWheel {

class RewardScene : public core::scenes::SceneController {
public:
    // --- Set in the scene: the prize's picture, amount and name
    platform::engine::Ref<foundation::SkinableImage> icon;
    platform::engine::Ref<foundation::SkinableText> amount;
    platform::engine::Ref<foundation::SkinableText> itemName;
    platform::engine::Ref<ui::Jukebox> jukebox;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void Collect();

private:
    platform::engine::Task<void> CollectAsync();
    bool _collecting = false;
};

}  // namespace features::collection::VovedaroWheel
