/*
 * Hands the claim's Path and its flags to GenericRequest and adds no field.
 */
#include "features/minigames/xmasgift/ClaimGiftRequest.h"

#include <string>

namespace features::minigames::XMasGift::Network {

ClaimGiftRequest::ClaimGiftRequest() : GenericRequest(std::string(Path), true, true, false) {}

}  // namespace features::minigames::XMasGift::Network
