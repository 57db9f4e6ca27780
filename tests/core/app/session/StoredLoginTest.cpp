/*
 * Starts a session over a last-login file, a credential store and a settings store, and checks
 * which part of a login ends up in which of them. A test prepares the stores, calls Start(), and
 * then reads the file, the stores, the log and the tracked events. The stores outlive a session,
 * so calling Start() again plays the next launch of the app. Server traffic is scripted: a task is
 * created, a frame is run, and Respond() answers the requests in the order they are expected.
 */
#include "SessionFixture.h"
#include "support/CasePrinter.h"

namespace sessiontest {
namespace {

// Each clear works on its own copy of the filled record, so no step sees what an earlier one
// removed.
TEST(LastSessionRecord, ClearKeepsTheLoginOnlyWhenAskedTo) {
    LastSession record;
    record.SessionId = "s-1";
    record.ValidUntil = 99;
    record.Email = "ada@example.invalid";
    record.Password = "pw";
    record.GoogleSsoToken = "g";
    record.KalvoSsoToken = "k";
    record.FacebookSsoToken = "f";
    record.AppleSsoToken = "a";
    record.LastLoginType = LoginType::Email;

    // The expected value is the full record minus two fields. Comparing whole records also catches
    // a Clear(true) that drops an email, a password, a token or the login type.
    LastSession onlySession = record;
    onlySession.Clear(true);
    LastSession expected = record;
    expected.SessionId.reset();
    expected.ValidUntil = 0;
    EXPECT_EQ(onlySession, expected);

    LastSession all = record;
    all.Clear(false);
    EXPECT_EQ(all, LastSession());

    // The opposite cut: the session id and its expiry stay. LastLoginType counts as a credential
    // here, because sessionOnly leaves it at its default.
    LastSession credentialsGone = record;
    credentialsGone.ClearCredentials();
    LastSession sessionOnly;
    sessionOnly.SessionId = "s-1";
    sessionOnly.ValidUntil = 99;
    EXPECT_EQ(credentialsGone, sessionOnly);
}

class StoredLogin : public SessionTest {};

TEST_F(StoredLogin, AFreshInstallationWritesAnEmptyRecordAndTracksTheMissingLoginOnce) {
    Start();
    // Comparing the dumped text fixes the key order too, and fails if a further key such as a
    // password is written.
    EXPECT_EQ(ReadLastLogin().Dump(),
              R"({"SessionId":null,"ValidUntil":0,"Email":null,"LastLoginType":0})");
    EXPECT_TRUE(Logged("[session] No stored login found"));
    // With no session id the mask is six stars alone; with one, the last four characters follow
    // it.
    EXPECT_TRUE(Logged("[session] New Session Data Stored (******)"));

    Start();  // the next start finds the file
    EXPECT_TRUE(Logged("[session] Stored login found"));
    // The tracked list is kept across both starts, so a count of 1 proves that the second start
    // added nothing.
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "NoUnitySession"), 1);
    EXPECT_EQ(std::count(tracked.begin(), tracked.end(), "NoDizov2dSessionFound"), 1);
}

TEST_F(StoredLogin, APasswordLeftInTheFileMovesIntoTheCredentialStoreAndStillLogsIn) {
    // The keys "sessionid" and "email" differ in case from the ones the app writes, yet the
    // address has to come back under "Email".
    WriteLastLogin(R"({"sessionid": null, "ValidUntil": 0, "email": "ada@example.invalid",
                       "LastLoginType": 1, "Password": "correct-horse-7"})");
    Session& s = Start();

    EXPECT_FALSE(ReadLastLogin().Has("Password"));
    EXPECT_EQ(ReadLastLogin()["Email"].AsString(), "ada@example.invalid");
    EXPECT_EQ(credentials.Read(LastSession::kPasswordKey), "correct-horse-7");

    // The password has left the file by now, so a login that still sends it must have taken it
    // from the credential store. The calls below go through the fixture's session, as s came from
    // the first start.
    Start();  // a later start reads the password from the credential store
    auto task = session->CreateSessionAsync();
    // The frame lets the task send its login request; Respond() then answers it and returns the
    // request's body.
    loop.RunFrame();
    const json::Value body = Respond("login", LoginAnswer("session-new-000001"));
    EXPECT_EQ(body["email"].AsString(), "ada@example.invalid");
    EXPECT_EQ(body["password"].AsString(), "correct-horse-7");
    Respond("heartbeat", HeartbeatAnswer("u-1"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);
    (void)s;
    ExpectNoSecretInLog({"correct-horse-7"});
}

TEST_F(StoredLogin, TheLoginTypeIsWrittenAsItsNumberAndTokensNeverReachTheFile) {
    Session& s = Start();
    s.SetProviderSession(SignInProviderKind::Kalvo, "session-kalvo-0001", 1800000000,
                         "kalvo-id-token");
    const json::Value file = ReadLastLogin();
    // 6 is the stored number for Kalvo. No token key appears in the text, and the token is found
    // in the credential store instead.
    EXPECT_EQ(file.Dump(),
              R"({"SessionId":"session-kalvo-0001","ValidUntil":1800000000,"Email":null,)"
              R"("LastLoginType":6})");
    EXPECT_EQ(credentials.Read(LastSession::kKalvoSsoTokenKey), "kalvo-id-token");
    EXPECT_TRUE(Logged("[session] New Session Data Stored (******0001)"));
    ExpectNoSecretInLog({"kalvo-id-token", "session-kalvo-0001"});
}

