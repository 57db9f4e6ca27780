/*
 * Binds the 64-bit chip balance and the 32-bit Real value to JSON.
 */
#include "core/base/Wallet.h"

namespace core::network {

void Wallet::Map(foundation::json::Mapper<Wallet>& m) {
    m.Field("Chips", &Wallet::Chips);
    m.Field("Real", &Wallet::Real);
}

}  // namespace core::network
