#pragma once
// Timer: the community event's end countdown (namespace features::calendars::CommunityEvent),
// written at Start and then every second while data is held. It runs on the device clock.
//
// Rules: main thread only; the ticks end with the component.

#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}

namespace features::calendars::CommunityEvent {

class Timer : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::Text* timerTxt = nullptr;

    void Tick();

protected:
    void Start() override;
};

}  // namespace features::calendars::CommunityEvent
