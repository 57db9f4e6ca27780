#include "core/network/requests/user/PremiumResponseData.h"

namespace core::network {

void PremiumResponseData::Map(foundation::json::Mapper<PremiumResponseData>& m) {
    m.Field("Status", &PremiumResponseData::Status);
    m.Field("BookNextTime", &PremiumResponseData::BookNextTime).Key("book_next");
    m.Field("Platform", &PremiumResponseData::Platform);
}

}  // namespace core::network
