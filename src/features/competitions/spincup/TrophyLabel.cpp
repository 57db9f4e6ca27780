/*
 * Formats amounts as chip strings with the icon behind them, and reaches the trophy shop through
 * its running instance; without one the wallet reads as 0 and opening the shop does nothing.
 */
#include "features/competitions/spincup/TrophyLabel.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/TextIcons.h"

namespace features::competitions::SpinCup {

std::string TrophyText(std::int64_t amount) {
    return core::l10n::CoreExtensionMethods::ToChipString(amount) + " " +
           foundation::TextIcons::Trophy();
}

std::string WalletTrophyText() {
    const auto* shop = progression::TrophyShop::Feature::Instance();
    return TrophyText(shop ? shop->Wallet() : 0);
}

void OpenTrophyShop() {
    if (auto* shop = progression::TrophyShop::Feature::Instance()) {
        shop->OpenMainScene("");
    }
}

}  // namespace features::competitions::SpinCup
