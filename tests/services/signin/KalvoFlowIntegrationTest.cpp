// The group sign-on against the emulator's identity provider, through the real web view and
// HTTP client: a fresh sign-in and a cached one, a revoked cache, the sign-in page's HTTP
// errors, a code with a further parameter, a foreign page that carries a code, the provider's
// refusal and a page closed before it loaded; no log line carries a token, code or verifier.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KalvoFixture.h"
#include "platform/device/web/WebView.h"
#include "platform/engine/Clock.h"
#include "platform/net/http/HttpClient.h"
#include "services/signin/kalvo/Pkce.h"
#include "support/BackendSim.h"

namespace kalvotest {
namespace {

// Waits for real answers from the simulator over HTTP, so it runs on a steady clock, where
// KalvoTest steps a manual one.
class KalvoFlow : public ::testing::Test {
protected:
    KalvoFlow() {
        foundation::LogSettings settings;
        settings.forceShowAll = true;
        foundation::Log::SetLogSettings(settings);
        kalvo::Kalvo::DebugMode = true;
        kalvo::Kalvo::SetPlatform({&http, &credentials});
        // The web view loads its pages through the same client. The setting is static, so the
        // destructor has to take it back before http dies.
        platform::device::WebView::SetPageClient(&http);
        auth = std::make_unique<kalvo::Authentication>(
            "example-kalvo-client-id", sim.BaseUrl() + "/kalvo/", "www.kalvo.invalid/sso");
        subscriptions.push_back(
            auth->SignInShown.SubscribeScoped([this] { events.push_back("shown"); }));
        subscriptions.push_back(
            auth->SignInRemoved.SubscribeScoped([this] { events.push_back("removed"); }));
        subscriptions.push_back(auth->SignInSucceeded.SubscribeScoped(
            [this](const kalvo::KalvoUser& user) { events.push_back("succeeded " + user.Id()); }));
        subscriptions.push_back(auth->SignInFailed.SubscribeScoped(
            [this](const std::string& error) { events.push_back("failed " + error); }));
    }
    // The order matters: auth goes while loop, client and store still exist, then two frames let
    // work left on the loop run before the page client and the platform are withdrawn.
    ~KalvoFlow() override {
        auth.reset();
        loop.RunFrames(2);
        platform::device::WebView::SetPageClient(nullptr);
        kalvo::Kalvo::SetPlatform({});
        kalvo::Kalvo::DebugMode = false;
        foundation::Log::SetLogSettings({});
    }

    // Looks at the last event only, so a "removed" followed by a new page doesn't end the wait.
    // Gives false if no outcome came within the limit.
    bool Ended() {
        return loop.RunUntil(
            [&] {
                return !events.empty() && (events.back().starts_with("succeeded") ||
                                           events.back().starts_with("failed"));
            },
            10);
    }
    // A missing key and an empty value both read as "", so Remember can skip the two with one
    // test.
    std::string Stored(const char* key) const { return credentials.Read(key).value_or(""); }
    // Every secret the flow has seen, for the log check.
    void Remember() {
        for (const char* key :
             {kalvo::Authentication::IdTokenKey, kalvo::Authentication::AccessTokenKey,
              kalvo::Authentication::RefreshTokenKey}) {
            // An empty string is found in every line, so keeping one would make the log check fail
            // on any output.
            if (!Stored(key).empty()) {
                secrets.push_back(Stored(key));
            }
        }
        if (!kalvo::Pkce::CodeVerifier().empty()) {
            secrets.push_back(kalvo::Pkce::CodeVerifier());
        }
    }

