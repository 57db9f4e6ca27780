#pragma once
// Symbols: the four symbol pictures of a raffle ticket or a draw (namespace
// features::calendars::DailyBonusCalendar). Position i shows symbol ids[i] of the theme, in its
// active look for the first `matches` positions; positions beyond the ids are hidden.
//
// Rules: main thread only.

#include <vector>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
}

namespace features::calendars::DailyBonusCalendar {

class Symbols : public platform::engine::Component {
public:
    // --- Set in the template
    std::vector<foundation::SkinableImage*> images;

    void Initialize(const std::vector<int>& ids, int matches);
};

}  // namespace features::calendars::DailyBonusCalendar
