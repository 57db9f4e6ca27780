/*
 * Keeps one process-wide list of template addresses, in the order they were first registered.
 */
#include "features/profile/profile/OverviewCards.h"

#include <algorithm>
#include <utility>

namespace features::profile::ProfileV2 {

namespace {

std::vector<std::string>& Registered() {
    // Built on the first call, so registration works even during the static initialisation of
    // another source file.
    static std::vector<std::string> addresses;
    return addresses;
}

}  // namespace

void RegisterOverviewCard(std::string templateAddress) {
    auto& addresses = Registered();
    if (std::find(addresses.begin(), addresses.end(), templateAddress) == addresses.end()) {
        addresses.push_back(std::move(templateAddress));
    }
}

void UnregisterOverviewCard(const std::string& templateAddress) {
    auto& addresses = Registered();
    // Removes the address and keeps the order of the rest; an unknown address changes nothing.
    addresses.erase(std::remove(addresses.begin(), addresses.end(), templateAddress),
                    addresses.end());
}

// Returns the live list, not a copy: registering or unregistering while iterating over it can
// invalidate the iterators.
const std::vector<std::string>& OverviewCards() {
    return Registered();
}

}  // namespace features::profile::ProfileV2
