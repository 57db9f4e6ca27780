// Product ids of price points for every store and device, and price points read back.

#include <gtest/gtest.h>

#include <string>

#include "core/CoreTestSupport.h"
#include "core/payment/StoreHelper.h"
#include "support/CasePrinter.h"

namespace paymenttest {
namespace {

using core::Configuration::BundleName;
using core::Configuration::VendorStore;
using core::payment::StoreHelper;
using testsupport::PrintTo;

// Amazon ids start with this name and a dot, so the literals expected below must change together
// with it.
constexpr const char* kBundle = "com.example.vantaro";

// The defaults describe a main-edition build off an iPhone, so a case names only what differs. The
// braces fill Build by position: store, bundle, edition, iPhone flag.
StoreHelper::Build BuildOf(VendorStore store, bool iphone = false,
                           BundleName edition = BundleName::IOSVantaro) {
    return {store, kBundle, edition, iphone};
}

struct IdCase {
    const char* name;
    StoreHelper::Build build;
    const char* id;  // of price point 299 as an offer
};

class ProductIds : public ::testing::TestWithParam<IdCase> {};

// Both calls get the same build because prefix and suffix depend on it: offer_299_playstore has to
// be read by Google's rules to give 299 again.
TEST_P(ProductIds, OfPricePoint299AndBack) {
    const auto& c = GetParam();
    const std::string id = StoreHelper::GetProductIdentifier(c.build, 299, true);
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(StoreHelper::GetPriceTier(c.build, id, true), 299);
}

// The iPhone flag outranks the store: a Google build on an iPhone gets the same id as an Apple
// build there, while an Apple build off the device gets no suffix at all. The sibling edition
// loses only the _2.
INSTANTIATE_TEST_SUITE_P(
    StoreAndDevice, ProductIds,
    ::testing::Values(
        IdCase{"Google", BuildOf(VendorStore::Google), "offer_299_playstore"},
        IdCase{"Amazon", BuildOf(VendorStore::Amazon),
               "com.example.vantaro.offer_299_amazon_appstore"},
        IdCase{"Huawei", BuildOf(VendorStore::Huawei), "offer_299_huawei"},
        IdCase{"Windows", BuildOf(VendorStore::Windows), "offer_299_windows"},
        IdCase{"AppleOffDevice", BuildOf(VendorStore::Apple), "offer_299"},
        IdCase{"AppleOnIphone", BuildOf(VendorStore::Apple, true), "offer_299_2_appstore_vantaro"},
        IdCase{"GoogleBuildOnIphone", BuildOf(VendorStore::Google, true),
               "offer_299_2_appstore_vantaro"},
        IdCase{"SiblingEditionOnIphone", BuildOf(VendorStore::Apple, true, BundleName::Edition3),
               "offer_299_appstore_vantaro"}));

TEST(StoreHelperTest, EveryPricePointComesBackFromItsIdInEveryStore) {
    const StoreHelper::Build builds[] = {
        BuildOf(VendorStore::Google), BuildOf(VendorStore::Amazon),
        BuildOf(VendorStore::Huawei), BuildOf(VendorStore::Windows),
        BuildOf(VendorStore::Apple),  BuildOf(VendorStore::Apple, true)};
    for (const auto& build : builds) {
        // Two to five digits, so reading a fixed width would fail here.
        for (int pricePoint : {99, 299, 499, 1099, 4999, 10000}) {
            const auto id = StoreHelper::GetProductIdentifier(build, pricePoint, true);
            EXPECT_EQ(StoreHelper::GetPriceTier(build, id, true), pricePoint) << id;
        }
    }
}

struct TierCase {
    const char* name;
    VendorStore store;
    const char* id;
    bool isOffer;
    int pricePoint;
};

class PriceTiers : public ::testing::TestWithParam<TierCase> {};

TEST_P(PriceTiers, ReadFromTheId) {
    const auto& c = GetParam();
    EXPECT_EQ(StoreHelper::GetPriceTier(BuildOf(c.store), c.id, c.isOffer), c.pricePoint);
}

INSTANTIATE_TEST_SUITE_P(
    Ids, PriceTiers,
    ::testing::Values(
        TierCase{"OfferIdReadAsNoOffer", VendorStore::Google, "offer_1099_playstore", false, 0},
        TierCase{"PlainIdReadAsOffer", VendorStore::Google, "1099_playstore", true, 1099},
        TierCase{"DecimalPartDropped", VendorStore::Google, "offer_10.99_playstore", true, 10},
        TierCase{"NoDigits", VendorStore::Google, "offer_abc_playstore", true, 0},
        TierCase{"OfferPrefixAlone", VendorStore::Google, "offer", true, 0},
        TierCase{"Empty", VendorStore::Google, "", true, 0},
        TierCase{"TooLarge", VendorStore::Google, "99999999999_playstore", false, 0},
        TierCase{"AmazonShorterThanBundle", VendorStore::Amazon, "com.x", true, 0}));

// GetPriceTier answers 0 for an unreadable id; handing that 0 on yields an empty id and one logged
// error, not an id such as offer_0_playstore.
TEST(StoreHelperTest, PricePointZeroGivesTheEmptyIdAndOneErrorLine) {
    coretest::LogCapture log;
    EXPECT_EQ(StoreHelper::GetProductIdentifier(BuildOf(VendorStore::Google), 0, true), "");
    EXPECT_EQ(log.Texts(coretest::LogLevel::Error).size(), 1u);
    EXPECT_NE(
        log.Texts(coretest::LogLevel::Error).at(0).find("GetProductIdentifier - pricePoint is 0"),
        std::string::npos);
}

// The _2 needs both the iPhone flag and a main edition. Edition5 on an iPhone keeps the store
// suffix and loses only the extension.
TEST(StoreHelperTest, TheAppleExtensionOnlyOnAnIphoneForTheMainEditions) {
    EXPECT_EQ(StoreHelper::GetIosProductExtension(BuildOf(VendorStore::Apple, true)), "_2");
    EXPECT_EQ(StoreHelper::GetIosProductExtension(BuildOf(VendorStore::Apple, false)), "");
    EXPECT_EQ(StoreHelper::GetIosProductExtension(
                  BuildOf(VendorStore::Apple, true, BundleName::Edition5)),
              "");
    EXPECT_EQ(StoreHelper::GetProductIdentifier(
                  BuildOf(VendorStore::Apple, true, BundleName::Edition5), 499, true),
              "offer_499_appstore_vantaro");
}

}  // namespace
}  // namespace paymenttest
