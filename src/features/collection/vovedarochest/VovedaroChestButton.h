#pragma once
// VovedaroChest::Components::VovedaroChestButton: a button that shows the chest's finished
// count ("n/3") and one mark per finished task, and opens the chest overlay
// "fortunachest/VovedaroChest" (namespace features::collection::VovedaroChest::Components).
//
// Rules: main thread only. Follows the feature's Updated from its creation while enabled.

#include <array>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/DefaultButton.h"

namespace foundation {
class SkinableText;
}

namespace features::collection::VovedaroChest {
class Feature;
}

namespace features::collection::VovedaroChest::Components {

class VovedaroChestButton : public ui::DefaultButton {
public:
    // --- Set in the scene
    std::array<platform::engine::Ref<platform::engine::Object>, 3> indicators;
    platform::engine::Ref<foundation::SkinableText> labelText;

    void DataUpdated(Feature& feature);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ActualClick() override;

private:
    void Follow();

    platform::engine::Subscription _updated;
};

}  // namespace features::collection::VovedaroChest::Components
