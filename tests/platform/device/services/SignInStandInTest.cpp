#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/device/services/signin/AppleSignInStandIn.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Loop.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

enum class Outcome { Succeed, Cancel, Fail };

AppleUserInfo AppleUser(std::string id, std::string email, std::string name, std::string token) {
    AppleUserInfo user;
    user.userId = std::move(id);
    user.email = std::move(email);
    user.displayName = std::move(name);
    user.idToken = std::move(token);
    return user;
}

// Each runner starts a sign-in, lets the test's answer go out and returns what the caller saw,
// or "silent" when nothing arrived; "early" when the answer came inside the answering call.
std::string RunFacebook(engine::Loop& loop, Outcome outcome) {
    FacebookStandIn facebook(loop);
    // A login is refused until Init has been answered, and that takes a frame, so the loop runs
    // once before the sign-in.
    facebook.Init({}, {});
    loop.RunFrame();
    std::string seen = "silent";
    facebook.LogInWithReadPermissions(
        {"public_profile", "email"}, [&](const FacebookLoginResult& r) {
            // The order leaves the error text for results that are neither cancelled nor carry a
            // token. A success reads "token EAAB-token user 10001".
            if (r.cancelled) {
                seen = "cancelled";
            } else if (r.accessToken) {
                seen = "token " + r.accessToken->tokenString + " user " + r.accessToken->userId;
            } else {
                seen = "failed " + r.error;
            }
        });
    switch (outcome) {
        case Outcome::Succeed:
            facebook.CompleteSignIn("EAAB-token", "10001");
            break;
        case Outcome::Cancel:
            facebook.CancelSignIn();
            break;
        case Outcome::Fail:
            facebook.FailSignIn("network down");
            break;
    }
    // A change of seen at this point means the callback ran inside the answering call. No row of
    // the case table expects the word "early", so the test then fails.
    if (seen != "silent") {
        return "early";
    }
    loop.RunFrame();
    EXPECT_EQ(facebook.IsLoggedIn(), outcome == Outcome::Succeed);
    return seen;
}

// Follows the same steps as RunFacebook, but Configure takes effect without a frame, and the
// result is told apart by a status enum.
std::string RunGoogle(engine::Loop& loop, Outcome outcome) {
    GoogleSignInStandIn google(loop);
    google.Configure({"web-client", true, false});
    std::string seen = "silent";
    google.SignIn([&](const GoogleSignInResult& r) {
        switch (r.status) {
            case GoogleSignInStatus::Success:
                seen = "token " + r.user->idToken + " user " + r.user->userId;
                break;
            case GoogleSignInStatus::Canceled:
                seen = "cancelled";
                break;
            case GoogleSignInStatus::Faulted:
                // Calling front() on an empty list is undefined, so a failure without errors is
                // written as a dash.
                seen = "failed " + (r.errors.empty() ? std::string("-") : r.errors.front());
                break;
        }
    });
    switch (outcome) {
        case Outcome::Succeed:
            google.CompleteSignIn({"Ada L", "g-1", "ada@example.com", "google-id-token"});
            break;
        case Outcome::Cancel:
            google.CancelSignIn();
            break;
        case Outcome::Fail:
            google.FailSignIn({"DEVELOPER_ERROR"});
            break;
    }
    if (seen != "silent") {
        return "early";
    }
    loop.RunFrame();
    EXPECT_EQ(google.CurrentUser().has_value(), outcome == Outcome::Succeed);
    return seen;
}

// Needs no setup step. The result knows only success or not, so a cancel arrives as a failure with
// its own error text, and the table expects "failed The user canceled the authorization attempt."
// for it.
std::string RunApple(engine::Loop& loop, Outcome outcome) {
    AppleSignInStandIn apple(loop);
    std::string seen = "silent";
    apple.SignIn([&](const AppleSignInResult& r) {
        seen = r.success ? "token " + r.user.idToken + " user " + r.user.userId
                         : "failed " + r.user.error;
    });
    switch (outcome) {
        case Outcome::Succeed:
            apple.CompleteSignIn(
                AppleUser("apple-1", "ada@example.com", "Ada Lovelace", "apple-identity"));
            break;
        case Outcome::Cancel:
            apple.CancelSignIn();
            break;
        case Outcome::Fail:
            apple.FailSignIn("error 1000");
            break;
    }
    if (seen != "silent") {
        return "early";
    }
    loop.RunFrame();
    EXPECT_EQ(apple.CurrentUser().has_value(), outcome == Outcome::Succeed);
    return seen;
}

// One row of the table: the runner to call, the answer to give and the exact string the runner
// must return. The name becomes the test's suffix.
struct SignInCase {
    const char* name;
    std::function<std::string(engine::Loop&, Outcome)> run;
    Outcome outcome;
    const char* expected;
};

using testsupport::PrintTo;

