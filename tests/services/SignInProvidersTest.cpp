// The sign-in providers over the platform's stand-ins: what each hands to its callers for a
// success, a cancel and a failure of its service, with the service answering as scripted;
// the callbacks that wait across a cancel, a refused or a replaced provider, a user still
// signed in, the Apple name split, and no token in any log line.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/Log.h"
#include "platform/device/services/signin/AppleSignInStandIn.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "services/signin/AppleSignIn.h"
#include "services/signin/FacebookSignIn.h"
#include "services/signin/GoogleSignIn.h"

namespace servicestest {
namespace {

using core::app::ISingleSignOnProvider;
using core::app::LoginData;
using platform::device::SignInScript;

enum class Provider { Facebook, Google, Apple };

// The switch has no default, so a compiler with switch warnings on can point out a provider that
// is added later and not handled here. The return after it covers a value outside the enumerators.
const char* Name(Provider provider) {
    switch (provider) {
        case Provider::Facebook:
            return "facebook";
        case Provider::Google:
            return "google";
        case Provider::Apple:
            return "apple";
    }
    return "?";
}

class SignInProvidersTest : public ::testing::Test {
protected:
    // Lets lines of any tag through, so that a check for an absent token looks at the full output
    // and doesn't pass merely because a line was filtered out.
    SignInProvidersTest() {
        foundation::LogSettings settings;
        settings.forceShowAll = true;
        foundation::Log::SetLogSettings(settings);
    }

