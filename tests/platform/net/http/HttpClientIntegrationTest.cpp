// The client against real peers on loopback: the backend emulator, and listeners made here
// for the connect-phase failures.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/net/http/HttpClient.h"
#include "support/BackendSim.h"

namespace platform::net {
namespace {

using nlohmann::json;

// Takes the port in host byte order. Port 0 asks the kernel to pick a free one at bind, which
// BoundPort then reads back.
sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Works only on a descriptor that is already bound; the port comes back in host byte order.
int BoundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

// A loopback listener that never accepts and whose accept queue is full, so the kernel
// drops every further SYN and a new connect hangs until the client gives up. With a
// backlog of 0 Linux queues one connection; the first filler takes that place.
class StuckListener {
public:
    StuckListener() {
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        auto address = LoopbackAddress(0);
        // Stops at the first call that fails. The port then stays 0 and no filler is made, which
        // the destructor copes with.
        if (_listener < 0 ||
            bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(_listener, 0) != 0) {
            ADD_FAILURE() << "loopback listener failed";
            return;
        }
        _port = BoundPort(_listener);
        // The address now carries the port the kernel picked, for the fillers to connect to.
        address = LoopbackAddress(_port);
        // The first filler completes its handshake and takes the one place in the queue; the
        // second is there to press on a queue that is already full.
        for (int i = 0; i < 2; ++i) {
            // Non-blocking, because a blocking connect to the full queue would hang this
            // constructor.
            const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
            _fillers.push_back(filler);
            if (i == 0) {
                // Wait (bounded) until the first one sits in the accept queue.
                pollfd ready{filler, POLLOUT, 0};
                // A socket turns writable when its connect is done. Waiting for that fixes the
                // order: the queue is full before the second filler and the test's own request
                // arrive.
                EXPECT_EQ(poll(&ready, 1, 5000), 1) << "filler connect did not complete";
            }
        }
    }
    // The object owns its descriptors; a copy would close them a second time.
    StuckListener(const StuckListener&) = delete;
    StuckListener& operator=(const StuckListener&) = delete;
    ~StuckListener() {
        for (const int fd : _fillers) {
            close(fd);
        }
        // Still -1 when the socket could not be made.
        if (_listener >= 0) {
            close(_listener);
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

private:
    int _listener = -1;
    int _port = 0;
    std::vector<int> _fillers;
};

// A loopback port nobody listens on: bound once to learn a free number, then closed.
int RefusingPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    auto address = LoopbackAddress(0);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    // Read before the close, since the number is lost with the descriptor.
    const int port = BoundPort(fd);
    close(fd);
    return port;
}

// One emulator serves the whole suite and is reset before each test, so scripts and the request
// log start empty and Log()[0] is the first request of the test at hand.
class HttpClientIntegrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sim = std::make_unique<testsupport::BackendSim>(); }
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override { sim->Reset(); }

    static std::string Url(std::string_view path) { return sim->BaseUrl() + std::string(path); }

    // Sends and steps the loop until the callback ran; checks it ran exactly once.
    HttpResponse Fetch(HttpRequest request) {
        int calls = 0;
        HttpResponse out;
        http.Send(std::move(request), [&](HttpResponse response) {
            ++calls;
            out = std::move(response);
        });
        EXPECT_TRUE(loop.RunUntil([&] { return calls > 0; }, 10)) << "no callback";
        // Two further frames give a wrong second callback the chance to show up in the count.
        loop.RunFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(http.ActiveCount(), 0u);
        return out;
    }

    // The requests the emulator has received, as a JSON array in order of arrival.
    static json Log() { return json::parse(sim->Log()); }

