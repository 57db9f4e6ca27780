#pragma once
// InfoView: the album's info page (namespace features::collection::Symbols); while it shows,
// the button that opens it is hidden.
//
// Rules: main thread only.

#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace features::collection::Symbols {

class InfoView : public ui::SwitchViewController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> infoButton;

    void Activate(bool instant) override;
    void Deactivate(bool instant) override;
};

}  // namespace features::collection::Symbols
