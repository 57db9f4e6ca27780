// The shop: the feature "shopv2", its scenes (with the high-roller information popup it opens),
// its player lines, its log channel and the "coupon" app command.

#include <string>

#include "core/base/FeatureAddresses.h"
#include "core/feature/AppCommands.h"
#include "core/feature/FeatureRegistry.h"
#include "features/shop/shopv2/InfoPopups.h"
#include "features/shop/shopv2/PaymentBarContent.h"
#include "features/shop/shopv2/ShopCard.h"
#include "features/shop/shopv2/ShopV2Content.h"
#include "features/shop/shopv2/ShopV2Feature.h"
#include "features/shop/shopv2/ShopV2Line.h"
#include "features/shop/shopv2/ShopV2LogChannel.h"

// The registration only records what the shop offers; the two hooks at the end install and remove
// the callbacks the cards use. Both callbacks bound here look the feature up through
// Feature::Instance() on each call and capture nothing, so they can be bound while no feature
// exists.
CASINO_FEATURE_REGISTRATION(shop, shopv2) {
    namespace ShopV2 = features::shop::ShopV2;
    registration.AddComponent<ShopV2::Feature>("ShopV2", std::string(ShopV2::Feature::Name), 400);
    registration.AddContent(&ShopV2::RegisterShopV2Content);
    registration.AddContent(&ShopV2::RegisterPaymentBarContent);
    registration.AddContent(&ShopV2::RegisterInfoPopupsContent);
    registration.AddPlayerLine<ShopV2::ShopV2Line>();
    registration.AddLogChannel(ShopV2::LogChannelName);
    registration.AddHooks(
        [] {
            using core::scenes::FeatureAddresses;
            FeatureAddresses::Register(FeatureAddresses::Subscription,
                                       std::string(ShopV2::Feature::SubscriptionSceneAddress));
            ShopV2::ShopCardServices cards;
            // done is moved into the feature, which then has to answer it; this lambda must not
            // touch it afterwards.
            cards.pictureExists = [](const std::string& address, std::function<void(bool)> done) {
                if (auto* feature = ShopV2::Feature::Instance()) {
                    feature->PictureExists(address, std::move(done));
                } else {
                    // Without a running feature the picture counts as absent. Answering at once
                    // matters, since a card waiting for done would otherwise hear nothing.
                    done(false);
                }
            };
            ShopV2::ShopCardServices::Set(std::move(cards));
            // The text given to "coupon" goes to OpenCouponScene unchanged; with no running
            // feature the command does nothing.
            core::feature::AppCommands::Bind("coupon", [](const std::string& coupon) {
                if (auto* shop = ShopV2::Feature::Instance()) {
                    shop->OpenCouponScene(coupon);
                }
            });
        },
        [] { return ShopV2::ShopCardServices::Get().Unset(); });
}
