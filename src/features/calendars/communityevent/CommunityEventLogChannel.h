#pragma once
// The log channel of the community event's lines ("[community-event] ..."), registered with
// the feature.

#include <string_view>

namespace features::calendars::CommunityEvent {

inline constexpr std::string_view LogChannelName = "community-event";

}  // namespace features::calendars::CommunityEvent
