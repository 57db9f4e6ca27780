/*
 * Checks the login and account calls against a session that is already in force: the path and
 * fields of a request, what an accepted or refused answer leaves in the session, and what reaches
 * the log. Two tables of factories feed the parameterized suites, and single tests cover the calls
 * that depart from the pattern. The fixture stores an old login and starts the session before a
 * request is built, because the post data is read for the device id and session id right after
 * construction. Tests that need an answer send the request first and then play a JSON answer to
 * it.
 */
#include "core/app/session/SessionFixture.h"
#include "core/config/BuildSettings.h"
#include "core/network/requests/session/AccountRequests.h"
#include "core/network/requests/session/LoginRequests.h"

namespace logintest {
namespace {

using namespace core::network;
using sessiontest::CaseName;
using sessiontest::LoginType;
namespace json = foundation::json;

// Every call of these Parts with its path and switches, made with a session in force.
struct CallCase {
    const char* name;
    // A factory and not a finished request, because GoogleTest evaluates the table before a
    // fixture exists. Built inside the test body, the request finds the stored session.
    std::function<std::shared_ptr<BaseRequest>()> make;
    const char* path;
    // Whether the post data must hold sessionId although a session exists. The two providers
    // differ here: FacebookLogin leaves it out, GoogleLogin sends it.
    bool carriesSession;
};

// GoogleTest finds this overload through the namespace of CallCase and prints the name on a
// failure; without it the report would show the raw bytes of the struct.
void PrintTo(const CallCase& c, std::ostream* out) {
    *out << c.name;
}

// Shared by the provider logins. Its value is also what the accepted logins look up in the stored
// record and must not find in the log.
const LoginData kToken{{"token", "secret-token"}};

std::vector<CallCase> Calls() {
    return {
        {"Device", [] { return std::make_shared<DeviceLoginRequest>(); }, "/quickSignup", false},
        {"Direct", [] { return std::make_shared<DirectLoginRequest>("a1b2c3d4e5f60718"); },
         "/userLogin", false},
        {"Email", [] { return std::make_shared<EmailLoginRequest>("a@b.invalid", "pw"); }, "/login",
         false},
        {"FacebookLogin", [] { return std::make_shared<FacebookLoginRequest>(kToken); },
         "/facebookLogin", false},
        {"FacebookConnect", [] { return std::make_shared<FacebookConnectRequest>(kToken); },
         "/facebookConnect", true},
        {"GoogleLogin", [] { return std::make_shared<GoogleLoginRequest>(kToken); }, "/sso/google",
         true},
        {"GoogleConnect", [] { return std::make_shared<GoogleConnectRequest>(kToken); },
         "/sso/google", true},
        {"Apple", [] { return std::make_shared<AppleSignInRequest>(kToken); }, "/sso/apple", true},
        {"Kalvo", [] { return std::make_shared<KalvoSignInRequest>(kToken); }, "/sso/kalvo", true},
        {"Migration", [] { return std::make_shared<UnityMigrationLoginRequest>("m"); },
         "/loginByMigrationToken", true},
        {"SignUp", [] { return std::make_shared<SignUpRequest>("a@b.invalid", "a", "pw", true); },
         "/signup", true},
        {"ForgotPassword", [] { return std::make_shared<ForgotPasswordRequest>("a@b.invalid"); },
         "/forgotPassword", true},
        {"DeleteAccount", [] { return std::make_shared<UserDeleteAccountRequest>(); },
         "/user/deleteAccount", true},
        {"CancelDeleteAccount", [] { return std::make_shared<UserCancelDeleteAccountRequest>(); },
         "/user/cancelDeleteAccount", true},
    };
}

class LoginCalls : public sessiontest::SessionTest {
protected:
    using LastSession = core::app::LastSession;

