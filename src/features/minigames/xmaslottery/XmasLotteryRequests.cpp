#include "features/minigames/xmaslottery/XmasLotteryRequests.h"

#include <string>

namespace features::minigames::XmasLottery {

GetRequest::GetRequest() : GenericRequest(std::string(Path), true, true, false) {}

}  // namespace features::minigames::XmasLottery
