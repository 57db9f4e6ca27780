/*
 * Builds store product ids from price points and reads the price point back out of an id. The
 * short forms take a fresh Build::Running() at each call and pass it to the overloads that do the
 * work, so those depend on their arguments alone. Building and reading have to change together:
 * the reader relies on the offer prefix, the underscores and the Amazon bundle prefix that the
 * builder writes.
 */
#include "core/payment/StoreHelper.h"

#include <charconv>
#include <exception>

#include "core/config/Config.h"
#include "core/config/Device.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"

namespace core::payment {
namespace {

using Configuration::BundleName;
using Configuration::VendorStore;

// The main product's editions carry the Apple extension; sibling and partner editions do not.
bool HasIosExtension(BundleName edition) {
    switch (edition) {
        case BundleName::AndroidVantaro:
        case BundleName::IOSVantaro:
        case BundleName::HuaweiVantaro:
        case BundleName::AmazonVantaro:
        case BundleName::WindowsVantaro:
            return true;
        default:
            return false;
    }
}

// The third dot-separated part of the bundle id; empty when it has fewer parts.
std::string BundlePart(std::string_view bundleId) {
    // Each pass moves start just behind the next dot. For "com.example.game.ios" it goes 0, 4, 12,
    // and the part from 12 up to the dot at 16 is "game"; "com.example" has no second dot and
    // gives an empty string.
    std::size_t start = 0;
    for (int part = 0; part < 2; ++part) {
        const auto dot = bundleId.find('.', start);
        if (dot == std::string_view::npos) {
            return {};
        }
        start = dot + 1;
    }
    const auto end = bundleId.find('.', start);
    // Without a further dot, npos is passed on as the length, which takes the rest of the id.
    return std::string(bundleId.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace

StoreHelper::Build StoreHelper::Build::Running() {
    Build build;
    if (const auto* config = Configuration::Config::Running()) {
        build.targetStore = config->TargetStore();
        build.bundleId = config->AppBundleId();
        build.edition = config->AppBundle();
    }
    try {
        build.runningOnIphone = app::Device::RunningOnIphone();
    } catch (const std::exception&) {
        build.runningOnIphone = false;  // a player the device layer does not know: no iPhone
    }
    return build;
}

std::string StoreHelper::GetProductIdentifier(std::int32_t pricePoint, bool isOffer) {
    return GetProductIdentifier(Build::Running(), pricePoint, isOffer);
}

std::string StoreHelper::GetProductIdentifier(std::string_view pricePoint, bool isOffer) {
    return GetProductIdentifier(Build::Running(), pricePoint, isOffer);
}

std::string StoreHelper::GetIosProductExtension() {
    return GetIosProductExtension(Build::Running());
}

std::int32_t StoreHelper::GetPriceTier(std::string_view productIdentifier, bool isOffer) {
    return GetPriceTier(Build::Running(), productIdentifier, isOffer);
}

std::string StoreHelper::GetProductIdentifier(const Build& build, std::int32_t pricePoint,
                                              bool isOffer) {
    // Only this overload turns 0 away; the text overload it forwards to uses its text unchecked.
    if (pricePoint == 0) {
        foundation::Log::Error("GetProductIdentifier - pricePoint is 0",
                               foundation::LogChannel::Payment);
        return {};
    }
    return GetProductIdentifier(build, std::to_string(pricePoint), isOffer);
}

std::string StoreHelper::GetProductIdentifier(const Build& build, std::string_view pricePoint,
                                              bool isOffer) {
    std::string id = (isOffer ? std::string(OfferPrefix) : std::string()) + std::string(pricePoint);
    // Tested before the store, so on an iPhone the target store has no say. Price point 299 as an
    // offer, with edition IOSVantaro and bundle id "com.example.game", gives
    // "offer_299_2_appstore_game".
    if (build.runningOnIphone) {
        return id + GetIosProductExtension(build) + "_appstore_" + BundlePart(build.bundleId);
    }
    switch (build.targetStore) {
        case VendorStore::Google:
            return id + "_playstore";
        case VendorStore::Amazon:
            return build.bundleId + "." + id + "_amazon_appstore";
        case VendorStore::Huawei:
            return id + "_huawei";
        case VendorStore::Windows:
            return id + "_windows";
        case VendorStore::Apple:
            break;
    }
    return id;
}

std::string StoreHelper::GetIosProductExtension(const Build& build) {
    return build.runningOnIphone && HasIosExtension(build.edition) ? "_2" : "";
}

std::int32_t StoreHelper::GetPriceTier(const Build& build, std::string_view productIdentifier,
                                       bool isOffer) {
    std::string_view rest = productIdentifier;
    // Amazon ids start with the bundle id and a dot, which are cut off by length without being
    // compared. With "com.example.game" 17 characters go, leaving "offer_299_amazon_appstore"; an
    // id no longer than the prefix leaves nothing and ends as 0.
    if (build.targetStore == VendorStore::Amazon) {
        const std::size_t prefix = build.bundleId.size() + 1;
        rest = rest.size() > prefix ? rest.substr(prefix) : std::string_view();
    }
    const auto underscore = rest.find('_');
    std::string_view part = rest.substr(0, underscore);
    // In "offer_299_playstore" the first part is the word "offer", so the price point is the part
    // after it. With isOffer false the part stays "offer", holds no digits and gives 0.
    if (isOffer && part == "offer") {
        if (underscore == std::string_view::npos) {
            return 0;
        }
        const std::string_view after = rest.substr(underscore + 1);
        part = after.substr(0, after.find('_'));
    }
    // The cut comes before the digits are collected: "2.99" reads as 2, whereas collecting first
    // would make it 299.
    part = part.substr(0, part.find_first_of(".,"));
    std::string digits;
    for (char c : part) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    std::int32_t value = 0;
    // from_chars reports an error for an empty string and for a number beyond 32 bits, such as
    // 3000000000; both come back as 0.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

}  // namespace core::payment
