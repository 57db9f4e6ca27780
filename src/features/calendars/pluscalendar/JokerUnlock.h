#pragma once
// JokerUnlock: a past stage's joker price (namespace features::calendars::PlusCalendar); hidden
// at price 0.
//
// Rules: main thread only.

#include <cstdint>

#include "platform/engine/Component.h"

namespace platform::ui {
class Text;
}

namespace features::calendars::PlusCalendar {

class JokerUnlock : public platform::engine::Component {
public:
    // --- Set in the template
    platform::ui::Text* amountLabel = nullptr;

    void Set(std::int32_t jokerPrice);
};

}  // namespace features::calendars::PlusCalendar
