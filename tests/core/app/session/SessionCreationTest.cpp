#include "SessionFixture.h"
#include "core/config/BuildSettings.h"
#include "support/CasePrinter.h"

namespace sessiontest {
namespace {

struct StoredLoginCase {
    const char* name;
    LoginType type;
    std::optional<std::string> LastSession::*credential;  // null for e-mail and device
    const char* path;
    const char* tokenField;  // the body field that carries the stored credential
    int refusal;
    bool clears;
};

void PrintTo(const StoredLoginCase& c, std::ostream* out) {
    *out << c.name;
}

LastSession StoredRecord(const StoredLoginCase& c) {
    LastSession record;
    record.LastLoginType = c.type;
    if (c.type == LoginType::Email) {
        record.Email = "ada@example.invalid";
        record.Password = "stored-secret";
    } else if (c.credential) {
        record.*c.credential = "stored-secret";
    }
    return record;
}

class CreationByStoredLogin : public SessionTest,
                              public ::testing::WithParamInterface<StoredLoginCase> {};

TEST_P(CreationByStoredLogin, ARefusalAsksForALoginAndClearsTheRecordOnlyForItsCodes) {
    const StoredLoginCase& c = GetParam();
    StoreLogin(StoredRecord(c));
    Session& s = Start();

    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    const json::Value body = Respond(c.path, ErrorAnswer(401, c.refusal));
    const auto result = Await(task);

    if (c.tokenField[0] != '\0') {
        EXPECT_EQ(body[c.tokenField].AsString(), "stored-secret");
    }
    EXPECT_EQ(result.type, Outcome::UserLogin);
    ASSERT_NE(result.request, nullptr);
    EXPECT_EQ(result.request->Error()->ErrorStatusCode, c.refusal);
    EXPECT_EQ(SentPaths(), std::vector<std::string>{c.path});
    Start();  // what the next start finds
    EXPECT_EQ(session->LastSession(), c.clears ? LastSession() : StoredRecord(c));
    ExpectNoSecretInLog({"stored-secret"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreationByStoredLogin,
    ::testing::Values(
        StoredLoginCase{"Email100", LoginType::Email, nullptr, "login", "password", 100, true},
        StoredLoginCase{"Email7", LoginType::Email, nullptr, "login", "password", 7, false},
        StoredLoginCase{"Facebook110", LoginType::Facebook, &LastSession::FacebookSsoToken,
                        "facebookLogin", "accessToken", 110, true},
        StoredLoginCase{"Facebook422", LoginType::Facebook, &LastSession::FacebookSsoToken,
                        "facebookLogin", "accessToken", 422, false},
        StoredLoginCase{"Google422", LoginType::Google, &LastSession::GoogleSsoToken, "sso/google",
                        "idToken", 422, true},
        StoredLoginCase{"Google110", LoginType::Google, &LastSession::GoogleSsoToken, "sso/google",
                        "idToken", 110, false},
        StoredLoginCase{"Apple422", LoginType::Apple, &LastSession::AppleSsoToken, "sso/apple",
                        "idToken", 422, true},
        StoredLoginCase{"Kalvo406", LoginType::Kalvo, &LastSession::KalvoSsoToken, "sso/kalvo",
                        "idToken", 406, true},
        StoredLoginCase{"Kalvo422", LoginType::Kalvo, &LastSession::KalvoSsoToken, "sso/kalvo",
                        "idToken", 422, true},
        StoredLoginCase{"Kalvo100", LoginType::Kalvo, &LastSession::KalvoSsoToken, "sso/kalvo",
                        "idToken", 100, false},
        StoredLoginCase{"Device", LoginType::Device, nullptr, "quickSignup", "", 101, false},
        StoredLoginCase{"MigrationTokenType", LoginType::MigrationToken, nullptr, "quickSignup", "",
                        101, false}),
    CaseName());

struct EmptyTokenCase {
    const char* name;
    LoginType type;
    SignInProviderKind provider;
};

using testsupport::PrintTo;

class CreationWithoutToken : public SessionTest,
                             public ::testing::WithParamInterface<EmptyTokenCase> {};

TEST_P(CreationWithoutToken, StartsTheProvidersSignInAndAsksForALogin) {
    const EmptyTokenCase& c = GetParam();
    providers[c.provider] = std::make_unique<RecordingProvider>(c.provider);
    LastSession record;
    record.LastLoginType = c.type;
    StoreLogin(record);
    Session& s = Start();

    auto task = s.CreateSessionAsync();
    const auto result = Await(task);
    EXPECT_EQ(result.type, Outcome::UserLogin);
    EXPECT_EQ(result.request, nullptr);
    EXPECT_EQ(providers[c.provider]->signIns, 1);
    EXPECT_TRUE(sent.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreationWithoutToken,
    ::testing::Values(EmptyTokenCase{"Facebook", LoginType::Facebook, SignInProviderKind::Facebook},
                      EmptyTokenCase{"Google", LoginType::Google, SignInProviderKind::Google},
                      EmptyTokenCase{"Apple", LoginType::Apple, SignInProviderKind::Apple},
                      EmptyTokenCase{"Kalvo", LoginType::Kalvo, SignInProviderKind::Kalvo}),
    CaseName());

class SessionCreation : public SessionTest {
protected:
    // A stored e-mail login beside a migration token left by the previous client.
    Session& StartWithMigrationToken() {
        LastSession record;
        record.LastLoginType = LoginType::Email;
        record.Email = "ada@example.invalid";
        record.Password = "stored-secret";
        StoreLogin(record);
        EXPECT_TRUE(credentials.Put(LastSession::kMigrationTokenKey, "migration-secret"));
        return Start();
    }
};

TEST_F(SessionCreation, AStoredKalvoLoginSendsItsTokenAndValidatesTheNewSession) {
    LastSession record;
    record.LastLoginType = LoginType::Kalvo;
    record.KalvoSsoToken = "kalvo-token-1";
    StoreLogin(record);
    Session& s = Start();

    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    const json::Value login = Respond("sso/kalvo", LoginAnswer("session-kalvo-0042"));
    const json::Value heartbeat = Respond("heartbeat", HeartbeatAnswer("u-9"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);

    EXPECT_EQ(login["idToken"].AsString(), "kalvo-token-1");
    EXPECT_EQ(heartbeat["sessionId"].AsString(), "session-kalvo-0042");
    EXPECT_EQ(s.LastSession().LastLoginType, LoginType::Kalvo);
    EXPECT_EQ(s.LastSession().KalvoSsoToken, "kalvo-token-1");
    EXPECT_TRUE(languageChanges.empty());
}

TEST_F(SessionCreation, ANewDeviceAccountIsTrackedAndTellsTheBackendItsLanguage) {
    core::Configuration::BuildSettings::SetCurrent(core::Configuration::BuildSettings::FromText(
        R"({"quickPlayPassword": "unit-test-key"})", "test settings"));
    Session& s = Start();
    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    const json::Value body = Respond("quickSignup", LoginAnswer("session-device-0007"));
    Respond("heartbeat", HeartbeatAnswer("u-2"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);

    EXPECT_EQ(body.Keys(), (std::vector<std::string>{"deviceId", "password", "age"}));
    EXPECT_EQ(body["password"].AsString(), "unit-test-key");
    EXPECT_TRUE(body["age"].AsBool());
    EXPECT_TRUE(Tracked("DeviceLogin"));
    EXPECT_TRUE(Tracked("SessionDataSet login_type=Device"));
    EXPECT_EQ(languageChanges, std::vector<std::string>{"de_DE"});
    EXPECT_EQ(ReadLastLogin()["SessionId"].AsString(), "session-device-0007");
    ExpectNoSecretInLog({"unit-test-key"});
    core::Configuration::BuildSettings::SetCurrent({});
}

TEST_F(SessionCreation, TheMigrationTokenIsTriedFirstAndUsedOnce) {
    Session& s = StartWithMigrationToken();

    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    const json::Value body = Respond("loginByMigrationToken", LoginAnswer("session-migr-0001"));
    Respond("heartbeat", HeartbeatAnswer("u-3"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);

    EXPECT_EQ(SentPaths(), (std::vector<std::string>{"loginByMigrationToken", "heartbeat"}));
    EXPECT_EQ(body["token"].AsString(), "migration-secret");
    EXPECT_EQ(body["deviceId"].AsString(), "device-1");
    EXPECT_EQ(credentials.Read(LastSession::kMigrationTokenKey), std::nullopt);
    EXPECT_EQ(s.SessionId(), "session-migr-0001");
    EXPECT_EQ(s.LastSession().LastLoginType, LoginType::Email);
    EXPECT_EQ(s.LastSession().Password, "stored-secret");
    EXPECT_TRUE(Tracked("Dizov2dMigrationTokenUsed"));
    EXPECT_TRUE(Logged("[Startup] unityMigrationToken |******|"));
    ExpectNoSecretInLog({"migration-secret", "stored-secret"});
}

TEST_F(SessionCreation, ARefusedMigrationFallsBackToTheStoredLoginAndKeepsTheToken) {
    Session& s = StartWithMigrationToken();

    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    Respond("loginByMigrationToken", ErrorAnswer(403, 130));
    Respond("login", LoginAnswer("session-mail-0001"));
    Respond("heartbeat", HeartbeatAnswer("u-4"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);
    EXPECT_EQ(credentials.Read(LastSession::kMigrationTokenKey), "migration-secret");
    EXPECT_EQ(s.LastSession().LastLoginType, LoginType::Email);
}

TEST_F(SessionCreation, ADamagedRecordIsLoggedAndWhateverSessionIsLeftIsValidated) {
    LastSession record;
    record.LastLoginType = LoginType::Email;  // without e-mail and password
    StoreLogin(record);
    Session& s = Start();

    auto task = s.CreateSessionAsync();
    const auto result = Await(task);
    EXPECT_TRUE(Logged("[session] CreateSessionAsync LastSession data seems corrupt. "));
    EXPECT_EQ(result.type, Outcome::Expired);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace sessiontest
