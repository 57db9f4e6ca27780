#pragma once
// BannerLine: "Teaser banner 2/3: <teaserable>", the page the lobby's rotating banner turns to
// as the player counts, and whose teaser it is.

#include <string>

namespace features::lobby {
class RotationTeaserList;
}

namespace features::lobby {

// Empty for a page the banner does not have, or a banner that is not shown.
std::string BannerLine(const features::lobby::RotationTeaserList& banner, int page);

}  // namespace features::lobby
