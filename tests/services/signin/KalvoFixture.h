/*
 * Sets up the common ground for the sign-on tests: a page double that records what it is told, and
 * a fixture that installs the platform and switches the debug output on. MakeAuth puts the double
 * behind a new Authentication, and Record turns its four notifications into strings in one ordered
 * list for the tests to compare. A test ends the page through Code or Error, then runs the loop on
 * the manual clock so that the steps behind it happen. Log settings, debug mode and platform are
 * static, so the destructor puts them back for the next test.
 */
#pragma once
// The group sign-on's package on a manual clock: a credential store in a temporary folder,
// the package's debug lines on and captured, and a page handler whose outcome the test
// decides (or the real web-view handler over views that fetch nothing).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/Log.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "platform/storage/CredentialStore.h"
#include "services/signin/kalvo/Authentication.h"
#include "services/signin/kalvo/Kalvo.h"
#include "services/signin/kalvo/WebViewHandler.h"
#include "support/TempDir.h"

namespace kalvotest {

namespace kalvo = services::signin::kalvo;

// A sign-in page whose end the test raises.
class ScriptedPage final : public kalvo::WebViewHandler {
public:
    void CreateWebView(std::optional<kalvo::Margins> margins, bool transparent) override {
        shown = true;
        lastMargins = margins;
        lastTransparent = transparent;
    }
    void LoadUrl(const std::string& url) override { loaded.push_back(url); }
    void DestroyWebView() override { shown = false; }
    bool HasWebView() const override { return shown; }

    // The page counts as gone before the callback runs, so a receiver that asks HasWebView, or
    // opens a new page at once, finds the state right.
    void Code(const std::string& code) {
        shown = false;
        OnAuthCodeReceived(code);
    }
    void Error() {
        shown = false;
        OnAuthError("Authentication error");
    }

    bool shown = false;
    std::optional<kalvo::Margins> lastMargins;
    bool lastTransparent = true;
    std::vector<std::string> loaded;
};

class KalvoTest : public ::testing::Test {
protected:
    KalvoTest() {
        foundation::LogSettings settings;
        settings.forceShowAll = true;
        foundation::Log::SetLogSettings(settings);
        kalvo::Kalvo::DebugMode = true;
        // The null is the HTTP client: a code can't be exchanged here. The store is lent by
        // address and stays owned by the fixture.
        kalvo::Kalvo::SetPlatform({nullptr, &credentials});
    }
    // Runs before the members are destroyed, so the package shuts down and lets go of the store
    // while the store still exists.
    ~KalvoTest() override {
        kalvo::Kalvo::Shutdown();
        kalvo::Kalvo::SetPlatform({});
        kalvo::Kalvo::DebugMode = false;
        foundation::Log::SetLogSettings({});
    }

    // An Authentication over a scripted page, its notifications recorded.
    kalvo::Authentication& MakeAuth(const std::string& endpoint = "https://id.test.invalid",
                                    const std::string& redirect = "https://site.test.invalid/sso") {
        auto handler = std::make_unique<ScriptedPage>();
        // Taken before the move, since auth owns the page from then on. The pointer holds only
        // until auth is replaced or reset.
        page = handler.get();
        auth = std::make_unique<kalvo::Authentication>("client-1", endpoint, redirect,
                                                       std::move(handler));
        Record(*auth);
        return *auth;
    }
    void Record(kalvo::Authentication& a) {
        subscriptions.push_back(
            a.SignInShown.SubscribeScoped([this] { events.push_back("shown"); }));
        subscriptions.push_back(
            a.SignInRemoved.SubscribeScoped([this] { events.push_back("removed"); }));
        subscriptions.push_back(a.SignInSucceeded.SubscribeScoped(
            [this](const kalvo::KalvoUser& user) { events.push_back("succeeded " + user.Id()); }));
        subscriptions.push_back(a.SignInFailed.SubscribeScoped(
            [this](const std::string& error) { events.push_back("failed " + error); }));
    }
    std::string Stored(const char* key) const { return credentials.Read(key).value_or("<none>"); }
    void ExpectNotLogged(const std::string& secret) const {
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }

    foundationtest::LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    testsupport::TempDir folder{"kalvo"};
    platform::storage::CredentialStore credentials{folder.path / "credentials"};
    std::unique_ptr<kalvo::Authentication> auth;
    ScriptedPage* page = nullptr;
    std::vector<std::string> events;
    // Declared last and so destroyed first: the handlers are gone before the events list they
    // write to.
    std::vector<platform::engine::Subscription> subscriptions;
};

}  // namespace kalvotest
