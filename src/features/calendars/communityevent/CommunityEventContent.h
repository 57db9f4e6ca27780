#pragma once
// The community event's compiled-in content (namespace features::calendars::CommunityEvent):
// the main scene, the collect and info popups and the rotation teaser, under the addresses of
// Event.

#include <string>
#include <vector>

namespace features::calendars::CommunityEvent {

void RegisterCommunityEventContent(std::vector<std::string> skinLabels);

}  // namespace features::calendars::CommunityEvent
