/*
 * Writes the two balances as one line of text when that text changes, and writes nothing until the
 * feature knows them.
 */
#include "features/progression/trophyshop/TrophyShopLine.h"

#include "features/progression/trophyshop/TrophyShopFeature.h"

namespace features::progression::TrophyShop {

namespace {

// Blanks go in from the right, so the positions still to come stay valid: 1234567 becomes "1234
// 567", then "1 234 567". Three digits or fewer get none.
std::string Grouped(std::int64_t n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), " ");
    }
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string TrophyShopLine::Text(std::int64_t trophies, std::int64_t gems) {
    return "Trophies: " + Grouped(trophies) + " | gems " + Grouped(gems);
}

void TrophyShopLine::Update() {
    const auto* shop = Feature::Instance();
    if (!shop || !shop->HasBalances()) {
        _last.Clear();
        return;
    }
    const auto text = Text(shop->Wallet(), shop->GemsWallet());
    if (_last.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::progression::TrophyShop
