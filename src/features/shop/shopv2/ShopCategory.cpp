/*
 * Turns a sale kind into its lowercase key; the switch has no default, so a number cast from
 * outside the enum ends at the empty string.
 */
#include "features/shop/shopv2/ShopCategory.h"

namespace features::shop::ShopV2 {

const char* ToLowerString(PaymentMultipliers style) {
    switch (style) {
        case PaymentMultipliers::HotDeals:
            return "hotdeals";
        case PaymentMultipliers::Chips:
            return "chips";
        case PaymentMultipliers::Jokers:
            return "jokers";
        case PaymentMultipliers::Spins:
            return "spins";
        case PaymentMultipliers::FreeSpins:
            return "freespins";
    }
    return "";
}

}  // namespace features::shop::ShopV2
