/*
 * Pins down how ApiManager turns an HTTP exchange into an outcome for the caller. A table drives
 * the mapping from transport result, HTTP status and JSON envelope to success, failure, popup or
 * expired session; a second table checks where the transport's reason text may appear. The
 * remaining tests cover the outgoing body, duplicates in flight, timed resends, and what reaches
 * the log and the breadcrumbs. They share one rhythm: start a request, feed it an answer through
 * the fixture, move the manual clock where a resend is due, then compare callbacks, hooks and
 * recorded services.
 */
#include <algorithm>

#include "ApiFixture.h"
#include "core/config/BuildSettings.h"
#include "core/network/transport/SecretMask.h"
#include "support/CasePrinter.h"

namespace apitest {
namespace {

// Popup means that the failure is delivered after the button is pressed; SessionPopup means that
// it is not delivered at all.
enum class Outcome { Success, Failure, Popup, SessionPopup };

// One exchange and its expected end. The error fields are compared when a failure reached the
// caller, so rows ending in Success or SessionPopup fill them with zeros and an empty message.
struct DispatchCase {
    const char* name;
    HttpResult result;
    int httpStatus;
    const char* body;
    bool handleBadConnection;
    bool showErrors;
    Outcome outcome;
    int errorCode;
    // Transport failures have no HTTP answer and expect -1 here together with an errorCode of 0.
    int errorHttpStatus;
    const char* message;
    // Whether the request's own HandleError hook runs. It does for errors found in an answer, even
    // for an expired session, but not for timeouts, aborts or transport errors.
    bool handleErrorRuns;
    // Compared for Outcome::Popup. It can differ from message: a transport error shows "Error"
    // while the caller gets "Request Error".
    const char* popupCode;
    bool closedGracefully;  // the peer closed the connection cleanly without an answer
};

using testsupport::PrintTo;

class Dispatch : public ApiTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, EndsInExactlyOneOutcome) {
    const auto& c = GetParam();
    auto request =
        std::make_shared<TestRequest>("feature/load", c.handleBadConnection, c.showErrors);
    int successes = 0;
    std::vector<RequestError> failures;
    request->Request([&](const auto&) { ++successes; },
                     [&](const RequestError& e) { failures.push_back(e); });
    // Answer runs the frame itself, so callbacks and popups are already recorded when the switch
    // begins.
    Answer(c.result, c.httpStatus, c.body, c.closedGracefully);

    switch (c.outcome) {
        case Outcome::Success:
            EXPECT_EQ(successes, 1);
            EXPECT_TRUE(failures.empty());
            EXPECT_TRUE(popups.empty());
            EXPECT_EQ(request->handledResponses, 1);
            break;
        case Outcome::Failure:
            EXPECT_EQ(successes, 0);
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_TRUE(popups.empty());
            break;
        case Outcome::Popup:
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].code, c.popupCode);
            EXPECT_TRUE(failures.empty()) << "the failure waits for the popup's button";
            // Pressing the button is what releases the failure; the size check after it would fail
            // without this call.
            popups[0].onContinue();
            ASSERT_EQ(failures.size(), 1u);
            break;
        case Outcome::SessionPopup:
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].text, "T(login.error_session_desc)");
            // The session is cleared when the popup appears, the reload follows its button.
            EXPECT_EQ(sessionClears, 1);
            popups[0].onContinue();
            EXPECT_TRUE(failures.empty()) << "an expired session never calls back";
            EXPECT_EQ(reloads, (std::vector<std::string>{
                                   "Session: User Session expired. StatusCode 403 / Code: 6"}));
            break;
    }
    if (!failures.empty()) {
        EXPECT_EQ(failures[0].ErrorStatusCode, c.errorCode);
        EXPECT_EQ(failures[0].HttpStatus, c.errorHttpStatus);
        EXPECT_EQ(failures[0].Message, c.message);
    }
    EXPECT_EQ(request->handledErrors, c.handleErrorRuns ? 1 : 0);
    // Whatever the outcome, the registry entry has to be gone, or an equal request sent later
    // would be dropped as a duplicate.
    EXPECT_EQ(api->InFlightCount(), 0u);
}

