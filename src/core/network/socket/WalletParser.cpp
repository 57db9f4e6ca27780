/*
 * Walks from payload over user to wallet and writes both amounts to the user data; a missing step
 * or an empty wallet ends it silently.
 */
#include "core/network/socket/WalletParser.h"

#include "core/network/requests/user/IUserDataSink.h"
#include "core/network/socket/internal/PushReads.h"

namespace core::network {

void WalletParser::ParseMessage(const foundation::json::Value& message) {
    const auto payload = internal::Member(message, "payload");
    const auto user = payload ? internal::Member(*payload, "user") : std::nullopt;
    if (!user) {
        return;
    }
    const auto wallet = internal::Member(*user, "wallet");
    if (!wallet || !internal::HasContent(*wallet)) {
        return;
    }
    // Both amounts are read before either is set, so a malformed wallet throws with the player's
    // balance unchanged.
    const Wallet values = internal::ReadWallet(*wallet, "payload.user.wallet");
    auto& userData = internal::Require(_services.userData, "user data");
    userData.SetWalletChips(values.Chips);
    userData.SetWalletReal(values.Real);
}

}  // namespace core::network
