// The CRM wrapper: the user and attributes it gives the CRM service once, for a guest on the
// placeholder mail and a paying player with a real one; chips past single precision; the
// deep-link schemes only when the build has them; a missing service or user.

#include "services/frameworks/Braze.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "core/data/UserData.h"
#include "core/network/requests/user/UserResponseData.h"
#include "foundation/json/JsonMapping.h"
#include "platform/device/services/messaging/CrmStandIn.h"

namespace servicestest {
namespace {

using platform::device::CrmValue;
using services::frameworks::Braze;
using services::frameworks::RuntimeFrameworkSettings;

// A user block with the given e-mail and payments (created 2024-01-02 03:04:05 UTC).
std::string UserBlock(const std::string& email, int payments, double sum, std::int64_t chips) {
    // The e-mail goes into the JSON unescaped, so it must not hold quotes or backslashes.
    // std::to_string writes the sum with six decimals, 14.97 as 14.970000, which parses back to
    // the same number.
    return R"({"id": "4711", "name": "ada", "email": ")" + email + R"(", "wallet": {"chips": )" +
           std::to_string(chips) +
           R"(}, "newsletter": 1, "locale": "de_DE", "status": "active", "created": 1704164645,
             "level": 12, "rudevavJoker": 7, "payments": )" +
           std::to_string(payments) + R"(, "paymentsSum": )" + std::to_string(sum) +
           R"(, "affiliate": "aff-9", "coBrand": "", "casinoActive": ""})";
}

class BrazeTest : public ServicesTest {
protected:
    BrazeTest() {
        auto document = ServicesSettings();
        // Addresses in this domain count as placeholders. The guest test's mail ends with it and
        // is therefore held back from the CRM.
        document["dummyEmailDomain"] = "@guest.example.invalid";
        UseSettings(document);
        // Stops the clock at 2026-06-15 12:00:00 UTC, so that the last_active attribute can be
        // predicted up to the machine's time zone.
        UnixTime::SetClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1781524800)); });
        settings.androidDeeplinkScheme = "vantaro-android";
    }
    // The clock is shared by the whole process. Without this reset, tests that run later would
    // still see the fixed time.
    ~BrazeTest() override { UnixTime::SetClock({}); }

    void Load(const std::string& block) {
        data.Set(foundation::json::Parse<core::network::UserResponseData>(block, "test"));
    }
    std::optional<CrmValue> Attribute(const std::string& key) const { return crm.Attribute(key); }

    using UnixTime = foundation::UnixTime;
    platform::device::CrmStandIn crm{loop};
    core::data::Data::UserData data;
    RuntimeFrameworkSettings settings;
};

TEST_F(BrazeTest, AGuestOnThePlaceholderMailGetsEveryAttributeButTheEmail) {
    Load(UserBlock("dev-1@guest.example.invalid", 0, 0, 250000));
    Braze braze(&crm, &data, settings);
    EXPECT_EQ(LinesWith("braze userid: 4711").size(), 1u);
    EXPECT_EQ(crm.CurrentUser(), "4711");
    EXPECT_EQ(crm.Email(), std::nullopt);
    // CrmValue compares the held type as well as the value, so the table fixes both: the level is
    // a 64-bit integer, the chips a float, and the payment sum a string. The newsletter's 1
    // arrives as true. The empty cbid is still sent, unlike an empty scheme.
    const std::vector<std::pair<std::string, CrmValue>> expected = {
        {"aid", std::string("aff-9")},
        {"cbid", std::string("")},
        {"casino", std::string("vantaro")},
        {"level", std::int64_t{12}},
        {"wallet_chips", 250000.0f},
        {"payments", std::int64_t{0}},
        {"paymentSum", std::string("0")},
        {"registered", std::string("2024-01-02T03:04:05+00:00")},
        {"newsletter", true},
        {"locale", std::string("de_DE")},
        {"deeplinkscheme_android", std::string("vantaro-android")},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(Attribute(key), std::optional<CrmValue>(value)) << key;
    }
    // Empty schemes are not set at all.
    EXPECT_EQ(Attribute("deeplinkscheme_ios"), std::nullopt);
    const auto active = Attribute("last_active");
    ASSERT_TRUE(active.has_value());
    // Day, hour and offset depend on the time zone of the machine, so they are matched by pattern.
    // Minutes and seconds have to be zero.
    EXPECT_TRUE(std::regex_match(std::get<std::string>(*active),
                                 std::regex(R"(2026-06-1[45]T\d\d:00:00[+-]\d\d:[0-5]\d)")));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BrazeTest, APayingPlayerWithARealMailAndChipsPastSinglePrecision) {
    // The sum must come out as 14.97, without the trailing zeros of the JSON. The chip count is
    // chosen to be too fine for a float: near 123 million neighbouring floats lie 8 apart, so the
    // value moves up by 3.
    Load(UserBlock("ada@example.com", 3, 14.97, 123456789));
    Braze braze(&crm, &data, settings);
    EXPECT_EQ(crm.Email(), std::optional<std::string>("ada@example.com"));
    EXPECT_EQ(Attribute("payments"), std::optional<CrmValue>(std::int64_t{3}));
    EXPECT_EQ(Attribute("paymentSum"), std::optional<CrmValue>(std::string("14.97")));
    // 123456789 is not a float: the nearest one is 123456792.
    EXPECT_EQ(Attribute("wallet_chips"), std::optional<CrmValue>(123456792.0f));
}

TEST_F(BrazeTest, TimesReadWithTheOffsetOfTheirClock) {
    using foundation::DateTime;
    using foundation::DateTimeKind;
    EXPECT_EQ(Braze::FormatDateTime(DateTime::FromCalendar(2026, 6, 5, 4, 3, 2, DateTimeKind::Utc)),
              "2026-06-05T04:03:02+00:00");
    // The local offset varies between machines, so just its shape is checked, while the calendar
    // fields must come through unshifted.
    const std::string local =
        Braze::FormatDateTime(DateTime::FromCalendar(2026, 6, 5, 4, 3, 2, DateTimeKind::Local));
    EXPECT_TRUE(std::regex_match(local, std::regex(R"(2026-06-05T04:03:02[+-]\d\d:[0-5]\d)")))
        << local;
}

TEST_F(BrazeTest, WithoutServiceOrUserItLogsAndSetsNothing) {
    // The user is valid, so the first wrapper can fail for the missing service alone. The second
    // has the service but no user, and the errors appear in the order of construction.
    Load(UserBlock("ada@example.com", 0, 0, 1));
    Braze noService(nullptr, &data, settings);
    Braze noUser(&crm, nullptr, settings);
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Braze error while init: no CRM service on this device",
                                        "Braze error while init: no user data"}));
    // The second wrapper did have a service, so this shows that the missing user is noticed before
    // any call is made on it.
    EXPECT_TRUE(crm.Calls().empty());
}

}  // namespace
}  // namespace servicestest
