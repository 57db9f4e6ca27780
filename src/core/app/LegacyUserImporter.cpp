#include "core/app/LegacyUserImporter.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/json/JsonMapping.h"
#include "platform/storage/CredentialStore.h"

namespace core::app {
namespace {

namespace json = foundation::json;
using foundation::LocalStorage;
using foundation::Log;

struct Dizov2DSubSession {
    std::string id;
    std::int64_t validUntil = 0;
    static void Map(json::Mapper<Dizov2DSubSession>& m) {
        m.Field("id", &Dizov2DSubSession::id);
        m.Field("validUntil", &Dizov2DSubSession::validUntil);
    }
};

struct Dizov2DUser {
    std::string Id;
    static void Map(json::Mapper<Dizov2DUser>& m) { m.Field("Id", &Dizov2DUser::Id); }
};

struct LegacySession {
    std::optional<Dizov2DSubSession> session;
    std::optional<Dizov2DUser> User;
    static void Map(json::Mapper<LegacySession>& m) {
        m.Field("session", &LegacySession::session);
        m.Field("User", &LegacySession::User);
    }
};

struct LegacyAutoLogin {
    std::string lastLoginType;
    std::string email;
    std::string pass;
    std::string token;
    std::string appleIdToken;
    std::string userId;
    static void Map(json::Mapper<LegacyAutoLogin>& m) {
        m.Field("lastLoginType", &LegacyAutoLogin::lastLoginType);
        m.Field("email", &LegacyAutoLogin::email);
        m.Field("pass", &LegacyAutoLogin::pass);
        m.Field("token", &LegacyAutoLogin::token);
        m.Field("appleIdToken", &LegacyAutoLogin::appleIdToken);
        m.Field("userId", &LegacyAutoLogin::userId);
    }
};

constexpr std::array<std::string_view, 11> kLevelFlags = {
    "appsFlyerEventLevelGreater5",   "appsFlyerEventLevel6in48Hours",
    "appsFlyerEventLevelGreater10",  "appsFlyerEventLevelGreater20",
    "appsFlyerEventLevelGreater30",  "appsFlyerEventLevelGreater40",
    "appsFlyerEventLevelGreater50",  "appsFlyerEventLevelGreater100",
    "appsFlyerEventLevelGreater150", "appsFlyerEventLevelGreater200",
    "appsFlyerEventLevelGreater250"};

struct LegacyConfig {
    std::array<bool, kLevelFlags.size()> levelFlags{};
    std::string googleSigninToken;
    std::string nativeDeviceId;
    std::vector<std::string> favoriteGames;
    bool hasFavoriteGames = false;
    std::string unityMigrationToken;

