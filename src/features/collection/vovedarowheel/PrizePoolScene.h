#pragma once
// VovedaroWheel::PrizePoolScene: the popup "vovedarowheel/scenes/rewardinfo" listing every
// prize of one kind and rarity (namespace features::collection::VovedaroWheel; parameters
// "type" and "rarity", Token R1 without them). Offers are blocked for 20 s; the title sits in
// the corner on screens of aspect 1.8 or more, else in the centre.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
}

namespace features::collection::VovedaroWheel {

class PrizePoolScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> nameBlockCorner;
    platform::engine::Ref<platform::engine::Object> nameBlockCenter;
    platform::engine::Ref<ui::LocalizedText> name1;
    platform::engine::Ref<ui::LocalizedText> name2;
    // Parent of the prize rows.
    platform::engine::Ref<platform::engine::Object> spawner;

    void Initialize(const core::scenes::SceneParameter& parameter) override;
    // The rows' texts, in the pool's order.
    const std::vector<std::string>& Rows() const { return _rows; }

private:
    std::vector<std::string> _rows;
};

}  // namespace features::collection::VovedaroWheel
