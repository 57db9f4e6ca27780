#pragma once
// StoreHelper: the store product id of a price point (the backend's price in hundredths of the
// base currency: 299 for 2.99) for the store the build sells through, and the price point
// read back out of such an id.
//
//   StoreHelper::GetProductIdentifier(299, true);        // "offer_299_playstore" on Google
//   StoreHelper::GetPriceTier("offer_299_playstore", true);   // 299
//
// The statics read the running build (Config::Running(): target store, bundle id, edition)
// and Device::RunningOnIphone; the overloads taking a Build answer for any build, for tests
// and tools.
//
//   Google   offer_299_playstore          Huawei   offer_299_huawei
//   Amazon   <bundle id>.offer_299_amazon_appstore
//   Windows  offer_299_windows            Apple store, not on an iPhone   offer_299
//   on an iPhone or iPad, any store: offer_299 + "_2" (main product's editions only)
//            + "_appstore_" + the third part of the bundle id
//
// Rules: pure functions of their inputs; main thread for the running-build forms.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/config/BuildTypes.h"

namespace core::payment {

class StoreHelper {
public:
    static constexpr std::string_view OfferPrefix = "offer_";

    // What an id depends on.
    struct Build {
        Configuration::VendorStore targetStore = Configuration::VendorStore::Google;
        std::string bundleId;
        Configuration::BundleName edition = Configuration::BundleName::Unknown;
        bool runningOnIphone = false;

        // The running build; Google with an empty bundle id when no configuration runs.
        static Build Running();
    };

    // Empty, with an error line on "payment", for the price point 0.
    static std::string GetProductIdentifier(std::int32_t pricePoint, bool isOffer);
    static std::string GetProductIdentifier(std::string_view pricePoint, bool isOffer);
    static std::string GetIosProductExtension();
    // 0 when the id holds no readable price point.
    static std::int32_t GetPriceTier(std::string_view productIdentifier, bool isOffer);

    static std::string GetProductIdentifier(const Build& build, std::int32_t pricePoint,
                                            bool isOffer);
    static std::string GetProductIdentifier(const Build& build, std::string_view pricePoint,
                                            bool isOffer);
    static std::string GetIosProductExtension(const Build& build);
    static std::int32_t GetPriceTier(const Build& build, std::string_view productIdentifier,
                                     bool isOffer);
};

}  // namespace core::payment