    static inline std::unique_ptr<testsupport::BackendSim> sim;
    // The loop refers to the clock and the client to the loop, so the order of these members
    // matters: the client is destroyed first and the clock last.
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    HttpClient http{loop};
};

TEST_F(HttpClientIntegrationTest, PostArrivesExactlyWithItsHeadersAndTheAnswerComesBack) {
    // Holds a two-byte UTF-8 character, escaped quotes and an escaped line break, so recoding or
    // escaping on the way would change it.
    const std::string body = "{\"text\":\"caf\xC3\xA9 \\\"q\\\"\\n\",\"n\":[1,2]}";
    auto request = HttpRequest::Post(Url("/echo"), body, "application/json; charset=UTF-8");
    request.SetBearerToken("t0k3n");
    request.headers.Add("X-Client", "casino");
    // curl takes a header line with nothing after the colon as an order to leave that header out,
    // so an empty value has to be passed on specially.
    request.headers.Add("X-Empty", "");
    request.timeoutSeconds = 15;
    request.connectTimeoutSeconds = 15;

    const HttpResponse response = Fetch(std::move(request));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.error.empty());
    EXPECT_FALSE(response.closedGracefully);
    // Asked for in lower case here and in mixed case below: looking up a header does not depend on
    // case.
    EXPECT_EQ(response.headers.Get("content-type"), "application/json; charset=utf-8");
    EXPECT_EQ(response.headers.Get("Content-Length"), std::to_string(response.body.size()));
    // The echo wraps the body in a field "r". Both sides are parsed, so spacing and key order do
    // not count; the exact bytes are compared in the log below.
    EXPECT_EQ(json::parse(response.Text()), json::parse("{\"status\":200,\"r\":" + body + "}"));
    EXPECT_EQ(response.finalUrl, Url("/echo"));
    EXPECT_TRUE(response.redirectUrl.empty());
    EXPECT_GT(response.elapsedSeconds, 0);

    const json log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["method"], "POST");
    EXPECT_EQ(log[0]["path"], "/echo");
    EXPECT_EQ(log[0]["body"], body);
    const json& headers = log[0]["headers"];
    EXPECT_EQ(headers["content-type"], "application/json; charset=UTF-8");
    // Counted in bytes, so the accented letter counts as two.
    EXPECT_EQ(headers["content-length"], std::to_string(body.size()));
    EXPECT_EQ(headers["authorization"], "Bearer t0k3n");
    EXPECT_EQ(headers["x-client"], "casino");
    EXPECT_EQ(headers["x-empty"], "");
    EXPECT_FALSE(headers.contains("expect"));
}

TEST_F(HttpClientIntegrationTest, FormAndUntypedPostBodiesArriveAsSent) {
    // A script maps a path to the list of answers it gives.
    sim->Script(R"({"/form": [{"httpStatus": 201, "body": "stored"}],
                    "/raw": [{"body": "ok"}]})");
    // The space must arrive as a plus sign and the & as %26; a bare & would split the value into
    // two fields.
    const auto form = Fetch(HttpRequest::PostForm(Url("/form"), {{"a", "1"}, {"b", "x y&z"}}));
    ASSERT_EQ(form.result, HttpResult::Finished) << form.error;
    EXPECT_EQ(form.status, 201);
    EXPECT_EQ(form.Text(), "stored");

    // Over 1 MB, where curl would otherwise wait for a 100-continue.
    std::string big(2'000'000, 'x');
    // Marks every 997th byte with a letter that depends on its place, so lost or shifted pieces
    // show. At 997 it is 'j', since 997 % 26 is 9.
    for (std::size_t i = 0; i < big.size(); i += 997) {
        big[i] = static_cast<char>('a' + i % 26);
    }
    // An empty content type means that no such header is sent, not even the form type curl adds to
    // a POST by itself.
    const auto raw = Fetch(HttpRequest::Post(Url("/raw"), big, ""));
    ASSERT_EQ(raw.result, HttpResult::Finished) << raw.error;
    EXPECT_EQ(raw.Text(), "ok");
    // curl waits one second by default for a 100-continue before it sends the body anyway, so a
    // faster exchange did not wait.
    EXPECT_LT(raw.elapsedSeconds, 1.0) << "waited for a 100-continue";

    const json log = Log();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0]["body"], "a=1&b=x+y%26z");
    EXPECT_EQ(log[0]["headers"]["content-type"], "application/x-www-form-urlencoded");
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two million
    // characters.
    EXPECT_TRUE(log[1]["body"] == big) << "large body differs";
    EXPECT_FALSE(log[1]["headers"].contains("content-type"));
    EXPECT_FALSE(log[1]["headers"].contains("expect"));
}

