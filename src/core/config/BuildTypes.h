#pragma once
// The platform, store and edition enumerations of the build, with their names.
//
// Other code names them through Config (Config::CasinoPlatform, Config::VendorStore,
// Config::BundleName); they live here so that the small records can use them without the
// whole component. The values are fixed: other code and the backend refer to them.
//
//   PlatformName(CasinoPlatform::IOS);                 // "IOS"
//   ParseBundleName("Tavrin");                         // BundleName::Tavrin

#include <optional>
#include <string_view>

#include "platform/engine/EnumTraits.h"

namespace core::Configuration {

enum class CasinoPlatform { Android = 0, IOS = 1, Windows = 2, Huawei = 3, Amazon = 4 };

enum class VendorStore { Google = 0, Apple = 1, Amazon = 2, Huawei = 3, Windows = 4 };

// The editions built from this code. The main product's store builds have their own names;
// the sibling and partner editions of a build family are numbered.
enum class BundleName {
    Unknown = 0,
    AndroidVantaro = 1,
    IOSVantaro = 2,
    Edition3 = 3,
    Edition4 = 4,
    Edition5 = 5,
    Edition6 = 6,
    HuaweiVantaro = 7,
    AmazonVantaro = 8,
    Edition9 = 9,
    Edition10 = 10,
    Edition11 = 11,
    Tavrin = 12,
    Edition13 = 13,
    WindowsVantaro = 14,
    Edition15 = 15,
    Edition16 = 16,
    Edition17 = 17,
    Edition18 = 18,
    Kalvo = 19,
};
inline constexpr int kBundleNameCount = 20;

std::string_view PlatformName(CasinoPlatform value);
std::string_view StoreName(VendorStore value);
std::string_view BundleNameText(BundleName value);

// The enumerator of exactly that name; nullopt for any other text.
std::optional<CasinoPlatform> ParsePlatform(std::string_view name);
std::optional<VendorStore> ParseStore(std::string_view name);
std::optional<BundleName> ParseBundleName(std::string_view name);

}  // namespace core::Configuration

template <>
struct platform::engine::EnumTraits<core::Configuration::CasinoPlatform> {
    using enum core::Configuration::CasinoPlatform;
    static constexpr std::array<EnumEntry<core::Configuration::CasinoPlatform>, 5> entries{{
        {Android, "Android"},
        {IOS, "IOS"},
        {Windows, "Windows"},
        {Huawei, "Huawei"},
        {Amazon, "Amazon"},
    }};
};

template <>
struct platform::engine::EnumTraits<core::Configuration::VendorStore> {
    using enum core::Configuration::VendorStore;
    static constexpr std::array<EnumEntry<core::Configuration::VendorStore>, 5> entries{{
        {Google, "Google"},
        {Apple, "Apple"},
        {Amazon, "Amazon"},
        {Huawei, "Huawei"},
        {Windows, "Windows"},
    }};
};

template <>
struct platform::engine::EnumTraits<core::Configuration::BundleName> {
    using enum core::Configuration::BundleName;
    static constexpr std::array<EnumEntry<core::Configuration::BundleName>, 20> entries{{
        {Unknown, "Unknown"},
        {AndroidVantaro, "AndroidVantaro"},
        {IOSVantaro, "IOSVantaro"},
        {Edition3, "Edition3"},
        {Edition4, "Edition4"},
        {Edition5, "Edition5"},
        {Edition6, "Edition6"},
        {HuaweiVantaro, "HuaweiVantaro"},
        {AmazonVantaro, "AmazonVantaro"},
        {Edition9, "Edition9"},
        {Edition10, "Edition10"},
        {Edition11, "Edition11"},
        {Tavrin, "Tavrin"},
        {Edition13, "Edition13"},
        {WindowsVantaro, "WindowsVantaro"},
        {Edition15, "Edition15"},
        {Edition16, "Edition16"},
        {Edition17, "Edition17"},
        {Edition18, "Edition18"},
        {Kalvo, "Kalvo"},
    }};
};
