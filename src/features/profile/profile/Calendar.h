#pragma once
// Calendar: the few date sums of the profile's birthday (namespace features::profile::ProfileV2).
//
//   Calendar::DaysInMonth(2000, 2);   // 29
//   Calendar::Today();                // the device's date (UTC)

#include "features/profile/profile/ProfileRequests.h"

namespace features::profile::ProfileV2::Calendar {

// Days of the month (1 to 12) in the year; 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
bool IsValid(const BirthDate& date);
BirthDate Today();

}  // namespace features::profile::ProfileV2::Calendar
