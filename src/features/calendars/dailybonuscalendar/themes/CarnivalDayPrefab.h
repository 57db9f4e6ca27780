#pragma once
// Carnival::CarnivalDayPrefab: a door of the Carnival theme (namespace
// features::calendars::DailyBonusCalendar::Themes::Carnival); it behaves exactly as the
// animated door, and is its own type so that the theme's content can name it.
//
// Rules: main thread only.

#include "features/calendars/dailybonuscalendar/AnimationDayPrefab.h"

namespace features::calendars::DailyBonusCalendar::Themes::Carnival {

class CarnivalDayPrefab : public AnimationDayPrefab {};

}  // namespace features::calendars::DailyBonusCalendar::Themes::Carnival
