// Every tracking event with its sinks, outside names, category and parameters, as one table;
// then the level milestones.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "services/tracking/KpiManager.h"
#include "services/tracking/LevelKpiEvent.h"

namespace servicestest {
namespace {

using services::tracking::KpiManager;
using services::tracking::LevelKpiEvent;
using services::tracking::TrackingData;
using KpiEvent = KpiManager::KpiEvent;
using Value = platform::device::AnalyticsValue;
using Parameters = std::vector<std::pair<std::string, Value>>;

// Data for the attribution service only; the text is expected there as "af_param_1".
TrackingData Extra(std::string additional) {
    return TrackingData(TrackingData::AppsFlyerData(std::move(additional)));
}

// Data for the analytics service only. Visiting the variant hands AddParameter the value in its
// real type, so a number stays a number. The name is copied into n because not every compiler
// accepts a structured binding in a capture.
TrackingData With(Parameters parameters) {
    TrackingData::FirebaseAnalyticsData analytics;
    for (auto& [name, value] : parameters) {
        std::visit([&, n = name](auto& v) { analytics.AddParameter(n, v); }, value);
    }
    return TrackingData(analytics);
}

// Marks numbers, so that a type mix-up shows: the integer 5 becomes "5 (number)", the text "5"
// stays "5".
std::string Text(const Value& value) {
    return TrackingData::ValueText(value) +
           (std::holds_alternative<std::string>(value) ? "" : " (number)");
}

// The events read the player's state at the moment of tracking; level 5 and 900 chips reappear in
// the table as the level and wallet parameters.
class KpiEventTableTest : public ServicesTest {
protected:
    KpiEventTableTest() {
        user.id = "4711";
        user.level = 5;
        user.chips = 900;
    }
};

TEST_F(KpiEventTableTest, EveryEventReachesItsSinksWithItsParameters) {
    // States the whole outcome of one event. An optional left empty is an expectation too: that
    // service must receive nothing.
    struct Row {
        KpiEvent event;
        TrackingData data;
        std::optional<std::string> attribution;  // event name at the attribution service
        std::string additional;                  // its "af_param_1"
        std::optional<std::string> analytics;    // event name at the analytics service
        Parameters parameters;                   // all its parameters, in order
    };
    const Value level = std::int64_t{5};
    const Value wallet = std::int64_t{900};
    // Adds the shared parameters behind the event's own, in the order in which they are sent. For
    // "payment" with a revenue of 4.99 the result is revenue, category=payment, level=5,
    // wallet=900. The list is taken by value, so the caller's copy stays unchanged.
    auto common = [&](std::string category, Parameters own = {}) {
        own.emplace_back("category", std::move(category));
        own.emplace_back("level", level);
        own.emplace_back("wallet", wallet);
        return own;
    };
    const std::string s = "session";
    const std::string p = "payment";
    // This list and the ones below serve twice, as the tracked data and as the expected
    // parameters. Texts are spelled std::string so that the variant holds them as text; even
    // isSubscription is the text "False", not a boolean.
    const Parameters closeFailed{{"error_code", std::int64_t{6}},
                                 {"transactionId", std::string("GPA.1")}};
    const Parameters openSent{{"store_product", std::string("chips_1")},
                              {"isSubscription", std::string("False")}};
    const Parameters notInit{{"info", std::string("OnInitializeFailed")},
                             {"error", std::string("PurchasingUnavailable")},
                             {"lastSuccessfulInit", std::string("never")}};
    const Parameters mismatch{{"dizov2d_userid", std::string("11")},
                              {"unity_userid", std::string("12")}};
    const Parameters failed{{"endpoint", std::string("heartbeat")},
                            {"error", std::string("Couldn't connect to server")}};
    // The rows must follow the order of the enumeration, which the loop checks. Two events may
    // share an outside name, as AppStarted and AppResumed do with "appStarted". Payment is the one
    // row whose data carries both an attribution and an analytics part.
    const std::vector<Row> rows{
        {KpiEvent::AppStarted, Extra("3"), "appStarted", "3", {}, {}},
        {KpiEvent::AppStartedFirstTime, {}, "af_complete_registration", "", {}, {}},
        {KpiEvent::AppClosed, Extra("812.25"), "appClosedSessionLength", "812.25", {}, {}},
        {KpiEvent::AppResumed, {}, "appStarted", "", {}, {}},
        {KpiEvent::Level, {}, "level5", "", "level5", common("user-status")},
        {KpiEvent::LevelUp,
         With({{"character", std::string("Ann")}}),
         {},
         "",
         "level_up",
         common("user-status", {{"character", std::string("Ann")}})},
        {KpiEvent::Payment,
         TrackingData(TrackingData::AppsFlyerData(4.99, "EUR", "chips_1", ""),
                      With({{"revenue", 4.99}}).FirebaseAnalytics()),
         "af_purchase", "", "payment_completed", common(p, {{"revenue", 4.99}})},
        {KpiEvent::PaymentD14,
         With({{"revenue", 4.99}}),
         {},
         "",
         "in_app_purchase_d14",
         common(p, {{"revenue", 4.99}})},
        {KpiEvent::PaymentBackendCloseFailed,
         With(closeFailed),
         {},
         "",
         "payment_backend_close_failed",
         common(p, closeFailed)},
        {KpiEvent::PaymentOpenRequestSent,
         With(openSent),
         {},
         "",
         "payment_open_request_sent",
         common(p, openSent)},
        {KpiEvent::PaymentControllerNotInitializedYet,
         With(notInit),
         {},
         "",
         "dev_pc_not_init",
         common(p, notInit)},
        {KpiEvent::PaymentControllerInitialized, {}, {}, "", "dev_pc_init", common(p)},
        {KpiEvent::PaymentPurchaseCloseStateFour,
         {},
         {},
         "",
         "payment_purchase_state_4",
         common(p)},
        {KpiEvent::DeviceLogin, {}, "clickOnQuickPlay", "", {}, {}},
        {KpiEvent::LoginSuccess, {}, "af_login", "", {}, {}},
        {KpiEvent::LoginFailed, {}, "loginError", "", {}, {}},
        {KpiEvent::TryingFacebookRegistration, {}, "clickOnFacebookRegistration", "", {}, {}},
        {KpiEvent::RegisteredWithFacebook, {}, "facebookConnectedToAccount", "", {}, {}},
        {KpiEvent::TryingEmailLoginRegistration, {}, "clickOnEmailRegistration", "", {}, {}},
        {KpiEvent::RegisteredWithEmail, {}, "emailConnectedToAccount", "", {}, {}},
        {KpiEvent::VideoRewarded, {}, "ad_shown", "", {}, {}},
        {KpiEvent::NoUnitySession, {}, {}, "", "no_unity_session", common(s)},
        {KpiEvent::SessionDataSet,
         With({{"login_type", std::string("Device")}}),
         {},
         "",
         "set_session",
         common(s, {{"login_type", std::string("Device")}})},
        {KpiEvent::Dizov2dSessionRestored, {}, {}, "", "dizov2d_session_restored", common(s)},
        {KpiEvent::NoDizov2dSessionFound, {}, {}, "", "no_dizov2d_session", common(s)},
        {KpiEvent::NoDizov2dLoginDataFound, {}, {}, "", "no_dizov2d_login_data", common(s)},
        {KpiEvent::Dizov2dLoginDataRestored, {}, {}, "", "dizov2d_login_data_restored", common(s)},
        {KpiEvent::SessionDataDeleted, {}, {}, "", "delete_session", common(s)},
        {KpiEvent::Dizov2dUserIdMatchSuccess,
         {},
         {},
         "",
         "dizov2d_userid_match_success",
         common(s)},
        {KpiEvent::Dizov2dUserIdMatchFailed,
         With(mismatch),
         {},
         "",
         "dizov2d_userid_match_failed",
         common(s, mismatch)},
        {KpiEvent::Dizov2dMigrationTokenUsed,
         {},
         {},
         "",
         "dizov2d_migration_token_used",
         common(s)},
        {KpiEvent::PasswordRecoverSend, {}, {}, "", "recover_password_send", common(s)},
        {KpiEvent::UnlockAchievement, {}, "unlock_achievement", "", {}, {}},
        {KpiEvent::ServerConnectionFailed,
         With(failed),
         {},
         "",
         "dev_server_connection_failed",
         common(s, failed)},
    };
    // Together with the index check in the loop this proves the table complete: with as many rows
    // as events and row i holding event i, none is left out or listed twice. A new event fails
    // here until it has a row.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(KpiManager::kKpiEventCount));

    // The services must have finished starting before anything is tracked, as the first rows
    // already expect their events to arrive.
    BootReady();
    KpiManager kpi;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(KpiManager::KpiEventName(row.event));
        EXPECT_EQ(static_cast<std::size_t>(row.event), i);
        // The recorded events pile up over the whole table, so each row looks at the growth and
        // not at the total.
        const auto attributionBefore = attribution.Events().size();
        const auto analyticsBefore = analytics.Events().size();
        // Without this, the error check and the "Sending" check below would also see the lines of
        // earlier rows.
        log.lines.clear();

        kpi.Track(row.event, row.data);

        EXPECT_EQ(Errors(), std::vector<std::string>{});
        if (row.attribution) {
            // An assertion and not an expectation, because the lines below read back(), which is
            // undefined on an empty list.
            ASSERT_EQ(attribution.Events().size(), attributionBefore + 1);
            const auto& event = attribution.Events().back();
            EXPECT_EQ(event.name, *row.attribution);
            EXPECT_EQ(event.values.at("af_customer_user_id"), "4711");
            // The table writes "no extra parameter" as an empty text, so a missing entry is
            // compared as "". Payment, whose data has a price but no additional text, is such a
            // row.
            const auto param = event.values.find("af_param_1");
            EXPECT_EQ(param == event.values.end() ? "" : param->second, row.additional);
            EXPECT_EQ(LinesWith(" to AppsFlyer SDK"),
                      std::vector<std::string>{"[kpi] Sending " + *row.attribution +
                                               " to AppsFlyer SDK"});
        } else {
            EXPECT_EQ(attribution.Events().size(), attributionBefore);
        }
        if (row.analytics) {
            ASSERT_EQ(analytics.Events().size(), analyticsBefore + 1);
            const auto& event = analytics.Events().back();
            EXPECT_EQ(event.name, *row.analytics);
            // Name and value are joined into texts before comparing, so a failure prints readable
            // lists and shows a wrong order or type.
            std::vector<std::string> got, expected;
            for (const auto& parameter : event.parameters) {
                got.push_back(parameter.name + "=" + Text(parameter.value));
            }
            for (const auto& [name, value] : row.parameters) {
                expected.push_back(name + "=" + Text(value));
            }
            EXPECT_EQ(got, expected);
        } else {
            EXPECT_EQ(analytics.Events().size(), analyticsBefore);
        }
    }
}

// The counter arrives as text and must be a whole 32-bit integer. 2147483647 is accepted and
// 2147483648, one more, is not. Blanks around the number and a sign are allowed, while trailing
// words, as in "7 starts", are refused.
TEST_F(KpiEventTableTest, AppStartedNeedsTheCounterAsAnInteger) {
    BootReady();
    KpiManager kpi;
    for (const std::string text : {"", "x", "1.5", "2147483648", "7 starts"}) {
        SCOPED_TRACE(text);
        log.lines.clear();
        kpi.Track(KpiEvent::AppStarted, Extra(text));
        EXPECT_EQ(Errors(),
                  std::vector<std::string>{"[kpi] Invalid arguments send to AppStartedKpiEvent"});
    }
    // A refused counter stops the event itself, not just the parameter. With nothing sent so far,
    // the five valid texts below account for exactly five events.
    EXPECT_TRUE(attribution.Events().empty());
    for (const std::string text : {"0", " 12 ", "+4", "-1", "2147483647"}) {
        kpi.Track(KpiEvent::AppStarted, Extra(text));
    }
    EXPECT_EQ(attribution.Events().size(), 5u);
}

// --- Level milestones

TEST(LevelMilestoneTest, LevelsMapToTheirMilestoneKeys) {
    // A level maps to the highest milestone it has reached: 39 gives 30 and 9 gives 6. Below 5
    // there is none, written as -1, and above 250 the key stays at 250.
    const std::vector<std::pair<std::int64_t, int>> cases{
        {-3, -1},   {0, -1},    {4, -1},    {5, 5},      {6, 6},     {9, 6},
        {10, 10},   {19, 10},   {20, 20},   {39, 30},    {40, 40},   {49, 40},
        {50, 50},   {99, 50},   {100, 100}, {149, 100},  {150, 150}, {199, 150},
        {200, 200}, {249, 200}, {250, 250}, {9000, 250},
    };
    for (const auto& [level, key] : cases) {
        EXPECT_EQ(LevelKpiEvent::MilestoneKey(level), key) << level;
    }
}

// Follows a device through several levels. The helpers look at what the attribution service
// received and at the stored flags that prevent a second sending.
class LevelKpiEventTest : public ServicesTest {
protected:
    LevelKpiEventTest() { user.id = "4711"; }

    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& event : attribution.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
    // False for a flag that is absent as well as for one stored as false. The lookup must stand to
    // the left of &&, since it fills value before value is read.
    bool Flag(std::string_view key) const {
        bool value = false;
        return foundation::LocalStorage::TryGetPlayerPref(key, value) && value;
    }
    // The event carries no level of its own; it takes the player's current one, so that has to be
    // set first.
    void ReachLevel(KpiManager& kpi, std::int64_t level) {
        user.level = level;
        kpi.Track(KpiEvent::Level);
    }
};

// Moving from 4 straight to 12 sends level10 only. The skipped milestones are neither sent nor
// flagged.
TEST_F(LevelKpiEventTest, EachMilestoneIsSentOncePerDevice) {
    BootReady();
    KpiManager kpi;
    ReachLevel(kpi, 4);
    ReachLevel(kpi, 12);
    EXPECT_EQ(LinesWith("Mapping level"),
              (std::vector<std::string>{"[kpi] Mapping level 4 to key -1",
                                        "[kpi] Mapping level 12 to key 10"}));
    EXPECT_EQ(Sent(), std::vector<std::string>{"level10"});
    ASSERT_EQ(analytics.Events().size(), 1u);
    EXPECT_EQ(analytics.Events()[0].name, "level10");
    // The category comes first here because this event has no parameters of its own ahead of the
    // shared ones.
    EXPECT_EQ(std::get<std::string>(analytics.Events()[0].parameters.at(0).value), "user-status");
    EXPECT_EQ(LinesWith("Sending level10"),
              (std::vector<std::string>{"[kpi] Sending level10 to AppsFlyer SDK",
                                        "[kpi] Sending level10 to Firebase Analytics"}));
    EXPECT_TRUE(Flag("appsFlyerEventLevelGreater10"));
    EXPECT_FALSE(Flag("appsFlyerEventLevelGreater5"));  // never sent for this device

    // Level 13 maps to key 10 again, whose flag is now set, so the event ends with a log line
    // instead of a second sending.
    ReachLevel(kpi, 13);
    EXPECT_EQ(LinesWith("already tracked"),
              std::vector<std::string>{"[kpi] level10 already tracked"});
    EXPECT_EQ(Sent().size(), 1u);

    // Another account on the same device, and a new start: the flags are the device's.
    user.id = "9999";
    // Opens the preferences from disk again, so the flags must have been written there and not
    // just be held in memory. Level 15 then stays silent for the new account too, while 21 reaches
    // the unsent key 20.
    platform::storage::SettingsStore reopened(temp.Path() / "prefs");
    foundation::LocalStorage::Initialize(reopened, files.Data());
    KpiManager next;
    ReachLevel(next, 15);
    ReachLevel(next, 21);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"level10", "level20"}));
    EXPECT_TRUE(Flag("appsFlyerEventLevelGreater20"));
}

