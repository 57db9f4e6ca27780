// The API manager over the real HTTP client against the emulator answering the way broken
// backends do: every case ends as its failure, and no secret reaches a log line or breadcrumb.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ApiFixture.h"
#include "core/config/BuildSettings.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Task.h"
#include "support/BackendSim.h"
#include "support/LoopbackPorts.h"

namespace apitest {
namespace {

using core::Configuration::BuildSettings;

// The fixture puts this into the build settings as the byte limit for one answer. The padded
// answer is fifty times as long, so a client that reads to the end is easy to tell from one that
// stops.
constexpr std::size_t kAnswerLimit = 1'000'000;
constexpr std::size_t kPadded = 50'000'000;
const std::string kSessionId = "5f2c9a7e-41d3-4b8e-9c1a-0d6e2f3b7a91";
const std::string kSignup =
    R"({"status":200,"r":{"session":{"id":")" + kSessionId + R"(","validUntil":1700000000}}})";

struct AnswerCase {
    const char* label;
    std::string script;  // the emulator's script entry for the path; empty: a dead host
    const char* message;
    // Is -1 where the request ends without a usable HTTP answer: the host is dead or the answer
    // was broken off at the limit.
    int httpStatus;
    std::vector<std::string> logged;  // fragments the log must show
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.label;
}

// The constructor points process-wide hooks, settings and providers at this object, and the
// destructor puts them back or clears them. Log lines and breadcrumbs land in one list, so a
// single search covers both.
class ApiAnswers : public ::testing::TestWithParam<AnswerCase> {
protected:
    // GoogleTest registers the TEST_P and TEST_F tests as two suites, so the emulator is created
    // and dropped once for each. Within a suite it is shared, which is why the constructor resets
    // it.
    static void SetUpTestSuite() { sim = std::make_unique<testsupport::BackendSim>(); }
    static void TearDownTestSuite() { sim.reset(); }

    ApiAnswers() : previousSettings(BuildSettings::Current()) {
        sim->Reset();
        BuildSettings::SetCurrent(BuildSettings::FromText(
            R"({"httpLimits": {"apiAnswerBytes": )" + std::to_string(kAnswerLimit) + "}}", "test"));
        // SetSink hands back the sink it replaces, kept here for the destructor.
        previousSink = platform::engine::PlatformLog::SetSink(
            [this](platform::engine::LogLevel, std::string_view line) {
                lines.emplace_back(line);
            });
        foundation::Log::BreadcrumbTraceImpl =
            [this](const std::string& type,
                   const std::optional<foundation::BreadcrumbMetadata>& metadata) {
                lines.push_back("breadcrumb " + type);
                for (const auto& [key, value] :
                     metadata.value_or(foundation::BreadcrumbMetadata{})) {
                    // Values are recorded along with their keys, so a secret passed as breadcrumb
                    // metadata would be found too.
                    lines.push_back("breadcrumb " + key + "=" + value);
                }
            };
        foundation::LogSettings settings;
        settings.tags = {"mapi"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"mapi"}});
        RequestContext::SetDeviceIdProvider([] { return std::optional<std::string>("device-1"); });
        // One of the strings that must not turn up in the log.
        RequestContext::SetSessionIdProvider(
            [] { return std::optional<std::string>("session-abcdef123456"); });
    }
    ~ApiAnswers() override {
        // The manager goes first, while the providers and the sink are still in place. The hooks
        // capture this object, so they must be gone before its members are destroyed.
        api.reset();
        RequestContext::SetDeviceIdProvider({});
        RequestContext::SetSessionIdProvider({});
        foundation::Log::BreadcrumbTraceImpl = {};
        platform::engine::PlatformLog::SetSink(previousSink);
        foundation::Log::SetLogTags({});
        foundation::Log::SetLogSettings({});
        BuildSettings::SetCurrent(previousSettings);
    }

    void Start(std::string baseUrl) {
        ApiManager::Services services;
        services.apiServiceUrl = [baseUrl] { return baseUrl; };
        // Returns the key itself, so expected messages do not depend on a language.
        services.translate = [](const std::string& key) { return key; };
        services.showError = [this](const std::string&, std::function<void()>, const std::string&) {
            ++popups;
        };
        services.showBadInternetNotification = [] {};
        services.trackServerConnectionFailed = [](const std::string&, const std::string&) {};
        // Counts each wish to resend but drops the action unless runResends is set. A test can so
        // see that a resend was asked for without waiting for it.
        services.delay = [this](double seconds, std::function<void()> action) {
            ++resends;
            if (runResends) {
                platform::engine::Delay(seconds).OnCompleted(std::move(action));
            }
        };
        api = std::make_unique<ApiManager>(std::move(services));
    }

