#include "core/config/BuildTypes.h"

#include "core/config/ApiServiceConfig.h"

namespace core::Configuration {

namespace {

using platform::engine::EnumName;
using platform::engine::ParseEnum;

constexpr std::string_view kInvalid = "(invalid)";

}  // namespace

std::string_view PlatformName(CasinoPlatform value) {
    return EnumName(value).value_or(kInvalid);
}
std::string_view StoreName(VendorStore value) {
    return EnumName(value).value_or(kInvalid);
}
std::string_view BundleNameText(BundleName value) {
    return EnumName(value).value_or(kInvalid);
}

std::optional<CasinoPlatform> ParsePlatform(std::string_view name) {
    return ParseEnum<CasinoPlatform>(name);
}
std::optional<VendorStore> ParseStore(std::string_view name) {
    return ParseEnum<VendorStore>(name);
}
std::optional<BundleName> ParseBundleName(std::string_view name) {
    return ParseEnum<BundleName>(name);
}

std::string_view ApiServiceConfig::ServerName(Server value) {
    return EnumName(value).value_or(kInvalid);
}
std::optional<ApiServiceConfig::Server> ApiServiceConfig::ParseServer(std::string_view name) {
    return ParseEnum<Server>(name);
}

}  // namespace core::Configuration
