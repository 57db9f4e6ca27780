/*
 * Checks both halves of InitRequest without a server: the body it builds from the start's facts,
 * and what it does with the answer. Record supplies targets that note their name and value in an
 * Applied, so a test can compare the order of the steps as well as their results. An answer is
 * applied as a whole or not at all, and a failure goes straight to the caller.
 */
#include "ApiFixture.h"
#include "core/network/requests/session/InitRequest.h"
#include "support/CasePrinter.h"

namespace apitest {
namespace {

using Init::InitFacts;
using Init::InitRequest;
using Init::InitTargets;

// The values reach the body, in this order, as uniqueId, locale, type, version, store and
// bundleId; the short "pt" is therefore the store, not a language.
InitFacts AndroidFacts() {
    return {"Android_d1_com.example_live", "pt_BR", "android", "2.14.1", "pt", "com.example"};
}

struct Applied {
    // One entry per target call, in call order, which the value fields alone could not show.
    std::vector<std::string> steps;
    std::string cdnUrl;
    std::string deviceId;
    std::int32_t difference = 0;
    std::string checksum;
    std::string packBaseUrl;
    std::int32_t revision = 0;
    std::string settings;
};

// The targets hold a reference to applied, so it must outlive the request they are given to.
InitTargets Record(Applied& applied) {
    InitTargets t;
    t.setCdnUrl = [&](std::string url) {
        applied.steps.push_back("cdn");
        applied.cdnUrl = std::move(url);
    };
    t.setRemoteConfig = [&](std::int32_t revision, const json::Value& settings) {
        applied.steps.push_back("settings");
        applied.revision = revision;
        applied.settings = settings.Dump();
    };
    t.setServerTimeDifference = [&](std::int32_t d) {
        applied.steps.push_back("time");
        applied.difference = d;
    };
    t.setDeviceId = [&](std::string id) {
        applied.steps.push_back("device");
        applied.deviceId = std::move(id);
    };
    t.setContentVersionChecksum = [&](std::string c) {
        applied.steps.push_back("checksum");
        applied.checksum = std::move(c);
    };
    t.setContentPackBaseUrl = [&](std::string url) {
        applied.steps.push_back("packs");
        applied.packBaseUrl = std::move(url);
    };
    // A fixed device time, 30 seconds ahead of the server time used in the answer test.
    t.now = [] { return std::int64_t{1'700'000'030}; };
    return t;
}

struct BodyCase {
    const char* name;
    std::optional<std::string> dizov;
    bool developmentRun;
    const char* expected;
};

using testsupport::PrintTo;

class InitBody : public ApiTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(InitBody, CarriesTheStartsFactsInOrder) {
    // Clearing the fixture's provider keeps deviceId out of the body, so the expected text holds
    // the init facts alone.
    RequestContext::SetDeviceIdProvider({});  // a first start knows no device id yet
    InitFacts facts = AndroidFacts();
    if (GetParam().developmentRun) {
        // An empty uniqueId is left out of the body, so locale becomes the first key.
        facts.uniqueId.clear();
    }
    Applied applied;
    InitRequest request(GetParam().dizov, facts, Record(applied));
    EXPECT_EQ(request.PostData().ToJson(), GetParam().expected);
}

// The text comparison fixes the key order. An id from dizov goes last, as dizovUniqueId, and with
// nullopt that key is missing.
INSTANTIATE_TEST_SUITE_P(
    Init, InitBody,
    ::testing::Values(
        BodyCase{
            "FirstStartOnADevice", std::nullopt, false,
            R"({"uniqueId":"Android_d1_com.example_live","locale":"pt_BR","type":"android","version":"2.14.1","store":"pt","bundleId":"com.example"})"},
        BodyCase{
            "DevelopmentRunHasNoUniqueId", std::string(""), true,
            R"({"locale":"pt_BR","type":"android","version":"2.14.1","store":"pt","bundleId":"com.example"})"},
        BodyCase{
            "PreviousGenerationId", std::string("old-42"), false,
            R"({"uniqueId":"Android_d1_com.example_live","locale":"pt_BR","type":"android","version":"2.14.1","store":"pt","bundleId":"com.example","dizovUniqueId":"old-42"})"}),
    [](const auto& c) { return std::string(c.param.name); });

// The CDN address comes first and the pack address, which is expected to equal it, comes last.
TEST_F(ApiTest, InitAnswerIsAppliedInOrder) {
    Applied applied;
    auto request = std::make_shared<InitRequest>(std::nullopt, AndroidFacts(), Record(applied));
    request->Request();
    AnswerJson(R"({"status":200,"countryCode":"DE","deviceId":"dev-9",
                   "config":{"revision":3,"unityRemoteSettings":{"b":1,"a":{"x":2}}},
                   "cv":{"cdn":"cdn.example.invalid","checksum":"cs-1"},"time":1700000000})");
    EXPECT_EQ(applied.steps,
              (std::vector<std::string>{"cdn", "settings", "time", "device", "checksum", "packs"}));
    EXPECT_EQ(applied.cdnUrl, "https://cdn.example.invalid");
    EXPECT_EQ(applied.packBaseUrl, applied.cdnUrl);
    EXPECT_EQ(applied.revision, 3);
    // The settings pass through with their keys in the server's order, b before a, not sorted.
    EXPECT_EQ(applied.settings, R"({"b":1,"a":{"x":2}})");
    // 1700000030 on the device minus 1700000000 from the server gives 30, so a positive value
    // means the device clock is ahead.
    EXPECT_EQ(applied.difference, 30) << "device minus server";
    EXPECT_EQ(applied.deviceId, "dev-9");
    EXPECT_EQ(applied.checksum, "cs-1");
}

// Device id, config and time are present and usable, yet no target may be called: the missing cv
// block has to be noticed before the first step, or a start would be left half applied.
TEST_F(ApiTest, InitAnswerWithoutContentBlockAppliesNothingAndFails) {
    Applied applied;
    auto request = std::make_shared<InitRequest>(std::nullopt, AndroidFacts(), Record(applied));
    std::optional<RequestError> failure;
    request->Request({}, [&](const RequestError& e) { failure = e; });
    AnswerJson(R"({"status":200,"deviceId":"dev-9","config":{"revision":1},"time":1})");
    EXPECT_TRUE(applied.steps.empty());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "Error while finalizing response");
}

// One timeout is enough for the caller to get the failure, with no clock movement, resend or popup
// in between.
TEST_F(ApiTest, InitNeitherRetriesNorShowsErrors) {
    Applied applied;
    auto request = std::make_shared<InitRequest>(std::nullopt, AndroidFacts(), Record(applied));
    std::optional<RequestError> failure;
    request->Request({}, [&](const RequestError& e) { failure = e; });
    Answer(HttpResult::Timeout);
    EXPECT_TRUE(popups.empty());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "Request TimedOut");
    // The fixture does offer a session id, so its absence shows that init leaves the session out
    // on purpose.
    EXPECT_FALSE(request->PostData().Has("sessionId"));
}

}  // namespace
}  // namespace apitest
