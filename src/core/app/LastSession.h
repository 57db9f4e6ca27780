#pragma once
// LastSession: how the player last logged in: the backend session, the login type and the
// credential with which the app logs in again without the player (e-mail and password, or one
// sign-in provider's token).
//
//   bool oldFile = false;
//   LastSession record = LastSession::FromFile(document, &credentials, oldFile);
//   record.Clear(true);                      // session gone; login type and credential stay
//   record.WriteCredentials(credentials);    // each credential field under its own key
//   json::Value file = record.FileFields();  // what goes into "LastLogin"
//
// Where it lives. The file "LastLogin" in the saves folder holds only SessionId, ValidUntil,
// Email and LastLoginType (as its number). The password and the four tokens live only in the
// credential store, under the keys below; they never reach the file or a log line. Session
// owns the one record of a run and writes it after every change (Session::PersistSession).
//
// Rules: a plain value; main thread only for the store operations.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"
#include "platform/engine/EnumTraits.h"

namespace platform::storage {
class CredentialStore;
}

namespace core::app {

class LastSession {
public:
    enum class LoginType {
        Device = 0,
        Email = 1,
        Facebook = 2,
        Google = 3,
        Apple = 4,
        MigrationToken = 5,
        Kalvo = 6
    };

    // Credential-store keys of the five credential fields.
    static constexpr std::string_view kPasswordKey = "lastLogin.password";
    static constexpr std::string_view kGoogleSsoTokenKey = "lastLogin.googleSsoToken";
    static constexpr std::string_view kKalvoSsoTokenKey = "lastLogin.kalvoSsoToken";
    static constexpr std::string_view kFacebookSsoTokenKey = "lastLogin.facebookSsoToken";
    static constexpr std::string_view kAppleSsoTokenKey = "lastLogin.appleSsoToken";
    // The previous app generation's one-time login token.
    static constexpr std::string_view kMigrationTokenKey = "unityMigrationToken";

    // --- File fields
    std::optional<std::string> SessionId;
    std::int64_t ValidUntil = 0;  // as the login answer gave it; kept, never evaluated
    std::optional<std::string> Email;
    LoginType LastLoginType = LoginType::Device;

    // --- Credential fields (credential store only)
    std::optional<std::string> Password;
    std::optional<std::string> GoogleSsoToken;
    std::optional<std::string> KalvoSsoToken;
    std::optional<std::string> FacebookSsoToken;
    std::optional<std::string> AppleSsoToken;

    // Forgets the session; unless onlySession, also the e-mail, the credentials and the type.
    void Clear(bool onlySession);
    // Forgets the e-mail, the credentials and the type; keeps the session.
    void ClearCredentials();

    // The type's name ("Device", "Kalvo"); "Unknown" for a number outside the list.
    static std::string_view LoginTypeName(LoginType type);

    // --- The file: keys "SessionId", "ValidUntil", "Email", "LastLoginType"; absent texts null.
    foundation::json::Value FileFields() const;
    // Maps a "LastLogin" document (keys without regard to case; missing keys keep their
    // defaults, unknown keys are ignored) and reads the credentials from the store (when
    // given). A credential that an older version wrote into the file wins over the store's;
    // `hadCredentials` tells whether the file held any.
    static LastSession FromFile(const foundation::json::Value& document,
                                const platform::storage::CredentialStore* store,
                                bool& hadCredentials);

    // --- The credential store
    // Each credential field that the store holds; the others stay as they are.
    void ReadCredentials(const platform::storage::CredentialStore& store);
    // Puts each credential field that has a value and deletes the key of each that has none.
    // False when the store could not save a change.
    bool WriteCredentials(platform::storage::CredentialStore& store) const;

    friend bool operator==(const LastSession&, const LastSession&) = default;
};

}  // namespace core::app

template <>
struct platform::engine::EnumTraits<core::app::LastSession::LoginType> {
    using enum core::app::LastSession::LoginType;
    static constexpr std::array<EnumEntry<core::app::LastSession::LoginType>, 7> entries{{
        {Device, "Device"},
        {Email, "Email"},
        {Facebook, "Facebook"},
        {Google, "Google"},
        {Apple, "Apple"},
        {MigrationToken, "MigrationToken"},
        {Kalvo, "Kalvo"},
    }};
};
