#pragma once
// HelpScene: the plus calendar's help overlay (namespace features::calendars::PlusCalendar);
// its pages come with the theme and it reads no parameter.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::calendars::PlusCalendar {

class HelpScene : public core::scenes::SceneController {
protected:
    void Initialize(const core::scenes::SceneParameter& /*parameter*/) override {}
};

}  // namespace features::calendars::PlusCalendar
