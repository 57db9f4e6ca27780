#pragma once
// UpgradeItem: one further level in a talent slot's level list (namespace
// features::calendars::DailyBonusCalendar): its title and description with the level's
// multiplier, amount and "level/max", the talent's icon and, for all but the last level, the
// arrow to the next row.
//
// Rules: main thread only.

#include <string>

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}
namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::calendars::DailyBonusCalendar {

class UpgradeItem : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* title = nullptr;
    ui::LocalizedText* desc = nullptr;
    foundation::SkinableImage* icon = nullptr;
    foundation::SkinableText* iconText = nullptr;
    platform::engine::Object* arrow = nullptr;

    void Initialize(const std::string& type, const DataResponse::TalentConfig& talentConfig,
                    int level, int maxLevel);
};

}  // namespace features::calendars::DailyBonusCalendar