// Rows worth knowing before changing the rules: r:true accepts an envelope status of 500, and an
// envelope status of 200 counts as success even with r:false and a listed error 6. The errors list
// wins over the single error, so the row holding both expects code 115, not 1. An expired session
// needs status 403 together with code 6. With showErrors set, maintenance, aborts and timeouts
// still open no popup. A transport error that was not a graceful close goes straight to the popup
// even though handleBadConnection is true.
INSTANTIATE_TEST_SUITE_P(
    Api, Dispatch,
    ::testing::Values(
        DispatchCase{"Ok", HttpResult::Finished, 200, R"({"status":200,"value":3})", true, true,
                     Outcome::Success, 0, 0, "", false, "", false},
        DispatchCase{"NotModifiedCountsAsSuccess", HttpResult::Finished, 304, R"({"status":200})",
                     false, false, Outcome::Success, 0, 0, "", false, "", false},
        DispatchCase{"ResultFlagAcceptsOtherStatus", HttpResult::Finished, 200,
                     R"({"status":500,"r":true})", false, false, Outcome::Success, 0, 0, "", false,
                     "", false},
        DispatchCase{"Http500WithPopup", HttpResult::Finished, 500, "oops", false, true,
                     Outcome::Popup, 500, 500, "Request failed", true, "Request failed", false},
        DispatchCase{"Http500WithoutPopup", HttpResult::Finished, 500, "oops", false, false,
                     Outcome::Failure, 500, 500, "Request failed", true, "", false},
        DispatchCase{"NoEnvelope", HttpResult::Finished, 200, "[1,2]", false, false,
                     Outcome::Failure, 200, 200, "(Mapi)Response is invalid", true, "", false},
        DispatchCase{"EmptyBody", HttpResult::Finished, 200, "", false, true, Outcome::Popup, 200,
                     200, "(Mapi)Response is invalid", true, "(Mapi)Response is invalid", false},
        DispatchCase{"MaintenanceNeverShowsAPopup", HttpResult::Finished, 200, R"({"status":406})",
                     true, true, Outcome::Failure, 406, 200, "Maintenance", true, "", false},
        DispatchCase{
            "ApiErrorFromErrorsList", HttpResult::Finished, 200,
            R"({"status":400,"errors":[{"code":115,"message":"banned"}],"error":{"code":1,"message":"x"}})",
            false, false, Outcome::Failure, 115, 200, "banned", true, "", false},
        DispatchCase{"ApiErrorFromSingleError", HttpResult::Finished, 200,
                     R"({"status":400,"error":{"code":7,"message":"nope"}})", false, true,
                     Outcome::Popup, 7, 200, "nope", true, "nope", false},
        DispatchCase{"StatusWithoutErrors", HttpResult::Finished, 200, R"({"status":401})", false,
                     false, Outcome::Failure, 401, 200, "Response status failed", true, "", false},
        DispatchCase{"ExpiredSession", HttpResult::Finished, 200,
                     R"({"status":403,"errors":[{"code":6,"message":"expired"}]})", false, false,
                     Outcome::SessionPopup, 0, 0, "", true, "", false},
        DispatchCase{"Code6WithOtherStatusIsAPlainError", HttpResult::Finished, 200,
                     R"({"status":200,"r":false,"errors":[{"code":6,"message":"x"}]})", false,
                     false, Outcome::Success, 0, 0, "", false, "", false},
        DispatchCase{"TimeoutWithoutRetryFailsAtOnce", HttpResult::Timeout, 0, "", false, true,
                     Outcome::Failure, 0, -1, "Request TimedOut", false, "", false},
        DispatchCase{"ConnectTimeoutWithoutRetry", HttpResult::ConnectTimeout, 0, "", false, false,
                     Outcome::Failure, 0, -1, "Request Connection TimedOut", false, "", false},
        DispatchCase{"AbortNeverShowsAPopup", HttpResult::Aborted, 0, "", true, true,
                     Outcome::Failure, 0, -1, "Request Aborted", false, "", false},
        DispatchCase{"TransportErrorWithPopup", HttpResult::TransportError, 0, "", true, true,
                     Outcome::Popup, 0, -1, "Request Error", false, "Error", false},
        DispatchCase{"GracefulCloseWithoutRetry", HttpResult::TransportError, 0, "", false, false,
                     Outcome::Failure, 0, -1, "Request Error", false, "", true}),
    [](const auto& c) { return std::string(c.param.name); });