// Finished means that an answer came back, whatever its status. Callers have to look at the status
// themselves, as error stays empty for a 500.
TEST_F(HttpClientIntegrationTest, ErrorStatusesStillFinish) {
    sim->Script(R"({"/fail": [{"httpStatus": 500, "body": "oops"}]})");
    const auto failed = Fetch(HttpRequest::Post(Url("/fail"), "{}", "application/json"));
    EXPECT_EQ(failed.result, HttpResult::Finished);
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.Text(), "oops");
    EXPECT_TRUE(failed.error.empty());

    // Nothing is scripted for this path; the emulator answers 404 by itself.
    const auto missing = Fetch(HttpRequest::Get(Url("/cdn/no/such/file.json")));
    EXPECT_EQ(missing.result, HttpResult::Finished);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpClientIntegrationTest, HeadGivesHeadersWithoutBody) {
    const auto response = Fetch(HttpRequest::Head(Url("/__sim/bytes?n=100")));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    EXPECT_EQ(response.status, 200);
    // The length describes the body a GET would bring. The client must not wait for those 100
    // bytes.
    EXPECT_EQ(response.headers.Get("Content-Length"), "100");
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(Log()[0]["method"], "HEAD");
}

TEST_F(HttpClientIntegrationTest, AnAnswerSlowerThanTheTotalTimeOutIsATimeout) {
    sim->Script(R"({"/slow": [{"delayMs": 3000, "body": "late"}]})");
    auto request = HttpRequest::Get(Url("/slow"));
    // The answer is due after 3 s and the connect limit is 5 s, so only this limit can end the
    // request. The bounds below leave 0.05 s for timer rounding and stay under the 3 s of the
    // answer.
    request.timeoutSeconds = 0.4;
    request.connectTimeoutSeconds = 5;
    const auto response = Fetch(std::move(request));
    EXPECT_EQ(response.result, HttpResult::Timeout) << response.error;
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    EXPECT_GE(response.elapsedSeconds, 0.35);
    EXPECT_LT(response.elapsedSeconds, 2.5);
    EXPECT_EQ(Log().size(), 1u) << "the request reached the server";
}

struct IdleTimeoutCase {
    const char* label;
    int answerAfterMs;
    HttpResult result;
    // The bounds for the elapsed time show which limit ended the exchange, or that the answer
    // itself did.
    double minSeconds;
    double maxSeconds;
};

