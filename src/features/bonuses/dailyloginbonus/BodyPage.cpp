/*
 * Turns a page's anchored x into the container position that shows it: 1080 gives -1080, and no
 * RectTransform gives 0.
 */
#include "features/bonuses/dailyloginbonus/BodyPage.h"

#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace features::bonuses::DailyLoginBonus {

double BodyPage::ScreenPosition() const {
    const auto* rect =
        dynamic_cast<const platform::ui::RectTransform*>(&GetObject().GetTransform());
    return rect ? -rect->AnchoredPosition().x : 0;
}

}  // namespace features::bonuses::DailyLoginBonus
