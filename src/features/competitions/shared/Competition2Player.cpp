/*
 * Compares a competitor's id with the current user id that the socket layer reports.
 */
#include "features/competitions/shared/Competition2Player.h"

#include "core/network/socket/BaseSocket.h"

namespace features::competitions::Competition2Shared {

bool Player::IsUser() const {
    return UserId == core::network::BaseSocket::CurrentUserId();
}

}  // namespace features::competitions::Competition2Shared