void PrintTo(const IdleTimeoutCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class HttpClientIdleTimeoutTest : public HttpClientIntegrationTest,
                                  public ::testing::WithParamInterface<IdleTimeoutCase> {};

// The idle limit ends a connected exchange that sends nothing long before the total limit, and
// leaves alone one whose answer comes inside it.
TEST_P(HttpClientIdleTimeoutTest, AConnectedExchangeThatStaysSilentIsATimeout) {
    const auto& c = GetParam();
    sim->Script(R"({"/quiet": [{"delayMs": )" + std::to_string(c.answerAfterMs) +
                R"(, "body": "late"}]})");
    auto request = HttpRequest::Get(Url("/quiet"));
    request.timeoutSeconds = 8;
    request.connectTimeoutSeconds = 5;
    // The silent case would be answered after 6 s, inside the total limit of 8 s. An end before 2
    // s can therefore only come from this limit.
    request.idleTimeoutSeconds = 1;
    const auto response = Fetch(std::move(request));
    EXPECT_EQ(response.result, c.result) << response.error;
    EXPECT_GE(response.elapsedSeconds, c.minSeconds);
    EXPECT_LT(response.elapsedSeconds, c.maxSeconds);
    if (c.result == HttpResult::Finished) {
        EXPECT_EQ(response.Text(), "late");
    } else {
        // The message names the limit that was set, in seconds.
        EXPECT_EQ(response.error, "nothing received for 1 s");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientIdleTimeoutTest,
    ::testing::Values(IdleTimeoutCase{"silent", 6000, HttpResult::Timeout, 0.95, 2.0},
                      IdleTimeoutCase{"answersInTime", 300, HttpResult::Finished, 0.25, 1.0}),
    [](const ::testing::TestParamInfo<IdleTimeoutCase>& item) {
        return std::string(item.param.label);
    });

// The stall limit ends an answer that trickles in long before its total time-out, and leaves
// alone one that comes at a good rate.
TEST_F(HttpClientIntegrationTest, AnAnswerThatTricklesInIsATimeoutAtTheStallLimit) {
    struct Case {
        const char* label;
        // 2000 bytes at 10 a second would take 200 s, far below the stall rate of 1000. At 100000
        // a second they take 0.02 s.
        int dripBytesPerSecond;
        HttpResult result;
    };
    for (const auto& c :
         {Case{"trickles", 10, HttpResult::Timeout}, Case{"flows", 100000, HttpResult::Finished}}) {
        SCOPED_TRACE(c.label);
        // The body is spliced into the JSON unescaped, which works because it is nothing but the
        // letter x.
        sim->Script(R"({"/slow": [{"body": ")" + std::string(2000, 'x') +
                    R"(", "dripBytesPerSecond": )" + std::to_string(c.dripBytesPerSecond) + "}]}");
        auto request = HttpRequest::Get(Url("/slow"));
        request.timeoutSeconds = 30;
        request.stallBytesPerSecond = 1000;
        request.stallSeconds = 1;
        const auto response = Fetch(std::move(request));
        EXPECT_EQ(response.result, c.result) << response.error;
        // Well under the total of 30 s, so that limit did not end the slow answer.
        EXPECT_LT(response.elapsedSeconds, 5.0);
    }
}

struct ConnectTimeoutCase {
    const char* label;
    // In each case one of the two limits is 0.4 s and the other is 0 or much longer, so the 0.4 s
    // one ends the request.
    double connectTimeout;
    double totalTimeout;
};

void PrintTo(const ConnectTimeoutCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

// Needs no emulator, since the peer is a listener that does not answer; hence its own loop and
// client.
class HttpClientConnectTimeoutTest : public ::testing::TestWithParam<ConnectTimeoutCase> {
protected:
    engine::SteadyClock clock;
    engine::Loop loop{clock};
    HttpClient http{loop};
};

TEST_P(HttpClientConnectTimeoutTest, ATimeOutBeforeTheConnectionIsReadyIsAConnectTimeout) {
    // Has to live until the request is over: closing it would turn the hanging connect into a
    // refused one.
    StuckListener listener;
    auto request = HttpRequest::Get(listener.Url());
    request.connectTimeoutSeconds = GetParam().connectTimeout;
    request.timeoutSeconds = GetParam().totalTimeout;

    int calls = 0;
    HttpResponse response;
    http.Send(std::move(request), [&](HttpResponse r) {
        ++calls;
        response = std::move(r);
    });
    ASSERT_TRUE(loop.RunUntil([&] { return calls > 0; }, 10));
    // The result depends on how far the request got, not on which limit ran out: the total limit
    // also gives ConnectTimeout while the connection is not yet up.
    EXPECT_EQ(response.result, HttpResult::ConnectTimeout) << response.error;
    EXPECT_EQ(response.status, 0);
    EXPECT_GE(response.elapsedSeconds, 0.35);
    EXPECT_LT(response.elapsedSeconds, 2.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientConnectTimeoutTest,
                         ::testing::Values(ConnectTimeoutCase{"connectLimit", 0.4, 0},
                                           ConnectTimeoutCase{"totalLimitWhileConnecting", 0, 0.4},
                                           ConnectTimeoutCase{"connectLimitFirst", 0.4, 5}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(HttpClientIntegrationTest, ARedirectTargetThatCannotBeReachedIsAConnectTimeout) {
    StuckListener listener;
    sim->Script(R"({"/moved": [{"httpStatus": 302, "headers": {"Location": ")" + listener.Url() +
                R"("}, "body": ""}]})");
    auto request = HttpRequest::Get(Url("/moved"));
    // Also covers the connection to the redirect's target. That the first hop was connected and
    // answered does not turn the result into a plain Timeout.
    request.connectTimeoutSeconds = 0.4;
    const auto response = Fetch(std::move(request));
    EXPECT_EQ(response.result, HttpResult::ConnectTimeout) << response.error;
    EXPECT_EQ(Log().size(), 1u) << "the first hop was answered";
}