    // The old login is stored before Start, so the session comes up with session-old-000001. Later
    // tests compare against that id to tell a replaced session from an untouched one.
    LoginCalls() {
        LastSession record;
        record.SessionId = "session-old-000001";
        StoreLogin(record);
        Start();
    }
};

class CallSwitches : public LoginCalls, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallSwitches, PathSessionAndRetries) {
    const CallCase& c = GetParam();
    auto request = c.make();
    EXPECT_EQ(request->Path(), c.path);
    // Compared with the flag in both directions, so a call fails when it lacks the session id and
    // also when it sends one it should not.
    EXPECT_EQ(request->PostData().Has("sessionId"), c.carriesSession);
    EXPECT_EQ(request->PostData().Value<std::string>("deviceId"), "device-1");
    // These two switches have no column in the table because their expected values are the same
    // for the whole list.
    EXPECT_TRUE(request->HandleBadConnection());
    EXPECT_FALSE(request->ShowResponseErrorToUser());
}

// CaseName supplies the suffix of each test name. GoogleTest accepts only unique suffixes of
// letters, digits and underscores, which limits what a name in the table may contain.
INSTANTIATE_TEST_SUITE_P(All, CallSwitches, ::testing::ValuesIn(Calls()), CaseName());

TEST_F(LoginCalls, TheDeviceSignUpSendsTheBuildsPasswordAndNoSession) {
    // The current build settings are static state, so they are set before the request is built,
    // which takes its password from them.
    core::Configuration::BuildSettings::SetCurrent(core::Configuration::BuildSettings::FromText(
        R"({"quickPlayPassword": "fern-lamp-owl"})", "test settings"));
    auto request = std::make_shared<DeviceLoginRequest>();
    // Comparing the whole text checks the order of the keys and also that no sessionId has slipped
    // in.
    EXPECT_EQ(request->PostData().ToJson(),
              R"({"deviceId":"device-1","password":"fern-lamp-owl","age":true})");
    // Puts empty settings back, so the password does not carry over into later tests. The check
    // above is an EXPECT, so this line is reached even when it fails.
    core::Configuration::BuildSettings::SetCurrent({});
}

TEST_F(LoginCalls, AnAppleSignInWithoutNameOrEmailSendsOnlyTheToken) {
    AppleSignInRequest request(kToken);
    // The full key list is compared, so a name or email key with an empty value would fail as
    // well.
    EXPECT_EQ(json::Value::Parse(request.PostData().ToJson()).Keys(),
              (std::vector<std::string>{"deviceId", "sessionId", "idToken"}));
    EXPECT_TRUE(Logged("[sso] Apple SignInRequest"));
    EXPECT_TRUE(Logged("[sso] Apple token ******"));
}

TEST_F(LoginCalls, ALoginDataWithoutTokenLeavesTheFieldOut) {
    // With no token entry in the map, accessToken is missing altogether and not sent as an empty
    // string, while the fixed age field is still there.
    FacebookLoginRequest request(LoginData{});
    EXPECT_FALSE(request.PostData().Has("accessToken"));
    EXPECT_TRUE(request.PostData().Value<bool>("age"));
    EXPECT_TRUE(Logged("[sso] FacebookLoginRequest: ******"));
}

struct StoreCase {
    const char* name;
    std::function<std::shared_ptr<LoginRequestBase>()> make;
    LoginType type;
    // Points to the field of the session record that must hold the sent credential. It is null for
    // the Device and Direct cases, which have no credential to compare.
    std::optional<std::string> core::app::LastSession::*credential;
};

void PrintTo(const StoreCase& c, std::ostream* out) {
    *out << c.name;
}

class AcceptedLogins : public LoginCalls, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(AcceptedLogins, StoreTheSessionWithTheCredentialTheyHaveSent) {
    const StoreCase& c = GetParam();
    auto request = c.make();
    // Must come before the request is sent: it ties the store to this request, so that the answer
    // is stored before the caller's own handler runs.
    core::app::Session::StoreLoginOf(*request, c.type);
    // Stays -1 if the handler never runs, becomes 0 if it still finds the old session and 1 if it
    // finds the new one, so a failure tells which of these happened.
    int seen = -1;
    ApiManager::Require().Request(
        request,
        [&](BaseRequest&) {
            // The store ran first: the caller already finds the new session.
            seen = session->SessionId() == std::optional<std::string>("session-new-000042");
        },
        {}, false);
    AnswerJson(LoginAnswer("session-new-000042"));
    EXPECT_EQ(seen, 1);
    const auto& record = session->LastSession();
    EXPECT_EQ(record.LastLoginType, c.type);
    EXPECT_EQ(record.ValidUntil, 1800000000);
    // A null member pointer counts as false here; using it on the record would be undefined
    // behaviour.
    if (c.credential) {
        EXPECT_EQ(record.*c.credential, "secret-token");
    }
    // Covers both directions, the credential that was sent and the session id that came back.
    ExpectNoSecretInLog({"secret-token", "session-new-000042"});
}

// The Email case uses secret-token as its password, so one comparison in the test body serves
// passwords and provider tokens alike.
INSTANTIATE_TEST_SUITE_P(
    All, AcceptedLogins,
    ::testing::Values(
        StoreCase{"Device", [] { return std::make_shared<DeviceLoginRequest>(); },
                  LoginType::Device, nullptr},
        StoreCase{"Direct", [] { return std::make_shared<DirectLoginRequest>("0123456789abcdef"); },
                  LoginType::Device, nullptr},
        StoreCase{"Email",
                  [] { return std::make_shared<EmailLoginRequest>("a@b.invalid", "secret-token"); },
                  LoginType::Email, &core::app::LastSession::Password},
        StoreCase{"Facebook", [] { return std::make_shared<FacebookLoginRequest>(kToken); },
                  LoginType::Facebook, &core::app::LastSession::FacebookSsoToken},
        StoreCase{"FacebookConnect",
                  [] { return std::make_shared<FacebookConnectRequest>(kToken); },
                  LoginType::Facebook, &core::app::LastSession::FacebookSsoToken},
        StoreCase{"Google", [] { return std::make_shared<GoogleLoginRequest>(kToken); },
                  LoginType::Google, &core::app::LastSession::GoogleSsoToken},
        StoreCase{"Apple", [] { return std::make_shared<AppleSignInRequest>(kToken); },
                  LoginType::Apple, &core::app::LastSession::AppleSsoToken},
        StoreCase{"Kalvo", [] { return std::make_shared<KalvoSignInRequest>(kToken); },
                  LoginType::Kalvo, &core::app::LastSession::KalvoSsoToken}),
    CaseName());

TEST_F(LoginCalls, TheMigrationLoginCarriesTheDeviceIdOnce) {
    UnityMigrationLoginRequest request("migration-secret");
    // Compared as text, because a key lookup on a parsed value could hide a deviceId that was
    // written twice.
    EXPECT_EQ(request.PostData().ToJson(),
              R"({"deviceId":"device-1","sessionId":"session-old-000001",)"
              R"("token":"migration-secret"})");
}

// Unlike the accepted logins, nothing calls StoreLoginOf here. The answer is read successfully,
// yet the old session id stays in force.
TEST_F(LoginCalls, TheMigrationLoginStoresNothingItself) {
    auto request = std::make_shared<UnityMigrationLoginRequest>("migration-secret");
    request->Request();
    AnswerJson(LoginAnswer("session-new-000042"));
    EXPECT_TRUE(request->HasResponse());
    EXPECT_EQ(session->SessionId(), "session-old-000001");
    ExpectNoSecretInLog({"migration-secret"});
}

TEST_F(LoginCalls, AnAnswerWithoutSessionFailsAndStoresNothing) {
    auto request = std::make_shared<GoogleLoginRequest>(kToken);
    core::app::Session::StoreLoginOf(*request, LoginType::Google);
    request->Request();
    // The status is 200 but the session block has no id, so the failure comes from finalizing the
    // answer and not from a server error.
    AnswerJson(R"({"status":200,"session":{"validUntil":5}})");
    ASSERT_TRUE(request->Error());
    EXPECT_EQ(request->Error()->Message, "Error while finalizing response");
    EXPECT_EQ(session->SessionId(), "session-old-000001");
    // The token must not be kept either: a failed login leaves the record as a whole untouched.
    EXPECT_FALSE(session->LastSession().GoogleSsoToken);
}

TEST_F(LoginCalls, Code111IsNoErrorLineOnlyForTheFacebookConnect) {
    // The same body goes to both calls, so the difference in the log can only come from the
    // request type.
    const std::string linked = R"({"status":409,"errors":[{"code":111,"message":"linked"}]})";
    auto connect = std::make_shared<FacebookConnectRequest>(kToken);
    int reached = 0;
    connect->Request({}, [&](const RequestError& e) { reached = e.ErrorStatusCode; });
    AnswerJson(linked);
    // The handler gets 111, the code inside the errors list, and not the outer status 409. The
    // caller still learns of the refusal although no error line is written.
    EXPECT_EQ(reached, 111);
    // Checked before the plain login runs, since that one does write this line.
    EXPECT_FALSE(Logged("<ErrorCode 111>"));

    auto login = std::make_shared<FacebookLoginRequest>(kToken);
    login->Request();
    AnswerJson(linked);
    EXPECT_TRUE(Logged("<ErrorCode 111>"));
}

TEST_F(LoginCalls, AFailedAppleSignInSaysSo) {
    auto request = std::make_shared<AppleSignInRequest>(kToken);
    request->Request();
    AnswerJson(R"({"status":422,"errors":[{"code":422,"message":"bad token"}]})");
    EXPECT_TRUE(Logged("[sso] calling sso apple mapi-endpoint failed bad token"));
    // A refused answer must not also produce the success message.
    EXPECT_FALSE(Logged("succeeded"));
}

TEST_F(LoginCalls, TheDirectLoginHashIsNeverLogged) {
    auto request = std::make_shared<DirectLoginRequest>("feedbeefcafe00112233");
    request->Request();
    AnswerJson(LoginAnswer("session-new-000042"));
    EXPECT_EQ(request->PostData().Value<std::string>("type"), "directLogin");
    ExpectNoSecretInLog({"feedbeefcafe00112233"});
}

TEST_F(LoginCalls, TheSignUpSendsTheNewsletterAsABoolean) {
    // False is the telling value: it must appear as a bare false and neither be dropped nor turned
    // into a string.
    SignUpRequest request("a@b.invalid", "ada", "pw-123456", false);
    EXPECT_EQ(request.PostData().ToJson(),
              R"({"deviceId":"device-1","sessionId":"session-old-000001","email":"a@b.invalid",)"
              R"("username":"ada","password":"pw-123456","age":true,"newsletter":false})");
    EXPECT_EQ(json::Value::Parse(ForgotPasswordRequest("a@b.invalid").PostData().ToJson()).Keys(),
              (std::vector<std::string>{"deviceId", "sessionId", "email"}));
}

TEST_F(LoginCalls, TheDeletionCallsHandTheUserBlockToTheUserData) {
    std::vector<std::optional<std::int32_t>> purgeDates;
    // The sink is static and holds a reference to the local list, so it has to be removed before
    // this test returns.
    UserSetResponse::SetUserBlockSink(
        [&](const UserResponseData& user) { purgeDates.push_back(user.PurgeDate); });
    auto remove = std::make_shared<UserDeleteAccountRequest>();
    remove->Request();
    AnswerJson(R"({"status":200,"user":{"id":"u-1","purgeDate":1701000000}})");
    auto cancel = std::make_shared<UserCancelDeleteAccountRequest>();
    cancel->Request();
    AnswerJson(R"({"status":200,"user":{"id":"u-1","purgeDate":null}})");
    // The dates arrive in the order of the calls, and the JSON null of the cancelled deletion
    // reads as an absent value, not as 0.
    EXPECT_EQ(purgeDates, (std::vector<std::optional<std::int32_t>>{1701000000, std::nullopt}));

    // Removes the reference to the local list and sets up the last case, where a user block
    // arrives with no one to take it and only a log line results.
    UserSetResponse::SetUserBlockSink({});
    auto unheard = std::make_shared<UserDeleteAccountRequest>();
    unheard->Request();
    AnswerJson(R"({"status":200,"user":{"id":"u-1"}})");
    EXPECT_TRUE(Logged("No user data takes the user block of an answer"));
}

}  // namespace
}  // namespace logintest