    foundationtest::LogCapture log;
    testsupport::BackendSim sim;
    platform::engine::SteadyClock clock;
    platform::engine::Loop loop{clock};
    platform::net::HttpClient http{loop};
    testsupport::TempDir folder{"kalvo-flow"};
    platform::storage::CredentialStore credentials{folder.path / "credentials"};
    std::unique_ptr<kalvo::Authentication> auth;
    std::vector<std::string> events;
    std::vector<std::string> secrets;
    std::vector<platform::engine::Subscription> subscriptions;
};

// Runs the table from top to bottom against one Authentication and one store, so a case can build
// on the token set that an earlier one left. The secrets gather over all cases and are held
// against the whole log at the end.
TEST_F(KalvoFlow, EachWayASignInGoesEndsAsTheProviderAnswers) {
    const std::string redirect = "https://www.kalvo.invalid/sso";
    struct Case {
        const char* label;
        // Done before the sign-in starts.
        std::function<void()> before;
        // Keeps the token set of the case before.
        bool cached;
        std::vector<std::string> events;
        // Neither success nor failure follows: the page is left as it is.
        bool waits = false;
        // A page is left on screen.
        bool pageLeft = false;
    };
    // Returns a function instead of scripting at once: the script must be set inside the case's
    // own turn, after the scenario has been put back to default.
    const auto script = [&](const std::string& json) { return [this, json] { sim.Script(json); }; };
    const auto location = [&](const std::string& to) {
        return script(R"({"/kalvo/authorize": [{"httpStatus": 302, "headers": {"Location": ")" +
                      to + R"("}, "body": ""}]})");
    };
    // The order counts: the second case signs in from the set the first one stored, and the third
    // has the provider revoke that set, so the cache no longer serves and a page appears. In the
    // case with a further parameter the provider refuses "abc", hence two rounds of "shown" and
    // "removed" before the success.
    const Case cases[] = {
        {"a fresh sign-in", {}, false, {"shown", "removed", "succeeded 1001"}},
        {"a cached set shows no page", {}, true, {"succeeded 1001"}},
        {"a revoked cache gives a fresh page",
         [this] { sim.Post("/__sim/kalvo", R"({"revoke": true})"); },
         true,
         {"shown", "removed", "succeeded 1001"}},
        {"HTTP 500 on the page",
         script(R"({"/kalvo/authorize": [{"httpStatus": 500, "body": "x"}]})"),
         false,
         {"shown", "failed Authentication error"}},
        {"HTTP 401 on the page",
         script(R"({"/kalvo/authorize": [{"httpStatus": 401, "body": "x"}]})"),
         false,
         {"shown"},
         true,
         true},
        {"a code with a further parameter (refused, then a new page)",
         location(redirect + "?code=abc&state=x"),
         false,
         {"shown", "removed", "shown", "removed", "succeeded 1001"}},
        {"a foreign page with a code",
         location(sim.BaseUrl() + "/static/games/index.html?code=abc"),
         false,
         {"shown"},
         true,
         true},
        {"the provider refuses",
         [this] { sim.Scenario("kalvo-refused"); },
         false,
         {"shown", "failed Authentication error"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        events.clear();
        // Comes before the case's own step, which may choose another scenario, as "kalvo-refused"
        // does.
        sim.Scenario("default");
        if (!c.cached) {
            auth->FlushTokenSetCache();
        }
        if (c.before) {
            c.before();
        }
        auth->AuthenticateAsync({}).Forget("sso");
        // With no outcome to wait for, the loop runs for a fixed time, and the exact event list
        // below then shows that nothing followed "shown".
        if (c.waits) {
            loop.RunFor(1.5);
        } else {
            // Stops the whole test, since later cases rely on what this one leaves in the store.
            ASSERT_TRUE(Ended()) << ::testing::PrintToString(events);
        }
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(auth->Handler().HasWebView(), c.pageLeft);
        // Must happen in each round: the next flush or the next PKCE pair replaces these values.
        Remember();
        // Closing the page raises "removed", so it waits until the events have been compared; the
        // next round clears the list.
        if (c.pageLeft) {
            auth->DestroySignInOverlay();
        }
        loop.RunFrames(2);
    }
    // The simulator's request log shows what was sent for the redirect "?code=abc&state=x". Had
    // the rest been kept, "x" would stand between the code and the next field.
    const std::string requests = sim.Log();
    EXPECT_NE(requests.find("code=abc&redirect_uri"), std::string::npos)
        << "the code ends at the first \"&\"";
    for (const auto& secret : secrets) {
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
    // Remember collects stored tokens and the verifier but no codes, so the scripted code gets a
    // check of its own.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.text.find("code=abc"), std::string::npos) << line.text;
    }
}

// The answer is held back for 300 ms and the page is closed after 50 ms, so the redirect with its
// code would arrive at a page that is gone. Running on for a second takes the test well past that
// moment.
TEST_F(KalvoFlow, APageClosedBeforeItLoadedLeavesNoViewAndNoOutcome) {
    sim.Script(R"({"/kalvo/authorize": [{"delayMs": 300, "httpStatus": 302,
                  "headers": {"Location": "https://www.kalvo.invalid/sso?code=late"}, "body": ""}]})");
    auth->AuthenticateAsync({}).Forget("sso");
    loop.RunFor(0.05);
    auth->DestroySignInOverlay();
    loop.RunFor(1);
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "removed"}));
    EXPECT_FALSE(auth->Handler().HasWebView());
    // No token request means that the late code was never exchanged, which the event list alone
    // would not show.
    EXPECT_EQ(sim.Log().find("/kalvo/oauth/token"), std::string::npos);
}

}  // namespace
}  // namespace kalvotest
