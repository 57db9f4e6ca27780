#pragma once
// The log channel of the mailbox's lines ("[mailbox] ..."), registered with the feature.

#include <string_view>

namespace features::social::Mailbox {

inline constexpr std::string_view LogChannelName = "mailbox";

}  // namespace features::social::Mailbox
