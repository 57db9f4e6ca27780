/*
 * Sets up the raffle item call and maps its JSON answer in two levels: GetResponse reads the
 * optional Data object, and Root reads Amount inside it.
 */
#include "features/minigames/xmaslottery/XmasLotteryRequests.h"

#include <string>

namespace features::minigames::XmasLottery {

GetRequest::GetRequest() : GenericRequest(std::string(Path), true, true, false) {}

}  // namespace features::minigames::XmasLottery

namespace features::minigames::XmasLottery {

void Root::Map(foundation::json::Mapper<Root>& m) {
    m.Field("Amount", &Root::Amount);
}

void GetResponse::Map(foundation::json::Mapper<GetResponse>& m) {
    m.Field("Data", &GetResponse::Data);
}

}  // namespace features::minigames::XmasLottery