    std::string Text() const {
        std::string all;
        for (const auto& line : lines) {
            all += line + "\n";
        }
        return all;
    }

    static inline std::unique_ptr<testsupport::BackendSim> sim;
    BuildSettings previousSettings;
    platform::engine::PlatformLog::Sink previousSink;
    std::vector<std::string> lines;
    // Real time, unlike a manual clock: the delays and time limits in these tests are really
    // waited out.
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    std::unique_ptr<ApiManager> api;
    int popups = 0;
    int resends = 0;
    bool runResends = false;
};

TEST_P(ApiAnswers, EndAsTheirFailureWithoutASecretInTheLog) {
    const AnswerCase& c = GetParam();
    if (c.script.empty()) {
        Start("http://127.0.0.1:" + std::to_string(testsupport::ClosedLoopbackPort()));
    } else {
        // The script maps a path to a list of answers, here with the case's single entry.
        sim->Script(R"({"/quickSignup": [)" + c.script + "]}");
        Start(sim->BaseUrl());
    }
    // Bad-connection handling on: a transport error that is no graceful close is not resent.
    auto request = std::make_shared<TestRequest>("quickSignup", true, false);
    request->AddField("password", json::Value("hunter2"));
    std::optional<RequestError> failure;
    request->Request([](const auto&) { ADD_FAILURE() << "accepted"; },
                     [&](const RequestError& e) { failure = e; });
    ASSERT_TRUE(loop.RunUntil([&] { return failure.has_value(); }, 20)) << Text();
    // Also counts resends that were only asked for, since the delay service counts before it
    // checks runResends.
    EXPECT_EQ(resends, 0);

    EXPECT_EQ(failure->Message, c.message);
    EXPECT_EQ(failure->HttpStatus, c.httpStatus);
    EXPECT_EQ(popups, 0);
    const std::string log = Text();
    // Checked before the secrets: finding these fragments proves that the log was captured, so the
    // absence tests below are not passed by an empty log.
    for (const auto& fragment : c.logged) {
        EXPECT_NE(log.find(fragment), std::string::npos) << fragment << "\n" << log;
    }
    // The first eight characters of the session id are searched on their own, because a mask that
    // hid only the tail would pass the search for the whole id.
    for (const std::string& secret :
         {kSessionId, std::string("hunter2"), std::string("session-abcdef123456"),
          kSessionId.substr(0, 8)}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
    }
    EXPECT_LT(log.size(), 64u * 1024) << "logged bodies are cut";
    if (!c.script.empty()) {
        // The emulator logs one array entry for each request. The dead host case is left out
        // because it never contacts the emulator.
        EXPECT_EQ(json::Value::Parse(sim->Log()).Size(), 1u) << "sent once";
    }
}

// Masking must also work on text that is not valid JSON. The cut at 50 characters leaves 36 of
// prefix and 14 of the id, ending in "41d3-", so the mask shows the last four, "1d3-", although
// the closing quote is missing. In the error page the fields are form pairs: the password is
// hidden whole, the session id keeps its last four.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApiAnswers,
    ::testing::Values(
        AnswerCase{"junkAfterJson",
                   R"({"body": )" + testsupport::JsonQuote(kSignup + "x!") + "}",
                   "(Mapi)Response is invalid",
                   200,
                   {R"(Raw: {"status":200,"r":{"session":{"id":"******7a91")", "x!"}},
        AnswerCase{"cutShort",
                   R"({"body": )" + testsupport::JsonQuote(kSignup.substr(0, 50)) + "}",
                   "(Mapi)Response is invalid",
                   200,
                   {R"("session":{"id":"******1d3-)"}},
        AnswerCase{"errorPageWithAForm",
                   R"({"httpStatus": 502, "body": "<pre>password=hunter2&sessionId=)" + kSessionId +
                       R"(</pre>"})",
                   "Request failed",
                   502,
                   {"Raw: <pre>password=******&sessionId=******7a91</pre>"}},
        AnswerCase{"hugeChunkedAnswer",
                   R"({"status": 200, "r": {"session": {"id": ")" + kSessionId +
                       R"("}}, "padBytes": )" + std::to_string(kPadded) + "}",
                   "Request Error",
                   -1,
                   {"Request Error (answer too large: "}},
        AnswerCase{"deadHost",
                   "",
                   "Request Error",
                   -1,
                   {"Request Error (", "Couldn't connect to server"}}),
    [](const auto& c) { return std::string(c.param.label); });

