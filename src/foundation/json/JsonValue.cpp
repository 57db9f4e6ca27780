#include "foundation/json/JsonValue.h"

#include <nlohmann/json.hpp>

#include "foundation/json/internal/Document.h"
#include "foundation/json/internal/Parser.h"

namespace foundation::json {
namespace {

using Json = nlohmann::ordered_json;

const Json& NodeOf(const void* node) {
    return *static_cast<const Json*>(node);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<internal::Document> MakeDocument(Json json) {
    auto document = std::make_shared<internal::Document>();
    document->root = std::move(json);
    return document;
}

}  // namespace

Value::Value() : Value(MakeDocument(nullptr), nullptr) {
    _node = &_document->root;
}
Value::Value(bool value) : Value(MakeDocument(value), nullptr) {
    _node = &_document->root;
}
Value::Value(int value) : Value(MakeDocument(value), nullptr) {
    _node = &_document->root;
}
Value::Value(std::int64_t value) : Value(MakeDocument(value), nullptr) {
    _node = &_document->root;
}
Value::Value(double value) : Value(MakeDocument(value), nullptr) {
    _node = &_document->root;
}
Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(std::string value) : Value(MakeDocument(std::move(value)), nullptr) {
    _node = &_document->root;
}
Value::Value(std::string_view value) : Value(std::string(value)) {}

Value::Value(std::shared_ptr<internal::Document> document, const void* node)
    : _document(std::move(document)), _node(node) {}

Value internal::Document::Wrap(Json json) {
    auto document = MakeDocument(std::move(json));
    const void* node = &document->root;
    return Value(std::move(document), node);
}

const Json& internal::Document::Node(const Value& value) {
    return NodeOf(value._node);
}

Json internal::Document::Take(Value value) {
    // A value that alone holds its whole document gives its tree away instead of a copy.
    if (value._document.use_count() == 1 && value._node == &value._document->root) {
        return std::move(value._document->root);
    }
    return NodeOf(value._node);
}

Value Value::Parse(std::string_view text) {
    return internal::Document::Wrap(internal::ParseTree(text));
}

Value Value::Object() {
    return internal::Document::Wrap(Json::object());
}
Value Value::Array() {
    return internal::Document::Wrap(Json::array());
}

Value::Type Value::GetType() const {
    const Json& j = NodeOf(_node);
    switch (j.type()) {
        case Json::value_t::boolean:
            return Type::Bool;
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return Type::Integer;
        case Json::value_t::number_float:
            return Type::Float;
        case Json::value_t::string:
            return Type::String;
        case Json::value_t::array:
            return Type::Array;
        case Json::value_t::object:
            return Type::Object;
        default:
            return Type::Null;
    }
}

std::size_t Value::Size() const {
    const Json& j = NodeOf(_node);
    return j.is_array() || j.is_object() ? j.size() : 0;
}

Value Value::At(std::size_t index) const {
    const Json& j = NodeOf(_node);
    if (!j.is_array() || index >= j.size()) {
        throw TypeError("no array element " + std::to_string(index));
    }
    return Value(_document, &j[index]);
}

Value Value::operator[](std::string_view key) const {
    auto found = Find(key);
    return found ? *found : Value();
}

std::optional<Value> Value::Find(std::string_view key) const {
    const Json& j = NodeOf(_node);
    if (!j.is_object()) {
        return std::nullopt;
    }
    auto it = j.find(key);
    if (it == j.end()) {
        return std::nullopt;
    }
    return Value(_document, &*it);
}

std::optional<Value> Value::FindIgnoreCase(std::string_view key) const {
    if (auto exact = Find(key)) {
        return exact;
    }
    const Json& j = NodeOf(_node);
    if (!j.is_object()) {
        return std::nullopt;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), key)) {
            return Value(_document, &it.value());
        }
    }
    return std::nullopt;
}

std::vector<std::string> Value::Keys() const {
    std::vector<std::string> keys;
    const Json& j = NodeOf(_node);
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            keys.push_back(it.key());
        }
    }
    return keys;
}

void Value::ForEachMember(
    const std::function<void(const std::string& key, const Value& value)>& visit) const {
    const Json& j = NodeOf(_node);
    if (!j.is_object()) {
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        visit(it.key(), Value(_document, &it.value()));
    }
}

bool Value::AsBool() const {
    const Json& j = NodeOf(_node);
    if (!j.is_boolean()) {
        throw TypeError("expected a boolean, found " + std::string(j.type_name()));
    }
    return j.get<bool>();
}

std::int64_t Value::AsInt64() const {
    const Json& j = NodeOf(_node);
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) {
            throw TypeError("integer out of range");
        }
        return static_cast<std::int64_t>(u);
    }
    if (!j.is_number_integer()) {
        throw TypeError("expected an integer, found " + std::string(j.type_name()));
    }
    return j.get<std::int64_t>();
}

double Value::AsDouble() const {
    const Json& j = NodeOf(_node);
    if (!j.is_number()) {
        throw TypeError("expected a number, found " + std::string(j.type_name()));
    }
    return j.get<double>();
}

const std::string& Value::AsString() const {
    const Json& j = NodeOf(_node);
    if (!j.is_string()) {
        throw TypeError("expected a string, found " + std::string(j.type_name()));
    }
    return j.get_ref<const std::string&>();
}

std::string Value::ToText() const {
    const Json& j = NodeOf(_node);
    return j.is_string() ? j.get<std::string>() : j.dump();
}

std::string Value::Dump(int indent) const {
    return NodeOf(_node).dump(indent, ' ', false, Json::error_handler_t::replace);
}

void Value::Detach() {
    if (_document.use_count() == 1 && _node == &_document->root) {
        return;
    }
    Json copy = NodeOf(_node);
    _document = MakeDocument(std::move(copy));
    _node = &_document->root;
}

void Value::Set(std::string_view key, Value value) {
    Detach();
    Json& j = _document->root;
    if (j.is_null()) {
        j = Json::object();
    }
    if (!j.is_object()) {
        throw TypeError("Set on a non-object");
    }
    j[std::string(key)] = internal::Document::Take(std::move(value));
}

bool Value::Remove(std::string_view key) {
    Detach();
    Json& j = _document->root;
    return j.is_object() && j.erase(std::string(key)) > 0;
}

void Value::Push(Value value) {
    Detach();
    Json& j = _document->root;
    if (j.is_null()) {
        j = Json::array();
    }
    if (!j.is_array()) {
        throw TypeError("Push on a non-array");
    }
    j.push_back(internal::Document::Take(std::move(value)));
}

bool operator==(const Value& a, const Value& b) {
    return NodeOf(a._node) == NodeOf(b._node);
}

}  // namespace foundation::json
