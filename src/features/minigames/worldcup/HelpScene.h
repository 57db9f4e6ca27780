#pragma once
// Worldcup::HelpScene: the football event's rules (namespace features::minigames::Worldcup);
// the first page names the app ("casino" = its localised name).
//
// Rules: main thread only. The fields are set by the scene template.

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace ui {
class LocalizedText;
}

namespace features::minigames::Worldcup {

class HelpScene : public core::scenes::SceneController {
public:
    // --- Set in the scene template
    platform::engine::Ref<ui::LocalizedText> firstPageDesc;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::minigames::Worldcup
