#pragma once
// The log channel of the personal rudevav's lines ("[myrudevav] ..."), registered with the
// feature.

#include <string_view>

namespace features::leagues::MyRudevav {

inline constexpr std::string_view LogChannelName = "myrudevav";

}  // namespace features::leagues::MyRudevav