// The answer itself is good, so the failure carries code 200; the message alone tells that
// FinalizeResponse returned null. The error hook runs in place of the response hook.
TEST_F(ApiTest, FinalizeRejectionFailsWithItsOwnMessage) {
    auto request = std::make_shared<TestRequest>("x", false, false);
    request->rejectInFinalize = true;
    std::optional<RequestError> failure;
    request->Request({}, [&](const RequestError& e) { failure = e; });
    AnswerJson(R"({"status":200})");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, "Error while finalizing response");
    EXPECT_EQ(failure->ErrorStatusCode, 200);
    EXPECT_EQ(request->handledErrors, 1);
    EXPECT_EQ(request->handledResponses, 0);
}

// The body is compared as text, which fixes the key order too: device id, session id, then the
// added fields in the order of AddField.
TEST_F(ApiTest, OutgoingExchangeIsAJsonPostWithBothTimeouts) {
    auto request = std::make_shared<TestRequest>("heartbeat", false, false);
    request->AddField("level", json::Value(5));
    request->Request();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, "https://api.test.invalid/heartbeat");
    EXPECT_EQ(sent[0].headers.Get("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(sent[0].body,
              R"({"deviceId":"device-1","sessionId":"session-abcdef123456","level":5})");
    EXPECT_DOUBLE_EQ(sent[0].timeoutSeconds, 15);
    EXPECT_DOUBLE_EQ(sent[0].connectTimeoutSeconds, 15);
    // The idle timeout is expected to stay at zero, so the total and the connect timeout are the
    // limits on a slow answer.
    EXPECT_DOUBLE_EQ(sent[0].idleTimeoutSeconds, 0);
    // The cap on the answer size comes from the build settings, so it is read from there, not
    // repeated as a number.
    EXPECT_EQ(sent[0].maxBodyBytes,
              core::Configuration::BuildSettings::Current().Limits().apiAnswerBytes);
}

struct ReasonCase {
    const char* name;
    HttpResult result;
    const char* reason;
    const char* message;  // the caller's failure: the reason never goes into it
    const char* logged;
};

class TransportReason : public ApiTest, public ::testing::WithParamInterface<ReasonCase> {};

// The reason is written in parentheses behind the message in the log, while the caller's Message
// stays the fixed text that code and popups can compare against.
TEST_P(TransportReason, IsNamedInTheLogAndLeftOutOfTheFailure) {
    const auto& c = GetParam();
    auto request = std::make_shared<TestRequest>("init", false, false);
    std::optional<RequestError> failure;
    request->Request({}, [&](const RequestError& e) { failure = e; });
    // Status 0 and an empty body: the reason is the only detail this answer carries.
    Answer(c.result, 0, {}, false, c.reason);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Message, c.message);
    EXPECT_TRUE(Logged(c.logged)) << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(
    Api, TransportReason,
    ::testing::Values(
        ReasonCase{"DeadHost", HttpResult::TransportError,
                   "Failed to connect to 127.0.0.1 port 9: Couldn't connect to server",
                   "Request Error",
                   "Request Error (Failed to connect to 127.0.0.1 port 9: Couldn't connect to "
                   "server) \nRaw: :"},
        ReasonCase{"TooLarge", HttpResult::TransportError, "answer too large: 9000000 bytes",
                   "Request Error", "[mapi] Request Error (answer too large: 9000000 bytes)"},
        ReasonCase{"TimeOut", HttpResult::Timeout, "Operation timed out after 15000 milliseconds",
                   "Request TimedOut",
                   "Request TimedOut (Operation timed out after 15000 milliseconds)"}),
    [](const auto& c) { return std::string(c.param.name); });

