#pragma once
// Wallet: the balances inside user blocks, purchase answers and the main socket's wallet
// pushes. Read by member name without regard to case ("chips", "real").

#include <cstdint>

#include "foundation/json/JsonMapping.h"

namespace core::network {

struct Wallet {
    std::int64_t Chips = 0;  // the chip balance
    std::int32_t Real = 0;   // read with the record; nothing in the client uses it

    static void Map(foundation::json::Mapper<Wallet>& m);
};

}  // namespace core::network
