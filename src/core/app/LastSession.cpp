/*
 * Keeps the record of the last login in two places: session fields, email and login type go to a
 * JSON document, credentials to the platform's credential store. The kCredentials table links each
 * credential's field to its key in either place, and clearing, reading and writing all loop over
 * it. FromFile joins both sources and reports whether the document itself still held credentials;
 * FileFields and WriteCredentials produce the two halves for saving.
 */
#include "core/app/LastSession.h"

#include <utility>

#include "foundation/json/JsonMapping.h"
#include "platform/storage/CredentialStore.h"

namespace core::app {
namespace {

namespace json = foundation::json;

using Field = std::optional<std::string> LastSession::*;

struct CredentialSlot {
    std::string_view fileKey;   // where an older version kept it in the file
    std::string_view storeKey;  // where it lives now
    Field field;
};

// A credential listed here is covered by every loop below; one left out would be neither cleared
// nor stored. The array size has to grow with the list.
constexpr std::array<CredentialSlot, 5> kCredentials{{
    {"Password", LastSession::kPasswordKey, &LastSession::Password},
    {"GoogleSsoToken", LastSession::kGoogleSsoTokenKey, &LastSession::GoogleSsoToken},
    {"KalvoSsoToken", LastSession::kKalvoSsoTokenKey, &LastSession::KalvoSsoToken},
    {"FacebookSsoToken", LastSession::kFacebookSsoTokenKey, &LastSession::FacebookSsoToken},
    {"AppleSsoToken", LastSession::kAppleSsoTokenKey, &LastSession::AppleSsoToken},
}};

// The record's file fields as the mapping reads them.
struct FileRecord {
    std::optional<std::string> SessionId;
    std::int64_t ValidUntil = 0;
    std::optional<std::string> Email;
    LastSession::LoginType LastLoginType = LastSession::LoginType::Device;

    // These names must match the ones FileFields writes, or a saved field is not found again.
    static void Map(json::Mapper<FileRecord>& m) {
        m.Field("SessionId", &FileRecord::SessionId);
        m.Field("ValidUntil", &FileRecord::ValidUntil);
        m.Field("Email", &FileRecord::Email);
        m.Field("LastLoginType", &FileRecord::LastLoginType);
    }
};

}  // namespace

// With onlySession set, the email, the credentials and the login type survive.
void LastSession::Clear(bool onlySession) {
    SessionId.reset();
    ValidUntil = 0;
    if (!onlySession) {
        ClearCredentials();
    }
}

// Changes this record only. The store keeps its entries until WriteCredentials runs, which deletes
// those whose field is empty.
void LastSession::ClearCredentials() {
    Email.reset();
    for (const auto& slot : kCredentials) {
        (this->*slot.field).reset();
    }
    LastLoginType = LoginType::Device;
}

std::string_view LastSession::LoginTypeName(LoginType type) {
    return platform::engine::EnumName(type).value_or("Unknown");
}

json::Value LastSession::FileFields() const {
    json::Value object = json::Value::Object();
    object.Set("SessionId", SessionId ? json::Value(*SessionId) : json::Value());
    object.Set("ValidUntil", json::Value(ValidUntil));
    object.Set("Email", Email ? json::Value(*Email) : json::Value());
    // Stored as a number, so renumbering LoginType would change the meaning of files already
    // written.
    object.Set("LastLoginType", json::Value(static_cast<std::int64_t>(LastLoginType)));
    return object;
}

LastSession LastSession::FromFile(const json::Value& document,
                                  const platform::storage::CredentialStore* store,
                                  bool& hadCredentials) {
    const auto file = json::Read<FileRecord>(document, "LastLogin");
    LastSession record;
    record.SessionId = file.SessionId;
    record.ValidUntil = file.ValidUntil;
    record.Email = file.Email;
    record.LastLoginType = file.LastLoginType;
    // The store is read first and the loop below writes over it: if both hold a password, the one
    // from the file is kept. Without a store the file is the only source.
    if (store) {
        record.ReadCredentials(*store);
    }
    hadCredentials = false;
    for (const auto& slot : kCredentials) {
        const auto value = document.FindIgnoreCase(slot.fileKey);
        // Other types, such as null, neither replace the store's value nor set hadCredentials; an
        // empty string does both.
        if (value && value->IsString()) {
            record.*slot.field = value->AsString();
            hadCredentials = true;
        }
    }
    return record;
}

void LastSession::ReadCredentials(const platform::storage::CredentialStore& store) {
    for (const auto& slot : kCredentials) {
        // A key the store has no value for leaves the field as it was.
        if (auto value = store.Read(slot.storeKey)) {
            this->*slot.field = std::move(*value);
        }
    }
}

bool LastSession::WriteCredentials(platform::storage::CredentialStore& store) const {
    bool saved = true;
    for (const auto& slot : kCredentials) {
        const auto& value = this->*slot.field;
        // The store call stands before "&& saved" so that it runs for each slot even after a
        // failure. If the second of the five fails, the other three are still written and the
        // result is false.
        saved = (value ? store.Put(slot.storeKey, *value) : store.Delete(slot.storeKey)) && saved;
    }
    return saved;
}

}  // namespace core::app