// Large bodies may be shortened in the log but not in the exchange, so this checks both log lines
// and then that the answer was still handled.
TEST_F(ApiTest, LoggedBodiesAreCutToAFewKilobytes) {
    auto request = std::make_shared<TestRequest>("big", false, false);
    request->AddField("blob", json::Value(std::string(10'000, 'q')));
    request->Request();
    // 21 characters before the padding, 20,000 of padding and 2 after it make the 20,023 bytes
    // expected in the answer line.
    AnswerJson(R"({"status":200,"pad":")" + std::string(20'000, 'p') + R"("})");
    // The request line reports the size of the masked text, which can differ from that of the body
    // sent, so the expected number is taken from the same masked form.
    const std::string masked = request->PostData().ToJsonDataSave();
    EXPECT_TRUE(Logged("... (" + std::to_string(masked.size()) + " bytes)")) << "the request line";
    EXPECT_TRUE(Logged("... (20023 bytes)")) << "the answer line";
    for (const auto& line : lines) {
        // Twice the limit leaves room for what surrounds the body in a line, such as the address
        // and the byte count.
        EXPECT_LT(line.size(), 2 * SecretMask::kLogBodyLimit) << line.substr(0, 80);
    }
    EXPECT_EQ(request->handledResponses, 1) << "the answer itself is whole";
}

// Two requests with the same path and fields count as equal while one is in flight. The second is
// not sent and neither of its callbacks runs, so one answer leaves calls at 1.
TEST_F(ApiTest, DuplicateInFlightIsDroppedWithAWarning) {
    auto first = std::make_shared<TestRequest>("same", false, false);
    auto second = std::make_shared<TestRequest>("same", false, false);
    int calls = 0;
    first->Request([&](const auto&) { ++calls; });
    second->Request([&](const auto&) { ++calls; }, [&](const auto&) { ++calls; });
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_TRUE(Logged("[mapi] Request already started: https://api.test.invalid/same"));
    AnswerJson(R"({"status":200})");
    EXPECT_EQ(calls, 1);
    auto third = std::make_shared<TestRequest>("same", false, false);
    third->Request();
    EXPECT_EQ(sent.size(), 2u) << "after the first completed an equal request goes out again";
}

// ForceRequest goes out despite an equal request in flight and is not registered itself, hence two
// exchanges but a count of one.
TEST_F(ApiTest, ForceRequestIsSentAndLeavesTheRegistryAlone) {
    auto first = std::make_shared<TestRequest>("same", false, false);
    first->Request();
    auto forced = std::make_shared<TestRequest>("same", false, false);
    forced->ForceRequest();
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(api->InFlightCount(), 1u);
}

TEST_F(ApiTest, RequestAsyncCompletesWithTheResponseOrNull) {
    auto request = std::make_shared<TestRequest>("async", false, false);
    auto task = request->RequestAsync();
    // Without a callback to wait for, a dropped duplicate has to complete its task at once with
    // null; otherwise the awaiting code would hang. It is checked here before another frame runs.
    auto duplicate = std::make_shared<TestRequest>("async", false, false)->RequestAsync();
    EXPECT_TRUE(duplicate.IsCompleted());
    EXPECT_EQ(duplicate.Result(), nullptr);
    AnswerJson(R"({"status":200,"value":9})");
    // The task may complete a little after the answer's frame, so the loop runs on until it does,
    // for at most 0.1 seconds.
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 0.1));
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->Value, 9);

    auto failing = std::make_shared<TestRequest>("async2", false, false);
    auto failed = failing->RequestAsync();
    AnswerJson(R"({"status":401})");
    ASSERT_TRUE(loop.RunUntil([&] { return failed.IsCompleted(); }, 0.1));
    EXPECT_EQ(failed.Result(), nullptr);
    // A null result does not say why; the reason is kept on the request, which therefore has to
    // outlive the task.
    ASSERT_TRUE(failing->Error());
    EXPECT_EQ(failing->Error()->ErrorStatusCode, 401);
}

