#pragma once
// json::Value: a JSON value with its document order kept, behind a light header.
//
// The program reads backend answers, socket messages and files as JSON. Value keeps the JSON
// library out of the headers that everyone includes; the mapping of records
// (JsonMapping.h) and the settings tree read through it.
//
//   json::Value v = json::Value::Parse(R"({"status": 200, "r": true})");
//   int status = static_cast<int>(v["status"].AsInt64());
//   json::Value body = json::Value::Object();
//   body.Set("deviceId", json::Value("abc"));
//   std::string text = body.Dump();              // {"deviceId":"abc"}
//
// Rules: a Value is a cheap handle; copies share the document until one is changed (copy on
// write). Parsing refuses nesting deeper than 200 levels. Accessors of the wrong type throw
// json::TypeError; Parse throws json::ParseError. Main thread or any single thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace foundation::json {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr int kMaxDepth = 200;

namespace internal {
struct Document;
}

class Value {
public:
    enum class Type { Null, Bool, Integer, Float, String, Array, Object };

    Value();  // null
    Value(std::nullptr_t) : Value() {}
    explicit Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(double value);
    Value(const char* value);
    Value(std::string value);
    Value(std::string_view value);

    static Value Parse(std::string_view text);
    static Value Object();
    static Value Array();

    // --- Reading
    Type GetType() const;
    bool IsNull() const { return GetType() == Type::Null; }
    bool IsBool() const { return GetType() == Type::Bool; }
    bool IsNumber() const { return GetType() == Type::Integer || GetType() == Type::Float; }
    bool IsString() const { return GetType() == Type::String; }
    bool IsArray() const { return GetType() == Type::Array; }
    bool IsObject() const { return GetType() == Type::Object; }

    // Elements of an array or members of an object; 0 for everything else.
    std::size_t Size() const;
    Value At(std::size_t index) const;
    // Member by exact key; null when absent (also for non-objects).
    Value operator[](std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    std::optional<Value> FindIgnoreCase(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    // Members in document order.
    std::vector<std::string> Keys() const;
    void ForEachMember(
        const std::function<void(const std::string& key, const Value& value)>& visit) const;

    bool AsBool() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    const std::string& AsString() const;
    // A string as is, any other scalar in its JSON text form.
    std::string ToText() const;

    std::string Dump(int indent = -1) const;

    // --- Changing (detaches from shared copies first)
    void Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    void Push(Value value);

    friend bool operator==(const Value& a, const Value& b);

private:
    friend struct internal::Document;
    Value(std::shared_ptr<internal::Document> document, const void* node);
    void Detach();

    std::shared_ptr<internal::Document> _document;
    const void* _node;
};

}  // namespace foundation::json
