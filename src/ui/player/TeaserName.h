#pragma once
// The name of the teaserable whose teaser a holder shows, "(gone)" once it is.

#include <string>

namespace ui {
class TeaserHolder;
}

namespace ui::player {

std::string TeaserName(const ui::TeaserHolder& holder);

}  // namespace ui::player
