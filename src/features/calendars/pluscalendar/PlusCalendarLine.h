#pragma once
// PlusCalendarLine: "Plus calendar: stage <n> of <stages> <status> <progress>% | <k> collectable
// | pass yes/no | ends in <d> d <hh>:<mm>" whenever the held calendar's summary changes (a
// read, a push, the season's clock). Without a running stage the first part reads "no stage
// running"; after the last goal the end reads "season over".

#include <cstdint>
#include <string>

#include "ui/player/PlayerLine.h"

namespace features::calendars::PlusCalendar {

class Event;

class PlusCalendarLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The summary of the event's calendar at that server time; empty without one.
    static std::string Text(const Event& event, std::int64_t serverNow);

private:
    std::string _last;
};

}  // namespace features::calendars::PlusCalendar
