// Tracking payloads: the first value of a parameter name stays, revenue in the invariant
// culture, and copies that share their parts.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "services/tracking/TrackingData.h"

namespace {

using services::tracking::TrackingData;
using Value = platform::device::AnalyticsValue;

// Each case adds store_product a second time through another value type, since every overload has
// to refuse a name already present. The refusal keeps the old value and position and logs the
// rejected value.
TEST(TrackingDataTest, AParameterNameKeepsItsFirstValue) {
    struct Case {
        std::string name;
        std::function<void(TrackingData::FirebaseAnalyticsData&)> again;
        std::string error;
    };
    const std::vector<Case> cases{
        {"text", [](auto& d) { d.AddParameter("store_product", "chips_2"); },
         "Unable to add Firebase Analytics tracking parameter for store_product, chips_2"},
        {"integer", [](auto& d) { d.AddParameter("store_product", std::int64_t{7}); },
         "Unable to add Firebase Analytics tracking parameter for store_product, 7"},
        {"small integer", [](auto& d) { d.AddParameter("store_product", -3); },
         "Unable to add Firebase Analytics tracking parameter for store_product, -3"},
        {"double", [](auto& d) { d.AddParameter("store_product", 4.99); },
         "Unable to add Firebase Analytics tracking parameter for store_product, 4.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per case, so the count of one line below can't include the error of an
        // earlier case.
        foundationtest::LogCapture log;
        foundation::Log::SetLogTags({foundation::LogTag{"kpi"}});
        foundation::LogSettings settings;
        settings.tags = {"kpi"};
        foundation::Log::SetLogSettings(settings);
        TrackingData::FirebaseAnalyticsData data;
        data.AddParameter("store_product", "chips_1");
        data.AddParameter("error_code", 3);
        c.again(data);
        ASSERT_EQ(data.GetParameters().size(), 2u);
        EXPECT_EQ(data.GetParameters()[0].first, "store_product");
        EXPECT_EQ(data.GetParameters()[0].second, Value(std::string("chips_1")));
        // A plain int is stored as a 64-bit integer, so the expected value must be built from that
        // type to compare equal.
        EXPECT_EQ(data.GetParameters()[1].second, Value(std::int64_t{3}));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, foundationtest::LogLevel::Error);
        EXPECT_EQ(log.lines[0].text, "[kpi] " + c.error);
    }
}

TEST(TrackingDataTest, RevenueIsWrittenInTheInvariantCulture) {
    struct Case {
        double revenue;
        std::string text;
    };
    // The text uses a point, has no thousands separator and drops zeros that carry nothing: 1234.5
    // stays "1234.5" and 10.0 becomes "10".
    const std::vector<Case> cases{
        {4.99, "4.99"}, {1234.5, "1234.5"}, {10.0, "10"}, {0.1, "0.1"}, {19999.99, "19999.99"},
    };
    for (const auto& c : cases) {
        TrackingData::AppsFlyerData data(c.revenue, "EUR", "chips_1", "extra");
        EXPECT_EQ(data.Revenue(), c.text);
        EXPECT_TRUE(data.ContainsPaymentData());
        EXPECT_EQ(data.Currency(), "EUR");
        EXPECT_EQ(data.ProductIdentifier(), "chips_1");
        EXPECT_EQ(data.AdditionalData(), "extra");
    }

    foundationtest::LogCapture log;
    // A value that isn't a number must not reach the payload as text. It becomes "0", and the
    // error line names the product so that the source can be found.
    TrackingData::AppsFlyerData broken(std::numeric_limits<double>::quiet_NaN(), "EUR", "x", "");
    EXPECT_EQ(broken.Revenue(), "0");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, "Revenue of x is not a number; 0 is tracked");

    // The constructor with one argument fills the additional data alone. Even a text that looks
    // like an amount is not taken as revenue.
    TrackingData::AppsFlyerData plain("17");
    EXPECT_FALSE(plain.ContainsPaymentData());
    EXPECT_EQ(plain.AdditionalData(), "17");
    EXPECT_EQ(plain.Revenue(), "");
}

TEST(TrackingDataTest, MissingPartsAreEmptyAndCopiesShareTheirParts) {
    // The accessors of an empty object return empty parts, so callers can read them without a
    // check.
    TrackingData empty;
    EXPECT_EQ(empty.AppsFlyer().AdditionalData(), "");
    EXPECT_FALSE(empty.AppsFlyer().ContainsPaymentData());
    EXPECT_TRUE(empty.FirebaseAnalytics().GetParameters().empty());

    TrackingData::FirebaseAnalyticsData analytics;
    analytics.AddParameter("revenue", 4.99);
    // The constructor copies analytics, but copying the finished TrackingData shares its parts. A
    // parameter added through copy therefore appears in data too, while the local analytics stays
    // unchanged. Code that needs an independent payload can't get it by copying.
    TrackingData data(TrackingData::AppsFlyerData("x"), analytics);
    TrackingData copy = data;
    copy.FirebaseAnalytics().AddParameter("category", "payment");
    EXPECT_TRUE(data.FirebaseAnalytics().HasParameter("category"));
    EXPECT_EQ(&copy.AppsFlyer(), &data.AppsFlyer());
    EXPECT_FALSE(analytics.HasParameter("category"));  // the part was taken over as a copy
}

}  // namespace