// The flag is stored before any tracking, as an import would leave it. Level 5 would otherwise
// send level5 at once.
TEST_F(LevelKpiEventTest, FlagsFromTheLegacyImportCountAsSent) {
    foundation::LocalStorage::SetPlayerPref("appsFlyerEventLevelGreater5", true);
    BootReady();
    KpiManager kpi;
    ReachLevel(kpi, 5);
    EXPECT_TRUE(Sent().empty());
}

// Level 7 maps to key 6, which has the extra time condition. The limit is exclusive: an account 47
// hours old counts, one of exactly 48 hours does not.
TEST_F(LevelKpiEventTest, LevelSixCountsOnlyWithinTheFirst48Hours) {
    struct Case {
        std::string name;
        std::optional<int> createdHoursAgo;  // none: unknown
        bool sent;
    };
    const std::vector<Case> cases{
        {"10 hours", 10, true},
        {"47 hours", 47, true},
        {"48 hours", 48, false},
        {"50 hours", 50, false},
        {"unknown creation", std::nullopt, false},
    };
    BootReady();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag set by a successful row would block the rows after it, so it is removed before
        // each case.
        store.DeleteKey("appsFlyerEventLevel6in48Hours");
        // A fixed server time makes the ages exact and independent of the clock: at 10 hours the
        // account was created at 02:00 on the same day.
        const auto now = foundation::DateTime::FromCalendar(2026, 3, 10, 12, 0, 0,
                                                            foundation::DateTimeKind::Utc);
        serverTime = now;
        // Clears the previous row's date; the last case depends on it staying unset.
        user.created.reset();
        if (c.createdHoursAgo) {
            user.created =
                foundation::DateTime{now.reading - std::chrono::hours(*c.createdHoursAgo),
                                     foundation::DateTimeKind::Utc};
        }
        const auto before = attribution.Events().size();
        KpiManager kpi;
        ReachLevel(kpi, 7);
        EXPECT_EQ(attribution.Events().size(), before + (c.sent ? 1 : 0));
        // A sending that did not happen must leave no flag behind, so the stored state matches
        // what was really sent.
        EXPECT_EQ(Flag("appsFlyerEventLevel6in48Hours"), c.sent);
        if (c.sent) {
            EXPECT_EQ(attribution.Events().back().name, "level6in48hours");
            ReachLevel(kpi, 8);  // once only
            EXPECT_EQ(attribution.Events().size(), before + 1);
        }
    }
    // Checked over all rows together: an account that is merely too old does not log this line, so
    // it appears once, for the row without a creation date.
    EXPECT_EQ(LinesWith("server time is unknown"),
              std::vector<std::string>{"[kpi] level6in48hours not tracked: the account's "
                                       "creation or the server time is unknown"});
}

}  // namespace
}  // namespace servicestest
