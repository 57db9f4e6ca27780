#pragma once
// DayIndexer: a door's two-digit day number drawn from the theme's digit pictures (namespace
// features::calendars::DailyBonusCalendar). 9 shows one right digit, 12 shows "1" and "2", and
// a number of 100 or more shows its first two digits.
//
//   indexer.SetIndex(12);   // ".../images/calendar/numbers/number_1" and "..._2"
//
// Rules: main thread only.

#include <string>

#include "platform/engine/Component.h"

namespace foundation {
class SkinableImage;
}
namespace ui {
class ImageFX;
}

namespace features::calendars::DailyBonusCalendar {

class DayIndexer : public platform::engine::Component {
public:
    // --- Set in the template
    foundation::SkinableImage* leftDigit = nullptr;
    foundation::SkinableImage* rightDigit = nullptr;
    ui::ImageFX* leftEffect = nullptr;
    ui::ImageFX* rightEffect = nullptr;

    struct Digits {
        // Empty: the left digit is hidden.
        std::string left;
        std::string right;
    };
    static Digits DigitsOf(int number);

    void SetIndex(int number);
    void StartIdle();
    void StopIdle();
};

}  // namespace features::calendars::DailyBonusCalendar
