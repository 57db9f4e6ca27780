/*
 * Joins the fixed channel list with a process-wide list that features extend at run time; names
 * are compared exactly, case included.
 */
#include "foundation/LogChannels.h"

#include <algorithm>

namespace foundation::LogChannel {

namespace {

// Holds views, not copies, so a registered name's text must outlive every later use, as a string
// literal does.
std::vector<std::string_view>& Registered() {
    static std::vector<std::string_view> channels;
    return channels;
}

}  // namespace

std::vector<std::string_view> Known() {
    std::vector<std::string_view> known(All.begin(), All.end());
    known.insert(known.end(), Registered().begin(), Registered().end());
    return known;
}

void Register(std::string_view channel) {
    auto& channels = Registered();
    if (std::find(channels.begin(), channels.end(), channel) == channels.end() &&
        std::find(All.begin(), All.end(), channel) == All.end()) {
        channels.push_back(channel);
    }
}

}  // namespace foundation::LogChannel
