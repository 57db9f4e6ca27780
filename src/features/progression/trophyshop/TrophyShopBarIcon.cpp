/*
 * Shows the trophy wallet on the top bar and opens the shop on a tap. Start subscribes to the
 * feature's changes and draws once itself, since Updated only covers later ones.
 */
#include "features/progression/trophyshop/TrophyShopBarIcon.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "foundation/assets/SkinableText.h"

namespace features::progression::TrophyShop {

void TrophyShopBarIcon::Start() {
    if (auto* shop = Feature::Instance()) {
        _updated = shop->Updated.SubscribeScoped([this](Feature&) { Show(); });
    }
    Show();
}

void TrophyShopBarIcon::OnDestroy() {
    // Ends the callback, which holds a bare this, before the base class cleans up.
    _updated.Reset();
    Component::OnDestroy();
}

void TrophyShopBarIcon::Show() {
    const auto* shop = Feature::Instance();
    if (amountLabel) {
        // Without the feature the label shows the text for 0.
        amountLabel->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(shop ? shop->Wallet() : 0));
    }
}

void TrophyShopBarIcon::OnTap() {
    if (auto* shop = Feature::Instance()) {
        shop->OpenMainScene(std::string());
    }
}

}  // namespace features::progression::TrophyShop
