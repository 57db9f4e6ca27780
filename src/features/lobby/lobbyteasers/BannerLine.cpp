/*
 * Builds the one-line description of a banner page from the list's sorted holders.
 */
#include "features/lobby/lobbyteasers/BannerLine.h"

#include "features/lobby/lobbyteasers/RotationTeaserList.h"
#include "platform/engine/Object.h"
#include "ui/player/TeaserName.h"
#include "ui/teasers/TeaserHolder.h"

namespace features::lobby {

using ui::player::TeaserName;

std::string BannerLine(const features::lobby::RotationTeaserList& banner, int page) {
    const auto& holders = banner.SortedHolders();
    // Pages count from zero: with 3 holders, 0 to 2 pass and 3 gives the empty string. This also
    // keeps the index below in range.
    if (page < 0 || static_cast<std::size_t>(page) >= holders.size() ||
        !banner.GetObject().ActiveInHierarchy()) {
        return {};
    }
    return "Teaser banner " + std::to_string(page + 1) + "/" + std::to_string(holders.size()) +
           ": " + TeaserName(*holders[static_cast<std::size_t>(page)]);
}

}  // namespace features::lobby
