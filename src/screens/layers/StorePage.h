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
// An id that is empty gives no page either.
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

    static std::string For(core::Configuration::CasinoPlatform platform,
                           core::Configuration::VendorStore store, const std::string& bundleId,
                           const std::string& numericId);
    // For the running build; "" without a running configuration.
    static std::string Current();
};

}  // namespace screens::layers
