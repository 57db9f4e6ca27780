#pragma once
// OverviewCards: the cards other features place in the profile's overview tab (namespace
// features::profile::ProfileV2). A feature registers the template address of its card (a
// template with a ProfileV2Feature at or below its root) from its content registration; the
// overview tab instantiates every registered card, in registration order, into its card row
// and initialises them with the tab.
//
//   ProfileV2::RegisterOverviewCard("clubs/prefabs/ClubsFeatureV2");
//
// Rules: main thread only. An address registered twice is kept once.

#include <string>
#include <vector>

namespace features::profile::ProfileV2 {

void RegisterOverviewCard(std::string templateAddress);
void UnregisterOverviewCard(const std::string& templateAddress);
const std::vector<std::string>& OverviewCards();

}  // namespace features::profile::ProfileV2
