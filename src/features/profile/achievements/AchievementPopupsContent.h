#pragma once
// The compiled-in popups of the achievements (namespace features::profile::Achievements): the
// detail popup, the collect popup ("ConfirmButton"), the filter popup (four switches
// "NotStartedSwitch", "InProgressSwitch", "AvailableSwitch", "UnlockedSwitch"), the sort popup
// ("DefaultSort", "AlphabetSort", "ProgressSort", "NewSort"), the help popup and the gem shop's
// help popup. Each closes with its "CloseButton".
//
// Rules: main thread only; registrations are process-wide.

#include <string>
#include <vector>

namespace platform::engine {
class Object;
}

namespace features::profile::Achievements {

// A reward object (icon, amount, name, extension container) under parent.
void BuildRewardObject(platform::engine::Object& root);

void RegisterAchievementPopupsContent(std::vector<std::string> skinLabels);

}  // namespace features::profile::Achievements
