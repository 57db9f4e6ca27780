#include "SessionFixture.h"

namespace sessiontest {
namespace {

using core::app::LegacyUserImporter;
using foundation::LocalStorage;

constexpr const char* kSession =
    R"({"session": {"id": "legacy-session-42", "validUntil": 1790000000}, "User": {"Id": "legacy-user-7"}})";

struct ImportCase {
    const char* name;
    std::map<std::string, std::string> files;  // previous-app files in its data folder
    LastSession expected;
    std::vector<std::string> tracked;
    std::vector<std::string> logged;     // fragments that must appear
    std::vector<std::string> notLogged;  // fragments that must not appear
    int crashReports = 0;
};

void PrintTo(const ImportCase& c, std::ostream* out) {
    *out << c.name;
}

LastSession Imported(LoginType type = LoginType::Device) {
    LastSession record;
    record.SessionId = "legacy-session-42";
    record.ValidUntil = 1790000000;
    record.LastLoginType = type;
    return record;
}

LastSession With(LastSession record, std::optional<std::string> LastSession::*field,
                 std::string value) {
    record.*field = std::move(value);
    return record;
}

std::vector<ImportCase> Cases() {
    std::vector<ImportCase> cases;
    cases.push_back({"FreshInstallation",
                     {},
                     LastSession(),
                     {"NoDizov2dSessionFound"},
                     {"/session.cfg not found", "/autologin.cfg not found",
                      "/localConfig.json not found", "/______deviceId.cfg not found",
                      "[Dizov2d] Legacy config not found or not able to deserialize",
                      "[Dizov2d] Legacy session not found or not able to deserialize"},
                     {}});
    cases.push_back({"SessionWithoutAutoLogin",
                     {{"session.cfg", kSession}},
                     Imported(),
                     {"Dizov2dSessionRestored", "NoDizov2dLoginDataFound"},
                     {"[Dizov2d] Legacy auto login not found or not able to deserialize"},
                     {}});
    {
        LastSession email = Imported(LoginType::Email);
        email.Email = "old@example.invalid";
        email.Password = "old-pass";
        cases.push_back(
            {"Email",
             {{"session.cfg", kSession},
              {"autologin.cfg",
               R"({"lastLoginType": "email", "email": "old@example.invalid", "pass": "old-pass"})"}},
             email,
             {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
             {"[session] [Dizov2d] AutoLogin Email"},
             {"old-pass"}});
    }
    cases.push_back({"CapitalisedTypeMatchesNothing",
                     {{"session.cfg", kSession},
                      {"autologin.cfg", R"({"lastLoginType": "Email", "pass": "old-pass"})"}},
                     Imported(),
                     {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
                     {},
                     {"AutoLogin"}});
    {
        LastSession quick = Imported();
        quick.Email = "guest@example.invalid";
        quick.Password = "quick-pass";
        cases.push_back(
            {"Quick",
             {{"session.cfg", kSession}, {"autologin.cfg", R"({"lastLoginType": "quick", "email":
                              "guest@example.invalid", "pass": "quick-pass"})"}},
             quick,
             {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
             {"[Dizov2d] AutoLogin Quick"},
             {"quick-pass"}});
    }
    cases.push_back({"FacebookWithToken",
                     {{"session.cfg", kSession},
                      {"autologin.cfg", R"({"lastLoginType": "facebook", "token": "fb-old"})"}},
                     With(Imported(LoginType::Facebook), &LastSession::FacebookSsoToken, "fb-old"),
                     {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
                     {"[Dizov2d] AutoLogin Facebook"},
                     {"fb-old", "without valid Token"}});
    cases.push_back(
        {"FacebookWithoutToken",
         {{"session.cfg", kSession}, {"autologin.cfg", R"({"lastLoginType": "facebook"})"}},
         With(Imported(LoginType::Facebook), &LastSession::FacebookSsoToken, ""),
         {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
         {"[Dizov2d] AutoLogin Facebook without valid Token (too old Dizov Version?)"},
         {}});
    cases.push_back({"AppleWithToken",
                     {{"session.cfg", kSession},
                      {"autologin.cfg", R"({"lastLoginType": "apple", "appleIdToken": "ap-old"})"}},
                     With(Imported(LoginType::Apple), &LastSession::AppleSsoToken, "ap-old"),
                     {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
                     {"[Dizov2d] AutoLogin Apple"},
                     {"ap-old"}});
    cases.push_back({"GoogleTokenFromTheConfig",
                     {{"session.cfg", kSession},
                      {"autologin.cfg", R"({"lastLoginType": "google"})"},
                      {"localConfig.json", R"({"googleSigninToken": "g-old"})"}},
                     With(Imported(LoginType::Google), &LastSession::GoogleSsoToken, "g-old"),
                     {"Dizov2dSessionRestored", "Dizov2dLoginDataRestored"},
                     {"[Dizov2d] AutoLogin Google SignIn"},
                     {"g-old"}});
    cases.push_back(
        {"GoogleWithoutConfig",
         {{"session.cfg", kSession}, {"autologin.cfg", R"({"lastLoginType": "google"})"}},
         Imported(),
         {"Dizov2dSessionRestored"},
         {"[session] [Dizov2d] Exception while Reading Dizov2D login data"},
         {},
         1});
    cases.push_back({"AutoLoginWithoutSessionIsIgnored",
                     {{"autologin.cfg", R"({"lastLoginType": "email", "email": "x@y.z"})"}},
                     LastSession(),
                     {"NoDizov2dSessionFound"},
                     {},
                     {"AutoLogin Email"}});
    cases.push_back({"BrokenSessionFileStopsTheReading",
                     {{"session.cfg", "{\"session\": "},
                      {"autologin.cfg", R"({"lastLoginType": "email"})"},
                      {"localConfig.json", "{}"}},
                     LastSession(),
                     {"NoDizov2dSessionFound"},
                     {"[session] [Dizov2d] Failed to load and parse resources",
                      "[Dizov2d] Legacy config not found or not able to deserialize"},
                     {"autologin.cfg not found"},
                     1});
    cases.push_back({"BrokenAutoLoginKeepsTheSession",
                     {{"session.cfg", kSession}, {"autologin.cfg", "[1, 2"}},
                     Imported(),
                     {"Dizov2dSessionRestored", "NoDizov2dLoginDataFound"},
                     {"[Dizov2d] Failed to load and parse resources"},
                     {},
                     1});
    cases.push_back({"SessionFileWithoutSessionOrUser",
                     {{"session.cfg", "{}"}},
                     LastSession(),
                     {"Dizov2dSessionRestored", "NoDizov2dLoginDataFound"},
                     {},
                     {}});
    return cases;
}

class LegacyImport : public SessionTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(LegacyImport, BuildsTheRecordFromThePreviousAppsFiles) {
    const ImportCase& c = GetParam();
    for (const auto& [name, text] : c.files) {
        WriteLegacy(name, text);
    }
    const LastSession record = LegacyUserImporter::Process();

    EXPECT_EQ(record, c.expected);
    EXPECT_EQ(tracked, c.tracked);
    EXPECT_TRUE(Logged("[session] [Dizov2d] Legacy user importer uses as root path: " +
                       legacyRoot.string()));
    for (const auto& fragment : c.logged) {
        EXPECT_TRUE(Logged(fragment)) << fragment;
    }
    for (const auto& fragment : c.notLogged) {
        EXPECT_FALSE(Logged(fragment)) << fragment;
    }
    EXPECT_EQ(static_cast<int>(crashReports.size()), c.crashReports);
    const bool sessionRead = c.tracked.front() == "Dizov2dSessionRestored";
    EXPECT_EQ(settings.HasKey("dizov2d_session_restored"), sessionRead);
}

INSTANTIATE_TEST_SUITE_P(All, LegacyImport, ::testing::ValuesIn(Cases()), CaseName());

class LegacyConfig : public SessionTest {};

TEST_F(LegacyConfig, OnlyTrueFlagsTheDeviceIdAndTheMigrationTokenAreTakenOver) {
    WriteLegacy("localConfig.json", R"({"appsFlyerEventLevelGreater5": true,
        "appsFlyerEventLevel6in48Hours": false, "APPSFLYEREVENTLEVELGREATER250": true,
        "nativeDeviceId": "native-77", "unityMigrationToken": "migration-secret"})");
    LegacyUserImporter::Process();

    EXPECT_TRUE(LocalStorage::GetPlayerPref("appsFlyerEventLevelGreater5", false));
    EXPECT_TRUE(LocalStorage::GetPlayerPref("appsFlyerEventLevelGreater250", false));
    EXPECT_FALSE(settings.HasKey("appsFlyerEventLevel6in48Hours"));
    EXPECT_FALSE(settings.HasKey("appsFlyerEventLevelGreater10"));
    EXPECT_EQ(LocalStorage::GetPlayerPref("dizov2DSavedDeviceId", ""), "native-77");
    EXPECT_EQ(credentials.Read(LastSession::kMigrationTokenKey), "migration-secret");
    EXPECT_FALSE(settings.HasKey("unityMigrationToken"));
    EXPECT_EQ(LocalStorage::GetPlayerPref("dizov2d_userid", "absent"), "absent");
    ExpectNoSecretInLog({"migration-secret"});
}

TEST_F(LegacyConfig, FavouritesAreStoredOnceEachInTheirOrder) {
    WriteLegacy("localConfig.json", R"({"favoriteGames": ["sevens", "fruits", "sevens"]})");
    LegacyUserImporter::RestoreLocalSlotFavorites();
    EXPECT_EQ(LocalStorage::GetPlayerPref("played_games_favorites", std::vector<std::string>{}),
              (std::vector<std::string>{"sevens", "fruits"}));
}

TEST_F(LegacyConfig, WithoutFavouritesNothingIsStored) {
    WriteLegacy("localConfig.json", R"({"nativeDeviceId": "n"})");
    LegacyUserImporter::RestoreLocalSlotFavorites();
    EXPECT_FALSE(settings.HasKey("played_games_favorites"));
}

TEST_F(LegacyConfig, TheDeviceIdComesFromItsOwnFile) {
    EXPECT_EQ(LegacyUserImporter::ProcessDeviceId(), "");
    TempDir other;
    legacyRoot = other.path;
    WriteLegacy("______deviceId.cfg", R"({"uUId": "legacy-device-5"})");
    EXPECT_EQ(LegacyUserImporter::ProcessDeviceId(), "legacy-device-5");
}

TEST_F(LegacyConfig, TheFilesAreReadOncePerFolder) {
    LegacyUserImporter::Process();
    WriteLegacy("session.cfg", kSession);  // too late: the folder was read
    const LastSession record = LegacyUserImporter::Process();
    EXPECT_EQ(record, LastSession());
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("uses as root path") != std::string::npos;
                            }),
              1);
}

// On the first start the imported record is written at once, its credential only into the
// credential store, and the import never runs again.
TEST_F(LegacyConfig, TheFirstStartWritesTheImportedRecord) {
    WriteLegacy("session.cfg", kSession);
    WriteLegacy(
        "autologin.cfg",
        R"({"lastLoginType": "email", "email": "old@example.invalid", "pass": "old-pass"})");
    Session& s = Start();
    EXPECT_EQ(s.SessionId(), "legacy-session-42");
    EXPECT_EQ(ReadLastLogin().Dump(), R"({"SessionId":"legacy-session-42","ValidUntil":1790000000,)"
                                      R"("Email":"old@example.invalid","LastLoginType":1})");
    EXPECT_EQ(credentials.Read(LastSession::kPasswordKey), "old-pass");
    EXPECT_TRUE(Tracked("NoUnitySession"));
}

}  // namespace
}  // namespace sessiontest
