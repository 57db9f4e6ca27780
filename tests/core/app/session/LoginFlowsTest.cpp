#include "SessionFixture.h"
#include "support/CasePrinter.h"

namespace sessiontest {
namespace {

using core::network::RequestError;

class LoginFlows : public SessionTest {
protected:
    LoginFlows() {
        for (auto kind :
             {SignInProviderKind::Facebook, SignInProviderKind::Google, SignInProviderKind::Apple,
              SignInProviderKind::Kalvo, SignInProviderKind::Other}) {
            providers[kind] = std::make_unique<RecordingProvider>(kind);
        }
        LastSession record;
        record.SessionId = "session-before-0001";
        record.LastLoginType = LoginType::Email;
        record.Email = "ada@example.invalid";
        record.Password = "old-password";
        StoreLogin(record);
        Start();
    }
    RecordingProvider& Provider(SignInProviderKind kind) { return *providers[kind]; }

    std::vector<int> errors;
    Session::LoginErrorCallback RecordError() {
        return [this](const RequestError& e) { errors.push_back(e.ErrorStatusCode); };
    }
};

struct FlowCase {
    const char* name;
    SignInProviderKind provider;
    bool connect;
    const char* path;
    const char* tokenField;
    LoginType storedType;
    std::optional<std::string> LastSession::*credential;
    const char* reason;
    std::vector<std::string> tracked;
};

void PrintTo(const FlowCase& c, std::ostream* out) {
    *out << c.name;
}

void RunFlow(Session& s, const FlowCase& c, Session::LoginErrorCallback onError) {
    if (c.connect) {
        s.ConnectWith(c.provider, onError, true);
    } else {
        s.SwitchUserWith(c.provider, onError);
    }
}

class ProviderFlows : public LoginFlows, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(ProviderFlows, SignInSendsTheProvidersCallStoresItsTokenAndReloads) {
    const FlowCase& c = GetParam();
    RunFlow(*session, c, RecordError());
    EXPECT_TRUE(Logged(std::string("[sso] Entered Session SSO method | ") +
                       (c.connect ? "Connect" : "Login")));
    EXPECT_TRUE(sent.empty());
    Provider(c.provider).Complete({{"token", "provider-secret"}});
    loop.RunFrame();
    const json::Value body = Respond(c.path, LoginAnswer("session-after-00042"));