class SignInOutcome : public ::testing::TestWithParam<SignInCase> {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

TEST_P(SignInOutcome, ReachesTheCallerInTheNextFrame) {
    EXPECT_EQ(GetParam().run(loop, GetParam().outcome), GetParam().expected);
}

// GoogleTest needs parameter names that are unique within the suite and free of spaces and
// punctuation, so a new row must follow the same pattern.
INSTANTIATE_TEST_SUITE_P(
    Services, SignInOutcome,
    ::testing::Values(
        SignInCase{"FacebookSuccess", RunFacebook, Outcome::Succeed, "token EAAB-token user 10001"},
        SignInCase{"FacebookCancel", RunFacebook, Outcome::Cancel, "cancelled"},
        SignInCase{"FacebookFail", RunFacebook, Outcome::Fail, "failed network down"},
        SignInCase{"GoogleSuccess", RunGoogle, Outcome::Succeed, "token google-id-token user g-1"},
        SignInCase{"GoogleCancel", RunGoogle, Outcome::Cancel, "cancelled"},
        SignInCase{"GoogleFail", RunGoogle, Outcome::Fail, "failed DEVELOPER_ERROR"},
        SignInCase{"AppleSuccess", RunApple, Outcome::Succeed, "token apple-identity user apple-1"},
        SignInCase{"AppleCancel", RunApple, Outcome::Cancel,
                   "failed The user canceled the authorization attempt."},
        SignInCase{"AppleFail", RunApple, Outcome::Fail, "failed error 1000"}),
    [](const auto& param) { return std::string(param.param.name); });

class SignInStandInTest : public ::testing::Test {
protected:
    engine::ManualClock clock;
    engine::Loop loop{clock};
};

TEST_F(SignInStandInTest, FacebookRefusesBeforeInitAndWhileBusy) {
    FacebookStandIn facebook(loop);
    std::vector<std::string> errors;
    const auto record = [&](const FacebookLoginResult& r) { errors.push_back(r.error); };
    // Refused because Init has not run: the caller gets an error through the callback and no
    // sign-in is left waiting.
    facebook.LogInWithReadPermissions({"email"}, record);
    EXPECT_FALSE(facebook.IsSignInWaiting());
    // A failed initialisation still runs the callback, so callers have to look at IsInitialized;
    // it can also be tried again, as the second Init does.
    facebook.SetInitSucceeds(false);
    bool initAnswered = false;
    facebook.Init([&] { initAnswered = true; }, {});
    loop.RunFrame();
    EXPECT_TRUE(initAnswered);
    EXPECT_FALSE(facebook.IsInitialized());
    facebook.SetInitSucceeds(true);
    facebook.Init({}, {});
    loop.RunFrame();
    ASSERT_TRUE(facebook.IsInitialized());
    facebook.LogInWithReadPermissions({"public_profile"}, record);
    // Only one sign-in can wait. This second one is refused while the first stays open, so errors
    // holds the refusal from before Init and this one, and nothing from the first.
    facebook.LogInWithReadPermissions({"email"}, record);
    loop.RunFrame();
    EXPECT_EQ(errors, (std::vector<std::string>{"The Facebook SDK is not initialised",
                                                "Another sign-in is in progress"}));
    EXPECT_TRUE(facebook.IsSignInWaiting()) << "the first one still waits";
    // Refused requests are recorded too: one before Init and two after it.
    EXPECT_EQ(facebook.SignInRequests().size(), 3u);
    EXPECT_FALSE(GoogleSignInStandIn(loop).CancelSignIn()) << "nothing to answer";
}

TEST_F(SignInStandInTest, CurrentTokenLastsUntilSignOut) {
    FacebookStandIn facebook(loop);
    facebook.SetSignedInUser({"old-token", "9", {"email"}});
    EXPECT_TRUE(facebook.IsLoggedIn());
    facebook.LogOut();
    EXPECT_FALSE(facebook.CurrentAccessToken().has_value());
    EXPECT_EQ(facebook.LogOuts(), 1);

    GoogleSignInStandIn google(loop);
    std::vector<GoogleSignInStatus> statuses;
    google.SignIn([&](const GoogleSignInResult& r) { statuses.push_back(r.status); });
    loop.RunFrame();
    EXPECT_EQ(statuses, std::vector<GoogleSignInStatus>{GoogleSignInStatus::Faulted})
        << "not configured";
    google.Configure({"web-client", true, false});
    google.SignIn({});
    google.CompleteSignIn({"Ada", "g-1", "", "tok"});
    loop.RunFrame();
    EXPECT_EQ(google.CurrentUser()->idToken, "tok");
    google.Disconnect();
    EXPECT_FALSE(google.CurrentUser().has_value());
}

TEST_F(SignInStandInTest, AppleCredentialStates) {
    AppleSignInStandIn apple(loop);
    std::vector<AppleCredentialState> states;
    const auto record = [&](AppleCredentialState s, const std::string&) { states.push_back(s); };
    apple.SignIn({});
    apple.CompleteSignIn(AppleUser("apple-1", "", "", "tok"));
    loop.RunFrame();
    // The state is fixed when the question is asked, not when the answer is delivered: all three
    // answers are read after one frame, yet the first still says Authorized although the
    // credential was revoked before that frame.
    apple.GetCredentialState("apple-1", record);
    apple.GetCredentialState("someone-else", record);
    apple.RevokeCredential("apple-1");
    apple.GetCredentialState("apple-1", record);
    loop.RunFrame();
    EXPECT_EQ(states, (std::vector<AppleCredentialState>{AppleCredentialState::Authorized,
                                                         AppleCredentialState::NotFound,
                                                         AppleCredentialState::Revoked}));
    apple.SetSupported(false);
    std::string error;
    apple.SignIn([&](const AppleSignInResult& r) { error = r.user.error; });
    loop.RunFrame();
    EXPECT_EQ(error, "Sign in with Apple is not supported on this device");
}

}  // namespace
}  // namespace platform::device
