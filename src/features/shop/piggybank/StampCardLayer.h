#pragma once
// StampCardLayer: the popup "piggybank/Scenes/StampLayer", the stamp card of six (namespace
// features::shop::Piggybank): stamp i (from 0) shows exactly when i is below the feature's
// stamps, and the count reads "{0}/6".
//
// Rules: main thread only.

#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace platform::engine {
class Object;
}

namespace features::shop::Piggybank {

class StampCardLayer : public core::scenes::SceneController {
public:
    // --- Set in the scene
    std::vector<platform::engine::Ref<platform::engine::Object>> stamps;
    platform::engine::Ref<foundation::SkinableText> amountText;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::shop::Piggybank