    // The provider of that kind over its stand-in; answers of its set-up have arrived.
    ISingleSignOnProvider& Make(Provider provider, bool allowed = true) {
        // Each assignment builds the new provider before it destroys the one held so far, so the
        // two overlap for a moment. A test that needs the old one gone first calls made.reset()
        // itself.
        switch (provider) {
            case Provider::Facebook:
                made = std::make_unique<services::signin::FacebookSignIn>(allowed, &facebook);
                break;
            case Provider::Google:
                made = std::make_unique<services::signin::GoogleSignIn>("client.apps.invalid",
                                                                        allowed, &google);
                break;
            case Provider::Apple:
                made = std::make_unique<services::signin::AppleSignIn>(&apple);
                break;
        }
        loop.RunFrames(2);
        // The reference is good until the next Make or made.reset(), since the fixture owns the
        // provider.
        return *made;
    }
    void Script(SignInScript script) {
        facebook.SetScript(script);
        google.SetScript(script);
        apple.SetScript(script);
    }
    // Appends instead of overwriting, so the size of delivered also tells how often callbacks were
    // called. The function holds this and must not be called after the fixture is gone.
    std::function<void(const LoginData&)> Record() {
        return [this](const LoginData& data) { delivered.push_back(data); };
    }
    // Searches the lines captured since the list was last cleared. In a loop over cases, a line
    // left from an earlier case would satisfy the check.
    bool Logged(const std::string& part) const {
        for (const auto& line : log.lines) {
            if (line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Looks for the scripted tokens of the three services, whichever provider ran, and prints the
    // offending line when one is found.
    void ExpectNoTokenLogged() const {
        for (const std::string& token :
             {std::string(platform::device::FacebookStandIn::ScriptedToken),
              platform::device::GoogleSignInStandIn::ScriptedUser().idToken,
              platform::device::AppleSignInStandIn::ScriptedUser().idToken}) {
            for (const auto& line : log.lines) {
                EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
            }
        }
    }

    foundationtest::LogCapture log;
    platform::engine::ManualClock clock;
    platform::engine::Loop loop{clock};
    platform::device::FacebookStandIn facebook{loop};
    platform::device::GoogleSignInStandIn google{loop};
    platform::device::AppleSignInStandIn apple{loop};
    std::unique_ptr<ISingleSignOnProvider> made;
    std::vector<LoginData> delivered;
};

TEST_F(SignInProvidersTest, EachProviderHandsOverItsTokenDataOnlyForASuccess) {
    struct Case {
        Provider provider;
        SignInScript answer;
        std::optional<LoginData> data;  // none: nobody is called
        std::string logged;
    };
    const std::string fault(platform::device::kScriptedSignInError);
    const auto googleUser = platform::device::GoogleSignInStandIn::ScriptedUser();
    const auto appleUser = platform::device::AppleSignInStandIn::ScriptedUser();
    const Case cases[] = {
        {Provider::Facebook, SignInScript::Succeed,
         LoginData{{"token", std::string(platform::device::FacebookStandIn::ScriptedToken)}},
         "Facebook sign-in success: " +
             std::string(platform::device::FacebookStandIn::ScriptedUserId)},
        {Provider::Facebook, SignInScript::Cancel, std::nullopt, "Facebook sign-in cancelled."},
        {Provider::Facebook, SignInScript::Fail, std::nullopt, "Facebook sign-in failed: " + fault},
        {Provider::Google, SignInScript::Succeed, LoginData{{"token", googleUser.idToken}},
         "Google SignIn authentication finished\nDisplay name: " + googleUser.displayName +
             "\nUser ID: " + googleUser.userId},
        {Provider::Google, SignInScript::Cancel, std::nullopt, "Canceled"},
        {Provider::Google, SignInScript::Fail, std::nullopt, "Got Error: " + fault},
        {Provider::Apple, SignInScript::Succeed,
         LoginData{{"token", appleUser.idToken},
                   {"appleUserId", appleUser.userId},
                   {"givenName", "Stand-in"},
                   {"familyName", "Player"},
                   {"email", appleUser.email}},
         "Apple SignIn succeeded"},
        {Provider::Apple, SignInScript::Cancel, std::nullopt,
         std::string("Apple SignIn failed with: ") +
             platform::device::AppleSignInStandIn::kCancelledError},
        {Provider::Apple, SignInScript::Fail, std::nullopt, "Apple SignIn failed with: " + fault},
    };
    // Every case is a whole sign-in with a newly made provider. The script is set before Make, and
    // the log is emptied before it too, so lines of the provider's set-up belong to the case.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.provider)) + " " + c.logged);
        delivered.clear();
        log.lines.clear();
        Script(c.answer);
        Make(c.provider).SignIn(Record());
        // The check stands before any further frame: an answer has to come through the loop, never
        // while the caller is still inside SignIn.
        EXPECT_TRUE(delivered.empty()) << "answered inside SignIn";
        loop.RunFrames(3);
        if (c.data) {
            // Comparing with a vector of one entry checks the data and also that the callback ran
            // exactly once.
            EXPECT_EQ(delivered, std::vector<LoginData>{*c.data});
        } else {
            EXPECT_TRUE(delivered.empty());
        }
        EXPECT_TRUE(Logged(c.logged));
        ExpectNoTokenLogged();
        made.reset();
    }
}

// A cancel reports nothing but leaves its callback waiting. With the two sign-ins under the Wait
// script there are three callbacks, so one success must fill delivered with three equal entries.
TEST_F(SignInProvidersTest, WaitingCallbacksAllGetTheNextSuccessOnce) {
    for (const auto provider : {Provider::Facebook, Provider::Google}) {
        SCOPED_TRACE(Name(provider));
        delivered.clear();
        Script(SignInScript::Cancel);
        auto& signIn = Make(provider);
        signIn.SignIn(Record());
        loop.RunFrames(3);
        // A second sign-in while the service still waits is refused by it; the first answer
        // serves both.
        Script(SignInScript::Wait);
        signIn.SignIn(Record());
        signIn.SignIn(Record());
        loop.RunFrames(3);
        // Only the service with an open sign-in takes the answer. In the Facebook round the left
        // side succeeds and google isn't called; in the Google round the left side gives false and
        // the right side answers.
        ASSERT_TRUE(facebook.CompleteSignIn("second-token", "2") ||
                    google.CompleteSignIn({"B", "g-2", "b@x.invalid", "second-token"}));
        loop.RunFrames(3);
        EXPECT_EQ(delivered, std::vector<LoginData>(3, LoginData{{"token", "second-token"}}));
        EXPECT_FALSE(Logged("second-token"));
        // Delivered once: a later success finds nobody waiting.
        delivered.clear();
        Script(SignInScript::Succeed);
        // The empty callback starts a sign-in that succeeds without a listener of its own, so any
        // entry in delivered would have to come from a callback kept from before.
        signIn.SignIn({});
        loop.RunFrames(3);
        EXPECT_TRUE(delivered.empty());
        made.reset();
    }
}

TEST_F(SignInProvidersTest, ARefusedOrUnsupportedProviderNeverAsksItsService) {
    Script(SignInScript::Succeed);
    Make(Provider::Facebook, false).SignIn(Record());
    Make(Provider::Google, false).SignIn(Record());
    // Comes before Make, so the provider finds the service unsupported from its construction on.
    apple.SetSupported(false);
    Make(Provider::Apple).SignIn(Record());
    loop.RunFrames(3);
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(facebook.InitCalls(), 0);
    EXPECT_TRUE(facebook.SignInRequests().empty());
    EXPECT_EQ(google.ConfigureCalls(), 0);
    EXPECT_EQ(google.SignInCalls(), 0);
    EXPECT_EQ(apple.SignInCalls(), 0);
}

// Each second Make replaces a provider as a reload does. The init and configure counts must stay
// at 1, so what remembers the set-up has to outlive the single provider object.
TEST_F(SignInProvidersTest, TheServicesAreSetUpOncePerProcess) {
    Make(Provider::Facebook);
    Make(Provider::Facebook);
    Make(Provider::Google);
    Make(Provider::Google);
    EXPECT_EQ(facebook.InitCalls(), 1);
    EXPECT_EQ(facebook.Activations(), 2);  // the first after its init, then the reload's
    EXPECT_EQ(google.ConfigureCalls(), 1);
    EXPECT_EQ(google.Configuration()->webClientId, "client.apps.invalid");
    EXPECT_TRUE(google.Configuration()->requestIdToken);
    EXPECT_FALSE(google.Configuration()->useGameSignIn);
    EXPECT_TRUE(Logged("Initialized the Facebook SDK"));
}

TEST_F(SignInProvidersTest, AFacebookUserStillSignedInIsSignedOutFirst) {
    Make(Provider::Facebook);
    // Set after Make, so the user appears between the provider's set-up and the sign-in.
    facebook.SetSignedInUser({"old-token", "777", {}});
    made->SignIn(Record());
    // No frame has run since SignIn, so the log-out, its log line and the new request must all
    // happen within that call.
    EXPECT_EQ(facebook.LogOuts(), 1);
    EXPECT_TRUE(Logged("Facebook User 777 already signed in, logging out."));
    EXPECT_EQ(facebook.SignInRequests().back(),
              (std::vector<std::string>{"public_profile", "email"}));
}

TEST_F(SignInProvidersTest, AnAnswerForAReplacedProviderReachesNobody) {
    for (const auto provider : {Provider::Facebook, Provider::Google}) {
        SCOPED_TRACE(Name(provider));
        Script(SignInScript::Succeed);
        // The temporary reference is used at once and SignIn returns with the answer still to
        // come. When the frames deliver it, the provider is destroyed, so the answer must neither
        // touch it nor reach the recorded callback.
        Make(provider).SignIn(Record());
        made.reset();  // the reload replaces the provider before its service answers
        loop.RunFrames(3);
        EXPECT_TRUE(delivered.empty());
    }
}

TEST_F(SignInProvidersTest, TheAppleDisplayNameGivesTheFirstTwoWords) {
    struct Case {
        const char* displayName;
        const char* givenName;
        const char* familyName;
    };
    // The expected names fit a split at each single space: two spaces put an empty word second, so
    // the family name is empty; a third word is dropped, so "King" becomes the family name; a lone
    // word fills both names.
    const Case cases[] = {
        {"Ada Lovelace", "Ada", "Lovelace"},
        {"Ada  Lovelace", "Ada", ""},
        {"Ada King Lovelace", "Ada", "King"},
        {"Ada", "Ada", "Ada"},
        {"", "", ""},
    };
    Make(Provider::Apple);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.displayName);
        delivered.clear();
        // No script is set in this test, so the sign-in stays open until CompleteSignIn answers it
        // with the changed user.
        made->SignIn(Record());
        auto user = platform::device::AppleSignInStandIn::ScriptedUser();
        user.displayName = c.displayName;
        ASSERT_TRUE(apple.CompleteSignIn(user));
        loop.RunFrames(3);
        // An ASSERT, because the next lines index the first entry.
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0].at("givenName"), c.givenName);
        EXPECT_EQ(delivered[0].at("familyName"), c.familyName);
    }
    // The class-wide slot is cleared by every answer: a failure after a success calls nobody.
    delivered.clear();
    made->SignIn(Record());
    apple.FailSignIn("denied");
    loop.RunFrames(3);
    // Calls the static callback directly after the failure has been handled. Had the slot still
    // held the recorded function, delivered would gain an entry.
    services::signin::AppleSignIn::UnmanagedLoginCompletedCallback(1, {});
    EXPECT_TRUE(delivered.empty());
    // The log isn't cleared in this test, so this pair covers all its sign-ins: the label of the
    // email field is written, the address itself never.
    EXPECT_TRUE(Logged("ld: email / "));
    EXPECT_FALSE(Logged(platform::device::AppleSignInStandIn::ScriptedUser().email));
}

}  // namespace
}  // namespace servicestest