TEST_F(ApiAnswers, AHugeAnswerStopsNearTheLimit) {
    sim->Script(R"({"/quickSignup": [{"status": 200, "padBytes": )" + std::to_string(kPadded) +
                "}]}");
    Start(sim->BaseUrl());
    auto request = std::make_shared<TestRequest>("quickSignup", false, false);
    std::optional<RequestError> failure;
    request->Request({}, [&](const RequestError& e) { failure = e; });
    ASSERT_TRUE(loop.RunUntil([&] { return failure.has_value(); }, 20));

    const std::string log = Text();
    const auto at = log.find("answer too large: ");
    ASSERT_NE(at, std::string::npos) << log;
    // The searched text is 18 characters long, so this starts at the number, and stoull stops at
    // the first character that is not a digit.
    const std::uint64_t received = std::stoull(log.substr(at + 18));
    EXPECT_GT(received, kAnswerLimit);
    // Some overshoot is allowed, as data arrives in pieces: the count must lie above 1,000,000 and
    // not above 2,000,000.
    EXPECT_LE(received, kAnswerLimit + 1'000'000) << "held past the limit";
    // The emulator's count of sent bytes can appear after the client has failed, so the loop runs
    // on until it is there.
    ASSERT_TRUE(loop.RunUntil(
        [&] { return json::Value::Parse(sim->Log()).At(0).Has("answeredBytes"); }, 10));
    // Half of the padding, 25,000,000 bytes, leaves ample room for data sent but not yet read by
    // the client.
    EXPECT_LT(json::Value::Parse(sim->Log()).At(0)["answeredBytes"].AsInt64(),
              static_cast<std::int64_t>(kPadded / 2))
        << "the client hung up";
}

// The arrival times (ms) of the requests the emulator logged.
std::vector<std::int64_t> ArrivalTimes(const testsupport::BackendSim& sim) {
    const json::Value log = json::Value::Parse(sim.Log());
    std::vector<std::int64_t> times;
    for (std::size_t i = 0; i < log.Size(); ++i) {
        times.push_back(log.At(i)["time"].AsInt64());
    }
    return times;
}

TEST_F(ApiAnswers, ASlowAnswerWithinTheExchangeLimitIsAcceptedWithOneSend) {
    sim->Script(R"({"/heartbeat": [{"delayMs": 10000, "status": 200, "r": {}}]})");
    // Resends are really carried out here, so a wrong one would reach the emulator as a second
    // arrival.
    runResends = true;
    Start(sim->BaseUrl());
    auto request = std::make_shared<TestRequest>("heartbeat", true, true);
    bool accepted = false;
    request->Request([&](const auto&) { accepted = true; },
                     [](const RequestError& e) { ADD_FAILURE() << e.Message; });
    // The answer comes after 10 s; waiting 14 s keeps the whole test below the 15 s exchange
    // limit.
    ASSERT_TRUE(loop.RunUntil([&] { return accepted; }, 14)) << Text();
    EXPECT_EQ(resends, 0);
    EXPECT_EQ(popups, 0);
    EXPECT_EQ(ArrivalTimes(*sim).size(), 1u);
}

TEST_F(ApiAnswers, AHeldAnswerTimesOutAfterTheExchangeLimitAndIsResentAfterTwoThenFive) {
    // One entry for each expected try, each held for 600 s, far beyond the exchange limit, so the
    // client always gives up first.
    sim->Script(R"({"/heartbeat": [{"delayMs": 600000, "drop": "close"},
                                   {"delayMs": 600000, "drop": "close"},
                                   {"delayMs": 600000, "drop": "close"}]})");
    runResends = true;
    Start(sim->BaseUrl());
    auto request = std::make_shared<TestRequest>("heartbeat", true, false);
    request->Request([](const auto&) { ADD_FAILURE() << "accepted"; }, {});
    // The popup comes after the third timeout, at about 15 + 2 + 15 + 5 + 15 = 52 s, so the 60 s
    // leave little to spare.
    ASSERT_TRUE(loop.RunUntil([&] { return popups == 1; }, 60)) << Text();
    EXPECT_EQ(resends, 2);
    const auto times = ArrivalTimes(*sim);
    ASSERT_EQ(times.size(), 3u);
    // Each try waits out the 15 s limit, then the resend's own delay.
    EXPECT_NEAR(static_cast<double>(times[1] - times[0]), 17'000, 1'500);
    // 15 s of waiting plus the second delay of 5 s, against 15 + 2 for the first gap.
    EXPECT_NEAR(static_cast<double>(times[2] - times[1]), 20'000, 1'500);
}

}  // namespace
}  // namespace apitest
