/*
 * Hides the badge after the base's Initialize, so the base's own setup cannot follow it.
 */
#include "features/competitions/spincup/TabTeaser.h"

namespace features::competitions::SpinCup {

void TabTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultProgressTeaser::Initialize(teaser);
    SetBadgeVisibility(false);
}

}  // namespace features::competitions::SpinCup
