#pragma once
// RequestPostData: the body of one backend call, its fields in the order first added.
//
//   RequestPostData body;
//   body.Set("deviceId", json::Value("d-1"));
//   body.Set("level", json::Value(5));
//   body.ToJson();          // {"deviceId":"d-1","level":5}
//   body.ToJsonDataSave();  // the masked copy, the only form that goes into logs
//
// Rules: a new key with a null value is not added; an existing key takes the new value,
// null included. Typed records are added through json::Write and written by their members.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/json/JsonMapping.h"

namespace core::network {

namespace json = foundation::json;

class RequestPostData {
public:
    void Set(std::string_view key, json::Value value);
    bool Has(std::string_view key) const;
    // The field read as T (null reads as T's empty value); std::out_of_range for a missing key,
    // json::TypeError for a value of another type.
    template <class T>
    T Value(std::string_view key) const {
        return json::Read<T>(Get(key));
    }
    const json::Value& Get(std::string_view key) const;
    std::size_t Size() const { return _fields.size(); }

    std::string ToJson() const;
    std::string GetBytes() const { return ToJson(); }
    // Passwords, tokens and credentials masked; the e-mail's local part shortened; the fields
    // kept out of the log left out.
    std::string ToJsonDataSave() const;
    // Keeps the field (present or added later) out of ToJsonDataSave: personal entries that
    // no log line or breadcrumb may carry.
    void LeaveOutOfLog(std::string_view key);

private:
    std::vector<std::pair<std::string, json::Value>> _fields;
    std::vector<std::string> _unlogged;
};

}  // namespace core::network
