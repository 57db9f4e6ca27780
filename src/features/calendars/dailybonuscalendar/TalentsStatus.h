#pragma once
// TalentsStatus: the trophy factory's summary on the calendar screens (namespace
// features::calendars::DailyBonusCalendar): the production per hour, the storage ("3/8") and
// the time to the next trophy, or the full state. While shown it redraws every second, the
// first time at once.
//
// Rules: main thread only.

#include <string_view>

#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::calendars::DailyBonusCalendar {

class TalentsStatus : public platform::engine::Component {
public:
    static constexpr std::string_view TimerId = "talentsStatus";

    // --- Set in the scene
    foundation::SkinableText* amountLabel = nullptr;
    ui::LocalizedText* speedLabel = nullptr;
    ui::ProgressBar* progressBar = nullptr;
    foundation::SkinableText* timerLabel = nullptr;
    platform::engine::Object* fullState = nullptr;

    void UpdateStatus();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace features::calendars::DailyBonusCalendar
