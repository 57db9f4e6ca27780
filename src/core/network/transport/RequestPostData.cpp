/*
 * Keeps the body as an ordered list searched linearly by name, and writes it in two forms: the
 * full text for sending and a masked copy for logs. Masking happens while the copy is written, so
 * the stored fields keep their real values.
 */
#include "core/network/transport/RequestPostData.h"

#include <algorithm>
#include <stdexcept>

#include "core/network/transport/SecretMask.h"

namespace core::network {

void RequestPostData::Set(std::string_view key, json::Value value) {
    for (auto& [name, field] : _fields) {
        if (name == key) {
            // Replacing in place keeps the field's position. A null stored here stays a present
            // field: Has still returns true.
            field = std::move(value);
            return;
        }
    }
    if (value.IsNull()) {
        return;
    }
    _fields.emplace_back(std::string(key), std::move(value));
}

bool RequestPostData::Has(std::string_view key) const {
    for (auto& [name, field] : _fields) {
        if (name == key) {
            return true;
        }
    }
    return false;
}

// The reference points into the field list, so a later Set may invalidate or change it.
const json::Value& RequestPostData::Get(std::string_view key) const {
    for (auto& [name, field] : _fields) {
        if (name == key) {
            return field;
        }
    }
    throw std::out_of_range("no field '" + std::string(key) + "' in the request body");
}

std::string RequestPostData::ToJson() const {
    json::Value object = json::Value::Object();
    for (auto& [name, field] : _fields) {
        object.Set(name, field);
    }
    return object.Dump();
}

std::string RequestPostData::ToJsonDataSave() const {
    json::Value object = json::Value::Object();
    for (auto& [name, field] : _fields) {
        // Exclusion is tested first, so an excluded field leaves not even its key in the log.
        if (std::find(_unlogged.begin(), _unlogged.end(), name) != _unlogged.end()) {
            continue;
        }
        // The order decides which mask applies: a session text gets the session form even if its
        // key also counts as secret.
        if (SecretMask::IsSessionKey(name) && field.IsString()) {
            object.Set(name, json::Value(SecretMask::MaskSession(field.AsString())));
        } else if (SecretMask::IsSecretKey(name)) {
            object.Set(name, json::Value(SecretMask::kMasked));
        } else if (name == "email" && field.IsString()) {
            object.Set(name, json::Value(SecretMask::MaskEmail(field.AsString())));
        } else {
            object.Set(name, field);
        }
    }
    return object.Dump();
}

// Only the name is kept, and ToJson ignores it, so the field is still sent.
void RequestPostData::LeaveOutOfLog(std::string_view key) {
    _unlogged.emplace_back(key);
}

}  // namespace core::network
