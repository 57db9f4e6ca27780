// The trophy shop: the feature that keeps the trophy and achievement-gem balances, its scene,
// its player lines and log channel, and the teaser action that opens the shop at an item.

#include <string>

#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "core/feature/TeaserActionsManager.h"
#include "features/progression/trophyshop/TrophyShopContent.h"
#include "features/progression/trophyshop/TrophyShopFeature.h"
#include "features/progression/trophyshop/TrophyShopLine.h"
#include "features/progression/trophyshop/TrophyShopListLine.h"
#include "features/progression/trophyshop/TrophyShopLogChannel.h"

namespace {

void RegisterTeaserAction() {
    core::feature::TeaserActionsManager::RegisterAction(
        "open_trophyshop_goto", [](const std::string& goTo) {
            if (auto* shop = features::progression::TrophyShop::Feature::Instance()) {
                shop->OpenMainScene(goTo);
            }
        });
    core::feature::AppCommands::Bind("open_premiumshop", [](const std::string&) {
        if (auto* shop = features::progression::TrophyShop::Feature::Instance()) {
            shop->OpenMainScene(std::string());
        }
    });
}

}  // namespace

CASINO_FEATURE_REGISTRATION(progression, trophyshop) {
    namespace TrophyShop = features::progression::TrophyShop;
    registration.AddComponent<TrophyShop::Feature>("TrophyShop", "trophy-shop", 120);
    registration.AddLogChannel(TrophyShop::LogChannelName);
    registration.AddContent(&TrophyShop::RegisterTrophyShopContent);
    registration.AddPlayerLine<TrophyShop::TrophyShopLine>();
    registration.AddPlayerLine<TrophyShop::TrophyShopListLine>();
    registration.AddHooks(&RegisterTeaserAction);
}
