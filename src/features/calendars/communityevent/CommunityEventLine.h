#pragma once
// CommunityEventLine: "Community event: <reached>/<goal> | milestone <n> <stage> reached |
// paid in <n> | ends in <d> d <hh:mm>" whenever the event's summary changes (an answer, a
// broadcast, a minute of the countdown). The stage is bronze, silver or gold, "no stage" before
// the first; after the end the last part reads "event over".

#include <chrono>
#include <string>

#include "ui/player/PlayerLine.h"

namespace features::calendars::CommunityEvent {

class Event;

class CommunityEventLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

    // The summary of the event's data; empty without data.
    static std::string Text(const Event& event);

private:
    std::string _last;
};

}  // namespace features::calendars::CommunityEvent
