#pragma once
// StorePage: the address of the app's page in the store it was built for (namespace
// screens::layers), opened by the rating box and the update reminder.
//
//   platform   store     page
//   IOS        any       AppStorePrefix + the numeric store id
//   Android    Amazon    AmazonPrefix + the bundle id
//   Android    Google    GooglePlayPrefix + the bundle id
//   Windows    any       WindowsPage
//   other                "" (none)
//
// An id that is empty gives no page either. The rating page differs:
//
//   platform     store     page
//   IOS          any       "" (none)
//   other        Google    GooglePlayMarketPrefix + the bundle id
//   Windows      other     WindowsReviewPage
//   other                  ""
//
// Rules: main thread only (Current reads the running configuration).

#include <string>
#include <string_view>

#include "core/config/BuildTypes.h"

namespace screens::layers {

struct StorePage {
    static constexpr std::string_view AppStorePrefix = "https://apps.apple.com/app/id";
    static constexpr std::string_view AmazonPrefix = "amzn://apps/android?p=";
    static constexpr std::string_view GooglePlayPrefix =
        "https://play.google.com/store/apps/details?id=";
    static constexpr std::string_view WindowsPage = "ms-windows-store://pdp/?ProductId=vantaro";
    static constexpr std::string_view GooglePlayMarketPrefix = "market://details?id=";
    static constexpr std::string_view WindowsReviewPage =
        "ms-windows-store://review/?ProductId=vantaro";

    static std::string For(core::Configuration::CasinoPlatform platform,
                           core::Configuration::VendorStore store, const std::string& bundleId,
                           const std::string& numericId);
    static std::string RatingFor(core::Configuration::CasinoPlatform platform,
                                 core::Configuration::VendorStore store,
                                 const std::string& bundleId);
    // For the running build; "" without a running configuration.
    static std::string Current();
    static std::string RatingPage();
};

}  // namespace screens::layers
