#pragma once
// ProfilePopup: the base of the profile's small pickers (namespace features::profile::ProfileV2):
// the date, gender and country-code pickers. Each reports its result through a static event
// that its opener subscribes to before opening it; confirming or closing clears that event, so
// a result reaches only the opener of that popup, at most once.
//
//   DatePickerLayer::OnDatePicked().Subscribe(onPicked);
//   scenes.ShowPopupScene(std::string(DatePickerLayer::Address), parameters);
//
// Enter animation, every tween over speed: the panel's height grows from 220 to
// targetPopupHeight and its alpha from 0 to 1 after speed x 0.25 (out-back for the height);
// its y slides from startPopupPos.first to .second (out-back) and its scale from 0.5 to 1.
//
// Rules: main thread only.

#include <utility>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Object;
}
namespace ui {
class DefaultButton;
}

namespace features::profile::ProfileV2 {

class ProfilePopup : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<platform::engine::Object> popupHolder;
    platform::engine::Ref<ui::DefaultButton> confirmBtn;
    double targetPopupHeight = 500;
    std::pair<double, double> startPopupPos{-200, 0};
    double speed = 0.5;

    void PlayEnterAnimation();
};

}  // namespace features::profile::ProfileV2
