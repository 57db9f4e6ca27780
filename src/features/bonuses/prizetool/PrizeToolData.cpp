/*
 * Ties the fields of an open prize to the names the JSON mapper reads them by from the backend's
 * answer.
 */
#include "features/bonuses/prizetool/PrizeToolData.h"

namespace features::bonuses::PrizeTool {

void OpenPrize::Map(foundation::json::Mapper<OpenPrize>& m) {
    m.Field("Id", &OpenPrize::Id);
    m.Field("PrizeSlug", &OpenPrize::PrizeSlug);
    m.Field("WinDate", &OpenPrize::WinDate);
    m.Field("AltChips", &OpenPrize::AltChips);
    m.Field("Title", &OpenPrize::Title);
}

}  // namespace features::bonuses::PrizeTool
