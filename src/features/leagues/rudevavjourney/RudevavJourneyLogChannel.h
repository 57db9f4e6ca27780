#pragma once
// The log channel of the journey's lines ("[RudevavJourney] ..."), registered with the feature.

#include <string_view>

namespace features::leagues::RudevavJourney {

inline constexpr std::string_view LogChannelName = "RudevavJourney";

}  // namespace features::leagues::RudevavJourney
