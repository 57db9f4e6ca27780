#pragma once
// The shop's categories and the kinds of sale the heartbeat announces (namespace
// features::shop::ShopV2). The numbers are the values a scene parameter "goto" carries.

namespace features::shop::ShopV2 {

enum class ShopCategory { None = 0, HotDeals = 1, Chips = 2, Joker = 3, Spins = 4, FreeSpins = 5 };

// The keys of the running sales; only Chips, Jokers and FreeSpins are ever stored.
enum class PaymentMultipliers { HotDeals = 0, Chips = 1, Jokers = 2, Spins = 3, FreeSpins = 4 };

// "hotdeals", "chips", "jokers", "spins", "freespins".
const char* ToLowerString(PaymentMultipliers style);

}  // namespace features::shop::ShopV2
