#pragma once
// DuelCountdown: what the duel's info scene and lobby button count down to the window's start
// (namespace features::competitions::HighrollerDuel): the translation of
// "highroller.available_in" and the time from the server's now to the start as "mm:ss"
// ("--:--" before any duel entry has been seen, "00:00" once it has passed).
//
// Rules: main thread only.

#include <string>

namespace features::competitions::HighrollerDuel::DuelCountdown {

std::string Translation();
std::string UntilStart();

}  // namespace features::competitions::HighrollerDuel::DuelCountdown
