#pragma once
// UpdateReminderScene: the popup "update-reminder/scenes/UpdateReminder" that asks the player
// to install a newer version (namespace screens::layers). The heartbeat's update check opens
// it with "reward" (optional chips promised for the upgrade) and "closeable" (false for a
// forced update).
//
// With a reward the chip text shows it with the chip icon; without one it stays as the
// template has it. Unless "closeable" is true the close button is removed, so a forced update
// is left only through the update button. The update button opens the build's store page
// (StorePage) and the popup stays.
//
// Rules: main thread only. The fields are set by the scene template.

#include <string_view>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}

namespace screens::layers {

class UpdateReminderScene : public core::scenes::SceneController {
public:
    static constexpr std::string_view Address = "update-reminder/scenes/UpdateReminder";

    // --- Set in the scene template
    platform::engine::Ref<foundation::SkinableText> chipsAmount;
    platform::engine::Ref<platform::engine::Object> closeButton;

    void OnTapUpdateButton();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace screens::layers
