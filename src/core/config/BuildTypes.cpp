#include "core/config/BuildTypes.h"

#include <array>

#include "core/config/ApiServiceConfig.h"

namespace core::Configuration {

namespace {

constexpr std::array<std::string_view, 5> kPlatformNames = {"Android", "IOS", "Windows", "Huawei",
                                                            "Amazon"};
constexpr std::array<std::string_view, 5> kStoreNames = {"Google", "Apple", "Amazon", "Huawei",
                                                         "Windows"};
constexpr std::array<std::string_view, kBundleNameCount> kBundleNames = {
    "Unknown",   "AndroidVantaro", "IOSVantaro",    "Edition3",      "Edition4",
    "Edition5",  "Edition6",       "HuaweiVantaro", "AmazonVantaro", "Edition9",
    "Edition10", "Edition11",      "Tavrin",        "Edition13",     "WindowsVantaro",
    "Edition15", "Edition16",      "Edition17",     "Edition18",     "Kalvo"};
constexpr std::array<std::string_view, ApiServiceConfig::kServerCount> kServerNames = {
    "LIVE",      "Staging1",  "Staging2",  "Staging3",  "Staging4",  "Staging5",  "Staging6",
    "Staging7",  "Staging8",  "Staging9",  "Staging10", "Staging11", "Staging12", "Staging13",
    "Staging14", "Staging15", "Staging16", "Staging17", "Staging18"};

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("(invalid)");
}

template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view PlatformName(CasinoPlatform value) {
    return NameOf(kPlatformNames, value);
}
std::string_view StoreName(VendorStore value) {
    return NameOf(kStoreNames, value);
}
std::string_view BundleNameText(BundleName value) {
    return NameOf(kBundleNames, value);
}

std::optional<CasinoPlatform> ParsePlatform(std::string_view name) {
    return Find<CasinoPlatform>(kPlatformNames, name);
}
std::optional<VendorStore> ParseStore(std::string_view name) {
    return Find<VendorStore>(kStoreNames, name);
}
std::optional<BundleName> ParseBundleName(std::string_view name) {
    return Find<BundleName>(kBundleNames, name);
}

std::string_view ApiServiceConfig::ServerName(Server value) {
    return NameOf(kServerNames, value);
}
std::optional<ApiServiceConfig::Server> ApiServiceConfig::ParseServer(std::string_view name) {
    return Find<Server>(kServerNames, name);
}

}  // namespace core::Configuration