    EXPECT_EQ(body[c.tokenField].AsString(), "provider-secret");
    EXPECT_EQ(reloads, std::vector<std::string>{c.reason});
    EXPECT_TRUE(errors.empty());
    Start();  // the reload
    const LastSession& record = session->LastSession();
    EXPECT_EQ(record.SessionId, "session-after-00042");
    EXPECT_EQ(record.LastLoginType, c.storedType);
    EXPECT_EQ(record.*c.credential, "provider-secret");
    EXPECT_FALSE(record.Email || record.Password);
    for (const auto& event : c.tracked) {
        EXPECT_TRUE(Tracked(event)) << event;
    }
    EXPECT_TRUE(Logged(std::string("[sso] ") + (c.connect ? "Connect" : "Login") +
                       " with SSO token: [token, ******]"));
    ExpectNoSecretInLog({"provider-secret", "old-password"});
}

INSTANTIATE_TEST_SUITE_P(Cases, ProviderFlows,
                         ::testing::Values(FlowCase{"SwitchFacebook",
                                                    SignInProviderKind::Facebook,
                                                    false,
                                                    "facebookLogin",
                                                    "accessToken",
                                                    LoginType::Facebook,
                                                    &LastSession::FacebookSsoToken,
                                                    "Facebook SSO login.",
                                                    {}},
                                           FlowCase{"SwitchGoogle",
                                                    SignInProviderKind::Google,
                                                    false,
                                                    "sso/google",
                                                    "idToken",
                                                    LoginType::Google,
                                                    &LastSession::GoogleSsoToken,
                                                    "Google SSO login.",
                                                    {}},
                                           FlowCase{"SwitchApple",
                                                    SignInProviderKind::Apple,
                                                    false,
                                                    "sso/apple",
                                                    "idToken",
                                                    LoginType::Apple,
                                                    &LastSession::AppleSsoToken,
                                                    "Apple SSO login.",
                                                    {}},
                                           FlowCase{"SwitchKalvo",
                                                    SignInProviderKind::Kalvo,
                                                    false,
                                                    "sso/kalvo",
                                                    "idToken",
                                                    LoginType::Kalvo,
                                                    &LastSession::KalvoSsoToken,
                                                    "Kalvo SSO login.",
                                                    {}},
                                           FlowCase{"ConnectFacebook",
                                                    SignInProviderKind::Facebook,
                                                    true,
                                                    "facebookConnect",
                                                    "accessToken",
                                                    LoginType::Facebook,
                                                    &LastSession::FacebookSsoToken,
                                                    "ConnectWithFacebook SSO login.",
                                                    {"TryingFacebookRegistration",
                                                     "RegisteredWithFacebook"}},
                                           FlowCase{"ConnectGoogle",
                                                    SignInProviderKind::Google,
                                                    true,
                                                    "sso/google",
                                                    "idToken",
                                                    LoginType::Google,
                                                    &LastSession::GoogleSsoToken,
                                                    "ConnectWithGoogle SSO login.",
                                                    {}},
                                           FlowCase{"ConnectApple",
                                                    SignInProviderKind::Apple,
                                                    true,
                                                    "sso/apple",
                                                    "idToken",
                                                    LoginType::Apple,
                                                    &LastSession::AppleSsoToken,
                                                    "ConnectWithApple SSO login.",
                                                    {}}),
                         CaseName());

TEST_F(LoginFlows, ConnectCallsKeepTheSessionInTheirBody) {
    session->ConnectWith(SignInProviderKind::Google, nullptr, false);
    Provider(SignInProviderKind::Google).Complete({{"token", "t"}});
    loop.RunFrame();
    EXPECT_EQ(PendingBody("sso/google")["sessionId"].AsString(), "session-before-0001");
}

TEST_F(LoginFlows, TheSignOnLineListsTheLoginDataWithSecretsMasked) {
    session->SingleSignOn(&Provider(SignInProviderKind::Apple), nullptr, nullptr, false);
    Provider(SignInProviderKind::Apple)
        .Complete(
            {{"token", "apple-secret"}, {"appleUserId", "ap-1"}, {"email", "ada@example.invalid"}});
    EXPECT_TRUE(
        Logged("[sso] Login with SSO token: [appleUserId, ap-1]\n"
               "[email, **d**@example.invalid]\n[token, ******]"));
    loop.RunFrame();
    const json::Value body = PendingBody("sso/apple");
    EXPECT_EQ(body.Keys(),
              (std::vector<std::string>{"deviceId", "sessionId", "idToken", "appleUser", "email"}));
    ExpectNoSecretInLog({"apple-secret"});
}

TEST_F(LoginFlows, AProviderThatNeverAnswersEndsTheFlowSilently) {
    session->SwitchUserWith(SignInProviderKind::Google, RecordError());
    loop.RunFor(30);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(reloads.empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(popups.empty());
}

TEST_F(LoginFlows, AnUnknownProviderKindSendsNothing) {
    session->SingleSignOn(&Provider(SignInProviderKind::Other), nullptr, RecordError(), false);
    Provider(SignInProviderKind::Other).Complete({{"token", "t"}});
    loop.RunFrames(2);
    EXPECT_TRUE(sent.empty());
}

TEST_F(LoginFlows, ARefusedSwitchLeavesTheOldLoginAndReportsTheError) {
    session->SwitchUserWith(SignInProviderKind::Facebook, RecordError());
    Provider(SignInProviderKind::Facebook).Complete({{"token", "fb"}});
    loop.RunFrame();
    Respond("facebookLogin", ErrorAnswer(401, 110));
    EXPECT_EQ(errors, std::vector<int>{110});
    EXPECT_TRUE(reloads.empty());
    EXPECT_EQ(session->LastSession().Password, "old-password");
    EXPECT_EQ(session->SessionId(), "session-before-0001");
}

struct ConnectErrorCase {
    const char* name;
    int code;
    const char* text;
};

using testsupport::PrintTo;

class ConnectErrors : public LoginFlows, public ::testing::WithParamInterface<ConnectErrorCase> {};

TEST_P(ConnectErrors, AreShownWithTheirTextThenHandedToTheCaller) {
    const ConnectErrorCase& c = GetParam();
    session->ConnectWith(SignInProviderKind::Facebook, RecordError(), true);
    Provider(SignInProviderKind::Facebook).Complete({{"token", "fb"}});
    loop.RunFrame();
    Respond("facebookConnect", ErrorAnswer(409, c.code));

    EXPECT_TRUE(Logged("[sso] HandleConnectError: " + std::to_string(c.code)));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, c.text);
    EXPECT_EQ(popups[0].code, "");
    EXPECT_TRUE(errors.empty());
    popups[0].onContinue();
    EXPECT_EQ(errors, std::vector<int>{c.code});
    EXPECT_TRUE(reloads.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectErrors,
    ::testing::Values(
        ConnectErrorCase{"Linked111", 111, "T(login.con_fb_error_linked_desc casino='')"},
        ConnectErrorCase{"Linked6", 6, "T(login.con_fb_error_linked_desc casino='')"},
        ConnectErrorCase{"Username212", 212, "T(emailregister.alert_username_not_another)"},
        ConnectErrorCase{"Email221", 221, "T(emailregister.alert_register_email_already)"},
        ConnectErrorCase{"Other", 500, "T(login.alert_login_try_again_later_error)\nrefused"}),
    CaseName());

TEST_F(LoginFlows, AHiddenConnectErrorGoesStraightToTheCallerAnd111IsNoErrorLine) {
    session->ConnectWith(SignInProviderKind::Facebook, RecordError(), false);
    Provider(SignInProviderKind::Facebook).Complete({{"token", "fb"}});
    loop.RunFrame();
    Respond("facebookConnect", ErrorAnswer(409, 111));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(errors, std::vector<int>{111});
    EXPECT_FALSE(Logged("<ErrorCode 111>"));
    EXPECT_TRUE(Tracked("TryingFacebookRegistration"));
    EXPECT_FALSE(Tracked("RegisteredWithFacebook"));
}

TEST_F(LoginFlows, AnEmailSwitchStoresTheLoginOrTracksTheFailure) {
    session->SwitchUserWithEmail("bob@example.invalid", "wrong", RecordError());
    loop.RunFrame();
    Respond("login", ErrorAnswer(401, 100));
    EXPECT_EQ(tracked.back(), "LoginFailed");
    EXPECT_EQ(errors, std::vector<int>{100});

    session->SwitchUserWithEmail("bob@example.invalid", "right-password", RecordError());
    loop.RunFrame();
    Respond("login", LoginAnswer("session-bob-000001"));
    EXPECT_EQ(reloads, std::vector<std::string>{"LoadSessionDataAsync"});
    EXPECT_EQ(credentials.Read(LastSession::kPasswordKey), "right-password");
    EXPECT_EQ(ReadLastLogin()["Email"].AsString(), "bob@example.invalid");
    ExpectNoSecretInLog({"right-password", "wrong\""});
}

TEST_F(LoginFlows, AnEmailRegistrationKeepsTheSessionAndReloads) {
    session->ConnectWithEmail("bob@example.invalid", "bob", "new-password", false, RecordError());
    EXPECT_TRUE(
        Logged("[session] Connect with email: **o**@example.invalid username: bob pass:****** "
               "Newsletter:False"));
    loop.RunFrame();
    const json::Value body = Respond("signup", R"({"status":200})");
    EXPECT_EQ(body.Keys(), (std::vector<std::string>{"deviceId", "sessionId", "email", "username",
                                                     "password", "age", "newsletter"}));
    EXPECT_TRUE(body["newsletter"].IsBool());
    EXPECT_FALSE(body["newsletter"].AsBool());
    EXPECT_EQ(tracked,
              (std::vector<std::string>{"TryingEmailLoginRegistration", "RegisteredWithEmail"}));
    EXPECT_EQ(reloads, std::vector<std::string>{"Email SignUpRequest success."});
    EXPECT_EQ(session->SessionId(), "session-before-0001");
    EXPECT_EQ(session->LastSession().Email, "ada@example.invalid");
    ExpectNoSecretInLog({"new-password"});
}

TEST_F(LoginFlows, AFailedEmailRegistrationIsAlwaysShown) {
    session->ConnectWithEmail("bob@example.invalid", "bob", "new-password", true, RecordError());
    loop.RunFrame();
    Respond("signup", ErrorAnswer(409, 221));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "T(emailregister.alert_register_email_already)");
}

TEST_F(LoginFlows, DirectPlayForgetsEverythingAndReloads) {
    session->SwitchUserToDirectPlay();
    session->SwitchUserToDirectPlay();
    EXPECT_EQ(session->LastSession(), LastSession());
    EXPECT_EQ(reloads,
              (std::vector<std::string>{"SwitchUserToDirectPlay", "SwitchUserToDirectPlay"}));
    EXPECT_EQ(credentials.Read(LastSession::kPasswordKey), std::nullopt);
    EXPECT_EQ(ReadLastLogin().Dump(),
              R"({"SessionId":null,"ValidUntil":0,"Email":null,"LastLoginType":0})");
}

}  // namespace
}  // namespace sessiontest
