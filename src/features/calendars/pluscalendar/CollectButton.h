#pragma once
// CollectButton: a stage item's collect button and its collected mark (namespace
// features::calendars::PlusCalendar). The button shows for a collectable stage that is not
// locked (or, on the gift stage, also a locked one); otherwise the mark shows once the free
// rewards are taken. A tap on a stage whose free rewards are taken, with the pass held and
// the Plus ones open, collects the Plus rewards at once; any other tap opens the collect scene.
//
// Rules: main thread only.

#include <optional>

#include "features/calendars/pluscalendar/PlusCalendarData.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::PlusCalendar {

class CollectButton : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Object* button = nullptr;
    platform::engine::Object* collected = nullptr;

    // Whether the collected mark is now shown.
    bool Set(const Network::Stage& stage, bool lastDay);
    void OnTapCollect();

private:
    std::optional<Network::Stage> _stage;
};

}  // namespace features::calendars::PlusCalendar