TEST_F(HttpClientIntegrationTest, AResetOrRefusedConnectionIsATransportError) {
    sim->Script(R"({"/reset": [{"drop": "reset"}]})");
    const auto reset = Fetch(HttpRequest::Get(Url("/reset")));
    // A reset connection and a refused one both end as TransportError and differ only in their
    // text. Neither sets closedGracefully, which is for the orderly close tested next.
    EXPECT_EQ(reset.result, HttpResult::TransportError);
    EXPECT_FALSE(reset.closedGracefully);
    EXPECT_FALSE(reset.error.empty());

    const auto refused =
        Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(RefusingPort()) + "/"));
    EXPECT_EQ(refused.result, HttpResult::TransportError);
    EXPECT_FALSE(refused.closedGracefully);
    EXPECT_FALSE(refused.error.empty());
}

TEST_F(HttpClientIntegrationTest, AServerClosingWithoutAnswerIsAGracefulTransportError) {
    sim->Script(R"({"/bye": [{"drop": "close"}]})");
    const auto response = Fetch(HttpRequest::Post(Url("/bye"), "{}", "application/json"));
    EXPECT_EQ(response.result, HttpResult::TransportError);
    // This flag alone sets an orderly close without an answer apart from a reset; the result is
    // the same.
    EXPECT_TRUE(response.closedGracefully);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientIntegrationTest, AbortEndsARequestInFlightWithOneCallback) {
    sim->Script(R"({"/hang": [{"delayMs": 5000}]})");
    int calls = 0;
    HttpResponse response;
    auto handle = http.Send(HttpRequest::Get(Url("/hang")), [&](HttpResponse r) {
        ++calls;
        response = std::move(r);
    });
    // Waits until the emulator has logged the request, so that the abort hits a transfer really in
    // flight and not one still to be sent.
    ASSERT_TRUE(loop.RunUntil([&] { return Log().size() == 1; }, 10));
    EXPECT_TRUE(handle.IsActive());
    EXPECT_EQ(http.ActiveCount(), 1u);

    handle.Abort();
    // Abort ends the request at once, as the handle and the count show, but the callback comes
    // from a later step of the loop. The caller is thus not re-entered in the middle of its own
    // code.
    EXPECT_EQ(calls, 0) << "called back inside Abort";
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(http.ActiveCount(), 0u);
    ASSERT_TRUE(loop.RunUntil([&] { return calls > 0; }, 2));
    EXPECT_EQ(response.result, HttpResult::Aborted);
    EXPECT_EQ(response.error, "Request aborted");

    // A second abort must not bring a second callback; the loop runs on for a while to catch one.
    handle.Abort();
    loop.RunFor(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientIntegrationTest, AbortingAFinishedRequestDoesNothing) {
    int calls = 0;
    // Starts as the value the test must not end with, so Finished can only have come from the
    // callback.
    HttpResult result = HttpResult::Aborted;
    auto handle = http.Send(HttpRequest::Get(Url("/__sim/bytes?n=3")), [&](HttpResponse r) {
        ++calls;
        result = r.result;
    });
    ASSERT_TRUE(loop.RunUntil([&] { return calls > 0; }, 10));
    EXPECT_FALSE(handle.IsActive());
    handle.Abort();
    loop.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, HttpResult::Finished);
}

