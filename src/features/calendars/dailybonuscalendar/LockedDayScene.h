#pragma once
// LockedDayScene: the popup "LockedDayScene" of a tapped locked door (namespace
// features::calendars::DailyBonusCalendar), parameter "dayConfig" (DataResponse::DayConfig).
// A door after today tells the date it opens on; an earlier one that it can no longer be
// opened; an active door keeps the content's text.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class LockedDayScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::LocalizedText* desc = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
};

}  // namespace features::calendars::DailyBonusCalendar