    static LegacyConfig Read(const json::Value& document) {
        struct Record {
            std::string googleSigninToken;
            std::string nativeDeviceId;
            std::optional<std::vector<std::string>> favoriteGames;
            std::string unityMigrationToken;
            static void Map(json::Mapper<Record>& m) {
                m.Field("googleSigninToken", &Record::googleSigninToken);
                m.Field("nativeDeviceId", &Record::nativeDeviceId);
                m.Field("favoriteGames", &Record::favoriteGames);
                m.Field("unityMigrationToken", &Record::unityMigrationToken);
            }
        };
        const auto record = json::Read<Record>(document, "localConfig.json");
        LegacyConfig config;
        for (std::size_t i = 0; i < kLevelFlags.size(); ++i) {
            const auto flag = document.FindIgnoreCase(kLevelFlags[i]);
            try {
                config.levelFlags[i] = flag && !flag->IsNull() && json::Read<bool>(*flag);
            } catch (const std::exception& e) {
                json::ReportMemberError(std::string(kLevelFlags[i]), "localConfig.json", e.what());
            }
        }
        config.googleSigninToken = record.googleSigninToken;
        config.nativeDeviceId = record.nativeDeviceId;
        config.hasFavoriteGames = record.favoriteGames.has_value();
        config.favoriteGames = record.favoriteGames.value_or(std::vector<std::string>{});
        config.unityMigrationToken = record.unityMigrationToken;
        return config;
    }
};

struct LegacyDeviceId {
    std::string uUId;
    static void Map(json::Mapper<LegacyDeviceId>& m) { m.Field("uUId", &LegacyDeviceId::uUId); }
};

// The previous generation's files as read for one folder.
struct Files {
    bool read = false;
    std::string root;
    std::optional<LegacySession> session;
    std::optional<LegacyAutoLogin> autoLogin;
    std::optional<LegacyConfig> config;
    std::optional<LegacyDeviceId> deviceId;
};

LegacyUserImporter::Services& ImporterServices() {
    static LegacyUserImporter::Services services;
    return services;
}

Files& F() {
    static Files files;
    return files;
}

void Report(const std::exception& error) {
    if (ImporterServices().reportException) {
        ImporterServices().reportException(error);
    }
}

void Track(std::string_view event) {
    if (ImporterServices().track) {
        ImporterServices().track(event, {});
    }
}

// The file's text, or none (with its " not found" line) when it does not exist.
std::optional<std::string> ReadFile(const std::string& root, std::string_view name,
                                    std::string_view extension) {
    const std::string path = root + "/" + std::string(name) + "." + std::string(extension);
    if (root.empty() || !std::filesystem::exists(path)) {
        Log::Print(path + " not found", foundation::LogChannel::Session);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || !text) {
        throw std::runtime_error("cannot read " + path);
    }
    return text.str();
}

const Files& Loaded() {
    const std::string root =
        ImporterServices().internalDataPath ? ImporterServices().internalDataPath() : std::string();
    Files& files = F();
    if (files.read && files.root == root) {
        return files;
    }
    files = Files{};
    files.read = true;
    files.root = root;
    Log::Print("[Dizov2d] Legacy user importer uses as root path: " + root,
               foundation::LogChannel::Session);
    try {
        if (auto text = ReadFile(root, "session", "cfg")) {
            files.session = json::Parse<LegacySession>(*text, "session.cfg");
        }
        if (auto text = ReadFile(root, "autologin", "cfg")) {
            files.autoLogin = json::Parse<LegacyAutoLogin>(*text, "autologin.cfg");
        }
        if (auto text = ReadFile(root, "localConfig", "json")) {
            files.config = LegacyConfig::Read(json::Value::Parse(*text));
        }
        if (auto text = ReadFile(root, "______deviceId", "cfg")) {
            files.deviceId = json::Parse<LegacyDeviceId>(*text, "______deviceId.cfg");
        }
    } catch (const std::exception& e) {
        Log::Error("[Dizov2d] Failed to load and parse resources", foundation::LogChannel::Session);
        Report(e);
    }
    return files;
}

void ImportConfig(const Files& files) {
    if (!files.config) {
        Log::Print("[Dizov2d] Legacy config not found or not able to deserialize",
                   foundation::LogChannel::Session);
        return;
    }
    try {
        const LegacyConfig& config = *files.config;
        for (std::size_t i = 0; i < kLevelFlags.size(); ++i) {
            if (config.levelFlags[i]) {
                LocalStorage::SetPlayerPref(kLevelFlags[i], true);
            }
        }
        if (!config.nativeDeviceId.empty()) {
            LocalStorage::SetPlayerPref("dizov2DSavedDeviceId", config.nativeDeviceId);
        }
        if (!config.unityMigrationToken.empty()) {
            if (!ImporterServices().credentials) {
                throw std::logic_error("no credential store for the migration token");
            }
            if (!ImporterServices().credentials->Put(LastSession::kMigrationTokenKey,
                                                     config.unityMigrationToken)) {
                throw std::runtime_error("the migration token could not be stored");
            }
        }
    } catch (const std::exception& e) {
        Log::Error("[Dizov2d] Exception while Reading Dizov2D config values",
                   foundation::LogChannel::Session);
        Report(e);
    }
}

// A provider login of the previous generation: its type and token, with the error line
// when the token is empty.
void ProviderLogin(LastSession& record, LastSession::LoginType type,
                   std::optional<std::string> LastSession::*field, const std::string& token,
                   std::string_view missingTokenLine) {
    record.LastLoginType = type;
    record.*field = token;
    if (token.empty()) {
        Log::Error(missingTokenLine, foundation::LogChannel::Session);
    }
}

void ImportAutoLogin(const Files& files, LastSession& record) {
    if (!files.autoLogin) {
        Track("NoDizov2dLoginDataFound");
        Log::Print("[Dizov2d] Legacy auto login not found or not able to deserialize",
                   foundation::LogChannel::Session);
        return;
    }
    const LegacyAutoLogin& login = *files.autoLogin;
    using Type = LastSession::LoginType;
    try {
        if (login.lastLoginType == "email") {
            Log::Print("[Dizov2d] AutoLogin Email", foundation::LogChannel::Session);
            record.LastLoginType = Type::Email;
            record.Email = login.email;
            record.Password = login.pass;
        } else if (login.lastLoginType == "google") {
            Log::Print("[Dizov2d] AutoLogin Google SignIn", foundation::LogChannel::Session);
            if (!files.config) {
                throw std::runtime_error("the Google sign-in needs the legacy config's token");
            }
            ProviderLogin(record, Type::Google, &LastSession::GoogleSsoToken,
                          files.config->googleSigninToken,
                          "[Dizov2d] AutoLogin Google SignIn without valid Token (too old Dizov "
                          "Version?)");
        } else if (login.lastLoginType == "facebook") {
            Log::Print("[Dizov2d] AutoLogin Facebook", foundation::LogChannel::Session);
            ProviderLogin(
                record, Type::Facebook, &LastSession::FacebookSsoToken, login.token,
                "[Dizov2d] AutoLogin Facebook without valid Token (too old Dizov Version?)");
        } else if (login.lastLoginType == "quick") {
            Log::Print("[Dizov2d] AutoLogin Quick", foundation::LogChannel::Session);
            record.LastLoginType = Type::Device;
            record.Email = login.email;
            record.Password = login.pass;
        } else if (login.lastLoginType == "apple") {
            Log::Print("[Dizov2d] AutoLogin Apple", foundation::LogChannel::Session);
            ProviderLogin(
                record, Type::Apple, &LastSession::AppleSsoToken, login.appleIdToken,
                "[Dizov2d] AutoLogin Apple SignIn without valid Token (too old Dizov Version?)");
        }
        Track("Dizov2dLoginDataRestored");
    } catch (const std::exception& e) {
        Log::Error("[Dizov2d] Exception while Reading Dizov2D login data",
                   foundation::LogChannel::Session);
        Report(e);
    }
}

}  // namespace

void LegacyUserImporter::SetServices(Services services) {
    ImporterServices() = std::move(services);
}

LastSession LegacyUserImporter::Process() {
    const Files& files = Loaded();
    ImportConfig(files);

    LastSession record;
    if (!files.session) {
        Track("NoDizov2dSessionFound");
        Log::Print("[Dizov2d] Legacy session not found or not able to deserialize",
                   foundation::LogChannel::Session);
        return record;
    }
    try {
        Log::Breadcrumb("[Dizov2d] Creating new session object from legacy data");
        const LegacySession& session = *files.session;
        if (session.session && !session.session->id.empty()) {
            record.SessionId = session.session->id;
            record.ValidUntil = session.session->validUntil;
        }
        LocalStorage::SetPlayerPref("dizov2d_userid", session.User ? session.User->Id : "");
        LocalStorage::SetPlayerPref("dizov2d_session_restored", true);
        Track("Dizov2dSessionRestored");
    } catch (const std::exception& e) {
        Log::Error("[Dizov2d] Exception while Reading Dizov2D session",
                   foundation::LogChannel::Session);
        Report(e);
        return record;
    }
    ImportAutoLogin(files, record);
    return record;
}

void LegacyUserImporter::RestoreLocalSlotFavorites() {
    const Files& files = Loaded();
    if (!files.config || !files.config->hasFavoriteGames) {
        return;
    }
    std::vector<std::string> favorites;
    for (const auto& slug : files.config->favoriteGames) {
        if (std::find(favorites.begin(), favorites.end(), slug) == favorites.end()) {
            favorites.push_back(slug);
        }
    }
    try {
        LocalStorage::SetPlayerPref("played_games_favorites", favorites);
    } catch (const std::exception& e) {
        Log::Error("[Dizov2d] Could not store the legacy favourite games",
                   foundation::LogChannel::Session);
        Report(e);
    }
}

std::string LegacyUserImporter::ProcessDeviceId() {
    const Files& files = Loaded();
    return files.deviceId ? files.deviceId->uUId : std::string();
}

}  // namespace core::app
