#pragma once
// Egypt::EgyptDayConfig: the Egypt theme's day layout (namespace
// features::calendars::DailyBonusCalendar::Themes::Egypt): for each day the room picture and
// the first part of its treasure's animation names. It sits on the object of the strip's days
// manager, where the Egypt doors look it up.
//
//   config.dayConfig = {{.roomSlug = "room-a", .treasurePrefix = "chest"}, ...};
//   config.Label();                        // day = position, name = "Day <position>"
//   config.Find(3);                        // the first entry of day 3, or null
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

struct EgyptDayConfigInspectorWrapper {
    std::string name;
    int day = 0;
    std::string roomSlug;
    std::string treasurePrefix;
};

class EgyptDayConfig : public platform::engine::Component {
public:
    // --- Set in the scene
    std::vector<EgyptDayConfigInspectorWrapper> dayConfig;

    // The authoring step: each entry's day is its position and its name "Day <position>".
    void Label();
    const EgyptDayConfigInspectorWrapper* Find(int day) const;
};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
