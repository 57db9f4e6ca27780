// The client's behaviour that needs no peer: requests refused before anything is sent, the
// asynchronous delivery of their callbacks, and what destroying the client drops.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"

namespace platform::net {
namespace {

// One refused request and the error it must give. The label serves twice: as the printed form of
// the case and as the suffix of the generated test name, so labels must be unique and made of
// characters gtest accepts in a name.
struct RefusedCase {
    const char* label;
    HttpRequest request;
    // The error text, or its beginning where the rest is curl's own wording.
    const char* error;
};

// gtest finds this overload by argument-dependent lookup, so a failing case shows its label and
// not a dump of the struct.
void PrintTo(const RefusedCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

HttpRequest WithHeader(const char* name, const char* value) {
    auto request = HttpRequest::Get("http://127.0.0.1:9/");
    request.headers.Add(name, value);
    return request;
}

// HttpRequest::Get takes no body, so the field is set afterwards to build the combination that
// Send must refuse.
HttpRequest GetWithBody() {
    auto request = HttpRequest::Get("http://127.0.0.1:9/");
    request.body = "x";
    return request;
}

// The members depend on each other in this order: the loop refers to the clock and the client to
// the loop. Destruction runs in reverse, so the client goes first.
class HttpClientRefusedTest : public ::testing::TestWithParam<RefusedCase> {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
    HttpClient http{loop};
};

// Send reports the refusal in two steps: the handle is inactive as soon as Send returns, while the
// callback waits for the next frame. Callers can therefore rely on it never running inside their
// own call to Send.
TEST_P(HttpClientRefusedTest, FailsAtOnceButCallsBackOnTheNextFrame) {
    int calls = 0;
    std::optional<HttpResponse> response;
    const auto handle = http.Send(GetParam().request, [&](HttpResponse r) {
        ++calls;
        response = std::move(r);
    });
    EXPECT_EQ(calls, 0) << "called back inside Send";
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(http.ActiveCount(), 0u);

    loop.RunFrames(1);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(response->result, HttpResult::TransportError);
    EXPECT_FALSE(response->closedGracefully);
    EXPECT_EQ(response->status, 0);
    EXPECT_TRUE(response->error.starts_with(GetParam().error)) << response->error;

    // A copy of a finished handle can still be aborted. That must neither call back again nor
    // disturb anything in the following frames.
    auto again = handle;
    again.Abort();
    loop.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

// Error texts are compared as prefixes, so "Invalid URL: " matches whatever reason follows it. In
// headerInjection the CR LF inside the value would end the header line early and put a second
// header, "X-B: 2", on the wire.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientRefusedTest,
    ::testing::Values(
        RefusedCase{"ftp", HttpRequest::Get("ftp://127.0.0.1/file"),
                    "Unsupported URL scheme 'ftp': only http and https are allowed"},
        RefusedCase{"file", HttpRequest::Get("file:///etc/passwd"),
                    "Unsupported URL scheme 'file': only http and https are allowed"},
        RefusedCase{"ws", HttpRequest::Get("ws://127.0.0.1/socket"),
                    "Unsupported URL scheme 'ws': only http and https are allowed"},
        RefusedCase{"noScheme", HttpRequest::Get("127.0.0.1/path"), "Invalid URL: "},
        RefusedCase{"empty", HttpRequest::Get(""), "Invalid URL: "},
        RefusedCase{"getWithBody", GetWithBody(), "A GET request carries no body"},
        RefusedCase{"headerInjection", WithHeader("X-A", "1\r\nX-B: 2"),
                    "Invalid value of request header 'X-A'"},
        RefusedCase{"headerNameWithBlank", WithHeader("X A", "1"), "Invalid request header name"},
        RefusedCase{"emptyHeaderName", WithHeader("", "1"), "Invalid request header name"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

class HttpClientLifetimeTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

// The gopher scheme is refused inside Send, which leaves a queued callback without any network
// traffic. The client dies before the first frame, and the handle that outlives it must still
// answer IsActive.
TEST_F(HttpClientLifetimeTest, DestroyingTheClientDropsCallbacksAlreadyQueued) {
    auto http = std::make_unique<HttpClient>(loop);
    int calls = 0;
    const auto handle =
        http->Send(HttpRequest::Get("gopher://127.0.0.1/"), [&](HttpResponse) { ++calls; });
    http.reset();
    loop.RunFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle.IsActive());
}

// Both callbacks are queued before the first frame runs. The first destroys the client from inside
// its own call, so the second must be dropped and calls stays at 1.
TEST_F(HttpClientLifetimeTest, ACallbackMayDestroyTheClientAndLaterCallbacksAreDropped) {
    auto http = std::make_unique<HttpClient>(loop);
    int calls = 0;
    http->Send(HttpRequest::Get("gopher://127.0.0.1/a"), [&](HttpResponse) {
        ++calls;
        http.reset();
    });
    http->Send(HttpRequest::Get("gopher://127.0.0.1/b"), [&](HttpResponse) { ++calls; });
    loop.RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(http, nullptr);
}

TEST_F(HttpClientLifetimeTest, AnEmptyCallbackIsAllowed) {
    HttpClient http(loop);
    http.Send(HttpRequest::Get("gopher://127.0.0.1/"), nullptr);
    loop.RunFrames(2);
    EXPECT_EQ(http.ActiveCount(), 0u);
}

// No loop is passed here; the client has to pick up the fixture's loop as the current one, which
// the callback on that loop's next frame proves.
TEST_F(HttpClientLifetimeTest, TheDefaultConstructorUsesTheCurrentLoop) {
    HttpClient http;
    int calls = 0;
    http.Send(HttpRequest::Get("gopher://127.0.0.1/"), [&](HttpResponse) { ++calls; });
    loop.RunFrames(1);
    EXPECT_EQ(calls, 1);
}

// A plain TEST has no fixture and so no loop. The assertion checks that precondition first,
// because a loop left current would make the constructor succeed.
TEST(HttpClientWithoutLoopTest, TheDefaultConstructorNeedsALoop) {
    ASSERT_EQ(engine::Loop::Current(), nullptr);
    EXPECT_THROW(HttpClient{}, std::logic_error);
}

TEST(HttpRequestHandleTest, ADefaultHandleNamesNothing) {
    HttpRequestHandle handle;
    EXPECT_FALSE(handle.IsActive());
    handle.Abort();
    EXPECT_EQ(handle.Id(), 0u);
}

}  // namespace
}  // namespace platform::net