// Walks through the whole ladder with three timeouts: a quiet resend after 2 seconds, a resend
// after 5 with a toast and a tracking entry, then a popup. That popup appears although showErrors
// is false, because handleBadConnection alone asks for it.
TEST_F(ApiTest, BadConnectionResendsAfterTwoThenFiveSecondsThenAsks) {
    auto request = std::make_shared<TestRequest>("slow", true, false);
    std::vector<RequestError> failures;
    request->Request({}, [&](const RequestError& e) { failures.push_back(e); });
    Answer(HttpResult::Timeout);
    EXPECT_TRUE(Logged("Request network error. Retrying in 2sec..."));
    EXPECT_EQ(api->InFlightCount(), 0u) << "not in the registry while waiting";
    // Each wait is checked from both sides: nothing at 1.9 seconds, the resend by 2.1; later
    // nothing at 4.9 and the resend by 5.1.
    loop.RunFor(1.9);
    EXPECT_EQ(sent.size(), 1u);
    loop.RunFor(0.2);
    EXPECT_EQ(sent.size(), 2u);
    // The first resend is silent; tracking starts with the second timeout.
    EXPECT_TRUE(kpis.empty());

    Answer(HttpResult::Timeout);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(kpis, (std::vector<std::string>{"/slow|Request TimedOut"}));
    loop.RunFor(4.9);
    EXPECT_EQ(sent.size(), 2u);
    loop.RunFor(0.2);
    EXPECT_EQ(sent.size(), 3u);

    Answer(HttpResult::Timeout);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "T(connection.check_connection)");
    EXPECT_EQ(popups[0].code, "Request TimedOut");
    EXPECT_TRUE(failures.empty());
    popups[0].onContinue();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].HttpStatus, -1);
    EXPECT_EQ(failures[0].ErrorStatusCode, 0);
    // Counts failed attempts, the last one included, though it led to the popup and not to a
    // resend.
    EXPECT_EQ(request->RetryCount(), 3);
}

// Without the reset, a request object used again would start further up the ladder, with the
// longer wait or the popup.
TEST_F(ApiTest, SuccessfulResendResetsTheRetryCount) {
    auto request = std::make_shared<TestRequest>("flaky", true, false);
    int successes = 0;
    request->Request([&](const auto&) { ++successes; });
    Answer(HttpResult::ConnectTimeout);
    loop.RunFor(2.1);
    AnswerJson(R"({"status":200})");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(request->RetryCount(), 0);
}

// While the first request waits for its resend it is out of the registry, so the twin goes out as
// a normal call. When the wait ends the twin is in flight, and sending again could carry out the
// same action twice. The resend joins the twin instead; unlike a plain duplicate it keeps its
// callback, since its caller is still owed an outcome.
TEST_F(ApiTest, ResendMeetingAnIdenticalCallTakesItsOutcomeWithoutSendingTwice) {
    auto request = std::make_shared<TestRequest>("purchase/close", true, false);
    std::vector<std::string> outcomes;
    request->Request(
        [&](const auto& r) { outcomes.push_back("resent:" + std::to_string(r->Value)); });
    Answer(HttpResult::Timeout);
    // Differs in the bad connection flag and is still treated as identical, so equality does not
    // rest on how errors are handled.
    auto twin = std::make_shared<TestRequest>("purchase/close", false, false);
    twin->Request([&](const auto& r) { outcomes.push_back("twin:" + std::to_string(r->Value)); });
    loop.RunFor(2.1);
    // One send is the first attempt and one the twin; a third would be the resend.
    EXPECT_EQ(sent.size(), 2u) << "the resend waits for the identical call in flight";
    AnswerJson(R"({"status":200,"value":4})");
    // The order matters too: the call that was really sent reports first, then the one that joined
    // it.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"twin:4", "resent:4"}));
    EXPECT_EQ(request->handledResponses, 0) << "hooks do not run twice";
    EXPECT_EQ(twin->handledResponses, 1);
}

// A clean close without an answer is treated like a timeout when bad connection handling is on.
// The retry comes before the popup, even with showErrors set.
TEST_F(ApiTest, GracefulCloseWithBadConnectionHandlingIsRetried) {
    auto request = std::make_shared<TestRequest>("closing", true, true);
    request->Request();
    Answer(HttpResult::TransportError, 0, {}, true);
    EXPECT_TRUE(popups.empty());
    loop.RunFor(2.1);
    EXPECT_EQ(sent.size(), 2u);
}

// A listed code silences just the "Response Error" line; the line with message and code is still
// written, so the error does not vanish from the log.
TEST_F(ApiTest, NotTraceableCodesSkipTheResponseErrorLine) {
    auto request = std::make_shared<TestRequest>("heartbeat", false, false);
    request->NotTraceableInternalErrorCodes().push_back(115);
    request->Request();
    AnswerJson(R"({"status":400,"errors":[{"code":115,"message":"banned"}]})");
    EXPECT_TRUE(Logged("banned - Code: 115"));
    EXPECT_FALSE(Logged("Response Error 'banned'"));
}