TEST_F(HttpClientIntegrationTest, DestroyingTheClientEndsTransfersWithoutCallingBack) {
    sim->Script(R"({"/soon": [{"delayMs": 150, "body": "x"}]})");
    // A client of its own, so that it can be destroyed while the loop goes on.
    auto client = std::make_unique<HttpClient>(loop);
    int calls = 0;
    auto handle = client->Send(HttpRequest::Get(Url("/soon")), [&](HttpResponse) { ++calls; });
    ASSERT_TRUE(loop.RunUntil([&] { return Log().size() == 1; }, 10));
    client.reset();
    // The handle outlives its client. It must read inactive, and Abort on it must do nothing.
    EXPECT_FALSE(handle.IsActive());
    handle.Abort();
    loop.RunFor(0.5);  // the answer would have arrived by now
    EXPECT_EQ(calls, 0);
}

class HttpClientRedirectTest : public HttpClientIntegrationTest,
                               public ::testing::WithParamInterface<int> {};

// The query carries the target percent-encoded: %2F__sim%2Fbytes%3Fn%3D5 stands for
// /__sim/bytes?n=5. Unencoded, its own ? and = would mix with those of the outer URL.
TEST_P(HttpClientRedirectTest, NotFollowingGivesTheRedirectAndItsTarget) {
    const std::string status = std::to_string(GetParam());
    auto request =
        HttpRequest::Get(Url("/__sim/redirect?to=%2F__sim%2Fbytes%3Fn%3D5&status=" + status));
    request.followRedirects = false;
    const auto response = Fetch(std::move(request));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    EXPECT_EQ(response.status, GetParam());
    EXPECT_TRUE(response.IsRedirectStatus());
    EXPECT_EQ(response.headers.Get("Location"), "/__sim/bytes?n=5");
    // The header keeps the relative path as the server sent it, while redirectUrl is resolved
    // against the request's URL into a full address.
    EXPECT_EQ(response.redirectUrl, Url("/__sim/bytes?n=5"));
    EXPECT_TRUE(response.body.empty());
    EXPECT_EQ(Log().size(), 1u);
}

TEST_P(HttpClientRedirectTest, FollowingGivesTheTargetsAnswer) {
    const std::string status = std::to_string(GetParam());
    const auto response = Fetch(
        HttpRequest::Get(Url("/__sim/redirect?to=%2F__sim%2Fbytes%3Fn%3D5&status=" + status)));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    EXPECT_EQ(response.status, 200);
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(response.body, std::string("\0\1\2\3\4", 5));
    EXPECT_EQ(response.headers.Get("Content-Type"), "application/octet-stream");
    // Only the headers of the last answer are kept; those of the hops before it are dropped.
    EXPECT_FALSE(response.headers.Has("Location")) << "headers of the redirect kept";
    EXPECT_EQ(response.finalUrl, Url("/__sim/bytes?n=5"));
    EXPECT_TRUE(response.redirectUrl.empty());
    EXPECT_EQ(Log().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpClientRedirectTest,
                         ::testing::Values(301, 302, 303, 307, 308));

// The inner target is encoded twice: %252F becomes %2F when the first hop decodes it and / at the
// second.
TEST_F(HttpClientIntegrationTest, FollowingStopsAtTheRedirectLimit) {
    // Two hops: redirect -> redirect -> bytes.
    const std::string chain =
        Url("/__sim/redirect?to="
            "%2F__sim%2Fredirect%3Fto%3D%252F__sim%252Fbytes%253Fn%253D2");
    auto limited = HttpRequest::Get(chain);
    // The first redirect uses up the limit, so the second fails the request. It is not handed back
    // as a redirect answer.
    limited.maxRedirects = 1;
    const auto stopped = Fetch(std::move(limited));
    EXPECT_EQ(stopped.result, HttpResult::TransportError);
    EXPECT_FALSE(stopped.error.empty());

    auto enough = HttpRequest::Get(chain);
    // The limit counts the redirects followed, so two are just enough for this chain.
    enough.maxRedirects = 2;
    const auto followed = Fetch(std::move(enough));
    ASSERT_EQ(followed.result, HttpResult::Finished) << followed.error;
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body.size(), 2u);
}

