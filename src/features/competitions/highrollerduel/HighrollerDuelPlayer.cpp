/*
 * Compares the id with the socket's current user on each call, so no answer is kept.
 */
#include "features/competitions/highrollerduel/HighrollerDuelPlayer.h"

#include "core/network/socket/BaseSocket.h"

namespace features::competitions::HighrollerDuel::Service {

bool Player::IsUser() const {
    return UserId == core::network::BaseSocket::CurrentUserId();
}

}  // namespace features::competitions::HighrollerDuel::Service