// Covers both directions, the request body and the answer. Passwords and tokens are hidden
// completely, session ids keep their last four characters, and the email keeps the middle of its
// local part: "abcd" becomes "**bc**".
TEST_F(ApiTest, LoggedBodiesAndAnswersNeverShowSecrets) {
    auto request = std::make_shared<TestRequest>("login/email", false, false);
    request->AddField("email", json::Value("abcd@example.invalid"));
    request->AddField("password", json::Value("hunter2"));
    request->Request();
    AnswerJson(R"({"status":200,"sessionId":"srv-session-998877","token":"tok-secret"})");
    EXPECT_TRUE(Logged(R"("email":"**bc**@example.invalid")"));
    EXPECT_TRUE(Logged(R"("password":"******")"));
    EXPECT_TRUE(Logged(R"("sessionId":"******3456")"));
    EXPECT_TRUE(Logged(R"("sessionId":"******8877")"));
    // The masked forms above could appear next to an unmasked copy elsewhere, so the captured
    // lines are also searched for the full values.
    for (const std::string secret :
         {"hunter2", "tok-secret", "session-abcdef123456", "srv-session-998877"}) {
        EXPECT_FALSE(Logged(secret)) << secret;
    }
}

// The log line depends on whether the mapi channel is printed, the breadcrumb does not. The
// breadcrumb gets status and size in place of the body, so even a masked body stays out of it.
TEST_F(ApiTest, AnswerBreadcrumbsCarryASummaryAndTheLogLineOnlyAPrintedChannel) {
    std::vector<std::pair<std::string, std::optional<foundation::BreadcrumbMetadata>>> crumbs;
    foundation::Log::BreadcrumbTraceImpl = [&](const std::string& type, const auto& metadata) {
        crumbs.emplace_back(type, metadata);
    };
    const std::string answer = R"({"status":200,"token":"tok-secret"})";
    for (const bool printed : {true, false}) {
        SCOPED_TRACE(printed ? "mapi shown" : "mapi hidden");
        foundation::LogSettings settings;
        settings.tags = printed ? std::vector<std::string>{"mapi"} : std::vector<std::string>{};
        foundation::Log::SetLogSettings(settings);
        // Both recorders are emptied per round, or the hidden round would find the line left by
        // the shown one.
        lines.clear();
        crumbs.clear();
        auto request = std::make_shared<TestRequest>("user/get", false, false);
        request->Request();
        AnswerJson(answer);
        EXPECT_EQ(request->handledResponses, 1);
        EXPECT_EQ(Logged(R"(Result: /user/get => {"status":200,"token":"******"})"), printed);
        const auto crumb = std::find_if(crumbs.begin(), crumbs.end(), [](const auto& c) {
            return c.first == "Mapi-Response: /user/get";
        });
        ASSERT_NE(crumb, crumbs.end());
        // The size is that of the body as received, 35 bytes, not of its shorter masked form.
        EXPECT_EQ(crumb->second, (foundation::BreadcrumbMetadata{
                                     {"status", "200"}, {"bytes", std::to_string(answer.size())}}));
    }
    // The hook is shared state that refers to the local crumbs; left in place, it would be called
    // after crumbs is gone.
    foundation::Log::BreadcrumbTraceImpl = {};
}

// A transport can finish after the manager was destroyed. Its callback then has to be harmless and
// must not touch the manager or call the request's callbacks.
TEST_F(ApiTest, ManagerGoneBeforeTheAnswerCallsNothing) {
    auto request = std::make_shared<TestRequest>("late", false, false);
    int calls = 0;
    request->Request([&](const auto&) { ++calls; }, [&](const auto&) { ++calls; });
    // Taken by hand, since this test has to destroy the manager between taking the callback and
    // running it.
    auto done = std::move(pending.front());
    pending.clear();
    api.reset();
    HttpResponse response;
    response.result = HttpResult::Finished;
    response.status = 200;
    response.body = R"({"status":200})";
    done(response);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace apitest