TEST_F(HttpClientIntegrationTest, ARedirectToAnotherSchemeIsRefused) {
    sim->Script(
        R"({"/elsewhere": [{"httpStatus": 302, "headers": {"Location": "ftp://127.0.0.1/x"}, "body": ""}]})");
    const auto response = Fetch(HttpRequest::Get(Url("/elsewhere")));
    // A target with a scheme other than HTTP ends as an error, not as a Finished answer holding
    // the 302.
    EXPECT_EQ(response.result, HttpResult::TransportError);
    EXPECT_FALSE(response.error.empty());
}

class HttpClientLargeBodyTest : public HttpClientIntegrationTest,
                                public ::testing::WithParamInterface<bool> {};

TEST_P(HttpClientLargeBodyTest, SeveralMegabytesArriveIntact) {
    constexpr std::size_t kSize = 6'000'000;
    const bool chunked = GetParam();
    const auto response = Fetch(HttpRequest::Get(
        Url("/__sim/bytes?n=" + std::to_string(kSize) + (chunked ? "&chunked=1" : ""))));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    // Checked with ASSERT, as the loop below indexes up to kSize.
    ASSERT_EQ(response.Bytes().size(), kSize);
    // A chunked answer does not announce its length.
    EXPECT_EQ(response.headers.Has("Content-Length"), !chunked);
    const auto bytes = response.Bytes();
    // kSize stands for "no wrong byte", as it is one past the last index.
    std::size_t firstWrong = kSize;
    for (std::size_t i = 0; i < kSize; ++i) {
        // The bytes count from 0 to 250 and start over. 251 does not divide the usual buffer
        // sizes, so a lost or repeated block shifts the pattern: 4096 bytes shift it by 80.
        if (bytes[i] != i % 251) {
            firstWrong = i;
            break;
        }
    }
    EXPECT_EQ(firstWrong, kSize) << "first wrong byte";
}

INSTANTIATE_TEST_SUITE_P(Framing, HttpClientLargeBodyTest, ::testing::Bool(),
                         [](const auto& testCase) {
                             return std::string(testCase.param ? "chunked" : "contentLength");
                         });

struct SizeLimitCase {
    const char* label;
    std::string path;          // what is fetched (a /__sim/bytes URL or a scripted /huge)
    std::size_t requestLimit;  // 0: the client's limit
    std::size_t clientLimit;
    bool tooLarge;
    // 0 where the answer comes without a length or is within the limit.
    std::uint64_t announced;  // for answers with a length: the N of the error
};

void PrintTo(const SizeLimitCase& testCase, std::ostream* out) {
    *out << testCase.label;
}

class HttpClientSizeLimitTest : public HttpClientIntegrationTest,
                                public ::testing::WithParamInterface<SizeLimitCase> {};

TEST_P(HttpClientSizeLimitTest, AnAnswerPastTheLimitIsATransportErrorAndIsNotKept) {
    constexpr std::size_t kPadded = 50'000'000;
    const SizeLimitCase& c = GetParam();
    // Scripted in every case, though only the /huge ones fetch it.
    sim->Script(R"({"/huge": [{"status": 200, "r": true, "padBytes": )" + std::to_string(kPadded) +
                "}]}");
    http.SetMaxBodyBytes(c.clientLimit);
    auto request = HttpRequest::Get(Url(c.path));
    request.maxBodyBytes = c.requestLimit;
    // The request's own limit wins whenever it is set, even above the client's: with 4000000
    // against 1000000, an answer of 3000000 bytes is let through.
    const std::size_t limit = c.requestLimit > 0 ? c.requestLimit : c.clientLimit;
    const HttpResponse response = Fetch(std::move(request));
    if (!c.tooLarge) {
        ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
        EXPECT_LE(response.body.size(), limit);
        return;
    }
    EXPECT_EQ(response.result, HttpResult::TransportError);
    EXPECT_FALSE(response.closedGracefully);
    // What had arrived before the limit was passed is thrown away, so a caller does not mistake it
    // for a whole answer.
    EXPECT_TRUE(response.body.empty());
    ASSERT_TRUE(response.error.starts_with("answer too large: ")) << response.error;
    ASSERT_TRUE(response.error.ends_with(" bytes (limit " + std::to_string(limit) + " bytes)"))
        << response.error;
    // 18 is the length of "answer too large: "; the number is read from there up to the next
    // space.
    const std::uint64_t n = std::stoull(response.error.substr(18));
    if (c.announced > 0) {
        // With a length in the headers the error names that length, 3000000, and not a count of
        // received bytes.
        EXPECT_EQ(n, c.announced) << "refused on the announced length";
        return;
    }
    // Received bytes stop within one network read past the limit, and the server saw the
    // client hang up long before the end of the answer.
    EXPECT_GT(n, limit);
    EXPECT_LE(n, limit + 1'000'000);
    // The emulator adds this field some time after the client has its result, so the loop runs on
    // until it is there.
    ASSERT_TRUE(loop.RunUntil([&] { return Log()[0].contains("answeredBytes"); }, 10));
    EXPECT_LT(Log()[0]["answeredBytes"].get<std::uint64_t>(), kPadded / 2);
}

// The limit itself is still allowed: 1000000 bytes pass a limit of 1000000, both with a length and
// chunked.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpClientSizeLimitTest,
    ::testing::Values(SizeLimitCase{"chunkedPastTheRequestLimit", "/huge", 1'000'000,
                                    HttpClient::kDefaultMaxBodyBytes, true, 0},
                      SizeLimitCase{"chunkedPastTheClientLimit", "/huge", 0, 2'000'000, true, 0},
                      SizeLimitCase{"lengthPastTheLimit", "/__sim/bytes?n=3000000", 1'000'000,
                                    HttpClient::kDefaultMaxBodyBytes, true, 3'000'000},
                      SizeLimitCase{"lengthAtTheLimit", "/__sim/bytes?n=1000000", 1'000'000,
                                    HttpClient::kDefaultMaxBodyBytes, false, 0},
                      SizeLimitCase{"chunkedAtTheLimit", "/__sim/bytes?n=1000000&chunked=1", 0,
                                    1'000'000, false, 0},
                      SizeLimitCase{"requestLimitAboveTheClients",
                                    "/__sim/bytes?n=3000000&chunked=1", 4'000'000, 1'000'000, false,
                                    0}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(HttpClientIntegrationTest, AHeadAnswerAnnouncingMoreThanTheLimitIsFine) {
    // The limit is for body bytes that arrive. A HEAD answer brings none, so announcing 100
    // against a limit of 10 is no error.
    http.SetMaxBodyBytes(10);
    const auto response = Fetch(HttpRequest::Head(Url("/__sim/bytes?n=100")));
    ASSERT_EQ(response.result, HttpResult::Finished) << response.error;
    EXPECT_EQ(response.headers.Get("Content-Length"), "100");
    // 0 does not mean "no limit" but puts the default back.
    http.SetMaxBodyBytes(0);
    EXPECT_EQ(http.MaxBodyBytes(), HttpClient::kDefaultMaxBodyBytes);
}

TEST_F(HttpClientIntegrationTest, SeveralRequestsRunAtOnce) {
    sim->Script(R"({"/a": [{"delayMs": 600, "body": "a"}],
                    "/b": [{"delayMs": 300, "body": "b"}],
                    "/c": [{"body": "c"}]})");
    std::string order;
    for (const char* path : {"/a", "/b", "/c"}) {
        // The returned handle is dropped at once, and the request still runs to its end.
        http.Send(HttpRequest::Get(Url(path)), [&order](HttpResponse response) {
            EXPECT_EQ(response.result, HttpResult::Finished) << response.error;
            order += response.Text();
        });
    }
    // All three count as active as soon as they are sent, before the loop has taken a step.
    EXPECT_EQ(http.ActiveCount(), 3u);
    ASSERT_TRUE(loop.RunUntil([&] { return order.size() == 3; }, 10));
    // The delays of 600, 300 and 0 ms reverse the order of sending. Requests run one after another
    // would give "abc".
    EXPECT_EQ(order, "cba");
    EXPECT_EQ(http.ActiveCount(), 0u);
}

}  // namespace
}  // namespace platform::net
