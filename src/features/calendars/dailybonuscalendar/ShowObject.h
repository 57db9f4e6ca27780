#pragma once
// Show: sets a scene reference's object active or inactive; a reference the scene left empty
// is skipped.

#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

inline void Show(platform::engine::Object* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace features::calendars::DailyBonusCalendar
