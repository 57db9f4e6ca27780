/*
 * Follows the chain from holder to teaser to teaserable and gives the name of the teaserable's
 * object; a null at either step ends in "(gone)".
 */
#include "ui/player/TeaserName.h"

#include "core/feature/BaseTeaserable.h"
#include "core/feature/Teaser.h"
#include "platform/engine/Object.h"
#include "ui/teasers/TeaserHolder.h"

namespace ui::player {

std::string TeaserName(const ui::TeaserHolder& holder) {
    const auto& teaser = holder.Teaser();
    const auto* owner = teaser ? teaser->AssociatedTeaserable() : nullptr;
    return owner ? owner->GetObject().Name() : std::string("(gone)");
}

}  // namespace ui::player
