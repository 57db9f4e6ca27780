/*
 * Builds store addresses from a platform, a store and an app id. For and RatingFor work from their
 * arguments alone, while Current and RatingPage feed them from the running configuration. An empty
 * string stands for "no page", so a caller has to test for it before opening the result.
 */
#include "screens/layers/StorePage.h"

#include "core/config/BuildSettings.h"
#include "core/config/Config.h"
#include "services/frameworks/RuntimeFrameworkSettings.h"

namespace screens::layers {

std::string StorePage::For(core::Configuration::CasinoPlatform platform,
                           core::Configuration::VendorStore store, const std::string& bundleId,
                           const std::string& numericId) {
    using core::Configuration::CasinoPlatform;
    using core::Configuration::VendorStore;
    // Keeps a bare prefix from being returned: the id "123" is appended as it is, while an empty
    // id yields an empty string.
    const auto page = [](std::string_view prefix, const std::string& id) {
        return id.empty() ? std::string() : std::string(prefix) + id;
    };
    switch (platform) {
        case CasinoPlatform::IOS:
            return page(AppStorePrefix, numericId);
        case CasinoPlatform::Android:
            if (store == VendorStore::Amazon) {
                return page(AmazonPrefix, bundleId);
            }
            return store == VendorStore::Google ? page(GooglePlayPrefix, bundleId) : std::string();
        case CasinoPlatform::Windows:
            return std::string(WindowsPage);
        default:
            return {};
    }
}

std::string StorePage::Current() {
    const auto* config = core::Configuration::Config::Running();
    if (!config) {
        return {};
    }
    // The numeric id comes from the build settings, not from Config, and only the iOS branch of
    // For uses it.
    const auto framework = services::frameworks::RuntimeFrameworkSettings::FromBuildSettings(
        core::Configuration::BuildSettings::Current());
    return For(config->Platform(), config->TargetStore(), config->AppBundleId(),
               framework.applicationIdentifierNumeric);
}

std::string StorePage::RatingFor(core::Configuration::CasinoPlatform platform,
                                 core::Configuration::VendorStore store,
                                 const std::string& bundleId) {
    using core::Configuration::CasinoPlatform;
    using core::Configuration::VendorStore;
    if (platform == CasinoPlatform::IOS) {
        return {};
    }
    // The store is tested before the platform here, so a Windows build for the Google store gets
    // the market address, not the review page. Android with Amazon matches neither test and ends
    // with an empty string.
    if (store == VendorStore::Google) {
        return bundleId.empty() ? std::string() : std::string(GooglePlayMarketPrefix) + bundleId;
    }
    return platform == CasinoPlatform::Windows ? std::string(WindowsReviewPage) : std::string();
}

std::string StorePage::RatingPage() {
    const auto* config = core::Configuration::Config::Running();
    return config ? RatingFor(config->Platform(), config->TargetStore(), config->AppBundleId())
                  : std::string();
}

}  // namespace screens::layers