TEST_F(StoredLogin, AProviderSessionReplacesEveryEarlierCredential) {
    Session& s = Start();
    s.SetEmailSession("session-mail-0001", 1, "ada@example.invalid", "pw-1");
    // The second login has to remove what the first one stored, in memory as well as in the
    // credential store.
    s.SetProviderSession(SignInProviderKind::Google, "session-goog-0002", 2, "google-token");

    const LastSession& record = s.LastSession();
    EXPECT_EQ(record.LastLoginType, LoginType::Google);
    EXPECT_EQ(record.GoogleSsoToken, "google-token");
    // The optionals are joined with ||, so a single leftover is enough to fail.
    EXPECT_FALSE(record.Email || record.Password || record.FacebookSsoToken ||
                 record.AppleSsoToken || record.KalvoSsoToken);
    // nullopt means the entry is gone, not that an empty password was written over it.
    EXPECT_EQ(credentials.Read(LastSession::kPasswordKey), std::nullopt);
    EXPECT_TRUE(Tracked("SessionDataSet login_type=Google"));
}

TEST_F(StoredLogin, ARefusedSessionKeepsTheLoginForTheNextStart) {
    Session& s = Start();
    s.SetProviderSession(SignInProviderKind::Facebook, "session-face-0001", 5, "fb-token");
    // true keeps the login: the next start has no session, but still knows the type and the token
    // to log in with.
    s.ClearSession(true);
    Start();
    EXPECT_FALSE(session->HasSession());
    EXPECT_EQ(session->LastSession().LastLoginType, LoginType::Facebook);
    EXPECT_EQ(session->LastSession().FacebookSsoToken, "fb-token");
    EXPECT_TRUE(Tracked("SessionDataDeleted"));
}

struct BrokenFileCase {
    const char* name;
    const char* text;
};

using testsupport::PrintTo;

class BrokenLastLogin : public SessionTest, public ::testing::WithParamInterface<BrokenFileCase> {};

// A file that cannot be read is moved aside and replaced at once; the previous app's login
// is not imported again, and the start-up then signs up a new device account.
TEST_P(BrokenLastLogin, IsMovedAsideAndReplacedByAnEmptyRecord) {
    WriteLastLogin(GetParam().text);
    // A legacy login is planted so that an import would have something to find; without it the
    // check for no importer line would prove nothing.
    WriteLegacy("session.cfg", R"({"session": {"id": "legacy-session", "validUntil": 5}})");
    Session& s = Start();

    EXPECT_EQ(ReadLastLogin().Dump(),
              R"({"SessionId":null,"ValidUntil":0,"Email":null,"LastLoginType":0})");
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LastLoginPath().parent_path())) {
        // Names are matched by prefix because the rest of the name is left open; the bool adds 0
        // or 1 to the count.
        aside += entry.path().filename().string().starts_with("LastLogin.json.corrupt-");
    }
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(Logged("[session] The stored login could not be read"));
    // A broken file is not reported as a missing login.
    EXPECT_FALSE(Tracked("NoUnitySession"));
    EXPECT_FALSE(Logged("Legacy user importer"));

    // Nothing is left to log in with, so the first request has to be quickSignup and not login.
    auto task = s.CreateSessionAsync();
    loop.RunFrame();
    Respond("quickSignup", LoginAnswer("session-device-0001"));
    Respond("heartbeat", HeartbeatAnswer("u-new"));
    EXPECT_EQ(Await(task).type, Outcome::Loaded);
}

// Three ways to be unreadable: JSON that breaks off, valid JSON that is not an object, and a file
// with no content.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenLastLogin,
                         ::testing::Values(BrokenFileCase{"NoJson", "{\"SessionId\": "},
                                           BrokenFileCase{"NotAnObject", "[1, 2, 3]"},
                                           BrokenFileCase{"Empty", ""}),
                         CaseName());

TEST_F(StoredLogin, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead) {
    // LastLoginType should be a number, such as 1 for email. The text is passed over and the type
    // stays Device, while the session id beside it is still read.
    WriteLastLogin(R"({"SessionId": "session-0123456789", "LastLoginType": "email"})");
    Session& s = Start();
    EXPECT_EQ(s.SessionId(), "session-0123456789");
    EXPECT_EQ(s.LastSession().LastLoginType, LoginType::Device);
}

TEST_F(StoredLogin, AMigrationTokenLeftInTheSettingsStoreMovesToTheCredentialStore) {
    // The token is set before Start() because the move happens during start-up. Afterwards the old
    // key must be gone, so it is a move and not a copy.
    foundation::LocalStorage::SetPlayerPref("unityMigrationToken", std::string("mig-token-1"));
    Start();
    EXPECT_FALSE(settings.HasKey("unityMigrationToken"));
    EXPECT_EQ(credentials.Read(LastSession::kMigrationTokenKey), "mig-token-1");
}

}  // namespace
}  // namespace sessiontest
