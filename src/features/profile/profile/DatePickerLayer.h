#pragma once
// DatePickerLayer: the birthday's picker "profile/v2/scenes/date-picker-layer" (namespace
// features::profile::ProfileV2), opened with "currentDate" (a BirthDate); a missing date
// opens on today. The day's range follows the month and the year (by a button, a hold or
// typing) and the day is clamped into it. Confirm raises OnDatePicked once; confirm and close
// drop every listener of OnDatePicked.
//
// Rules: main thread only.

#include <string_view>

#include "features/profile/profile/DateEntry.h"
#include "features/profile/profile/ProfilePopup.h"
#include "features/profile/profile/ProfileRequests.h"
#include "platform/engine/Event.h"

namespace features::profile::ProfileV2 {

class DatePickerLayer : public ProfilePopup {
public:
    static constexpr std::string_view Address = "profile/v2/scenes/date-picker-layer";
    static constexpr std::string_view CurrentDateKey = "currentDate";

    static platform::engine::Event<const BirthDate&>& OnDatePicked();

    // --- Set in the scene
    platform::engine::Ref<DateEntry> dayEntry;
    platform::engine::Ref<DateEntry> monthEntry;
    platform::engine::Ref<DateEntry> yearEntry;

    void OnMonthValueChanged(DateEntry::DateEntryType type, int value);
    void OnTapConfirm();
    void Close();

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void ClampDay();

    platform::engine::Subscription _month;
    platform::engine::Subscription _year;
    platform::engine::Subscription _confirm;
};

}  // namespace features::profile::ProfileV2
