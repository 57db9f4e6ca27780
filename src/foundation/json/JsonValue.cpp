/*
 * A Value is a shared pointer to a Document plus a pointer to one node inside it. Reading goes
 * straight to that node, and a child comes back as a new handle on the same document, so nothing
 * is copied. Set, Remove and Push first go through Document::MutableRoot, which leaves the value
 * as sole owner of a document whose root is its own node; only then may slots be moved or
 * overwritten. Set and Push bring the new child's tree into that document with Import before they
 * store it.
 */
#include "foundation/json/JsonValue.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/json/internal/Parser.h"
#include "foundation/json/internal/Tree.h"

namespace foundation::json {
namespace {

using internal::Arena;
using internal::Document;
using internal::Kind;
using internal::Member;
using internal::Node;

// Folds only A to Z ('A' is 65, 65 + 32 = 97 is 'a'); other bytes, those of multi-byte UTF-8
// characters included, must match exactly.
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

// The type names in error messages, as nlohmann names them.
std::string TypeName(Kind kind) {
    switch (kind) {
        case Kind::Null:
            return "null";
        case Kind::Bool:
            return "boolean";
        case Kind::Int:
        case Kind::Uint:
        case Kind::Float:
            return "number";
        case Kind::String:
            return "string";
        case Kind::Array:
            return "array";
        case Kind::Object:
            return "object";
    }
    return "null";
}

// Every default value shares one null document; changing one copies it first.
const std::shared_ptr<Document>& NullDocument() {
    // The static holds a reference of its own, so use_count() is at least 2 while a default Value
    // exists. That is what makes Detach copy this document instead of changing it for everyone.
    static const auto document = std::make_shared<Document>();
    return document;
}

// Sets the kind alone: scalar constructors must store the payload next, while Object and Array
// rely on a fresh node having no children.
std::shared_ptr<Document> ScalarDocument(Kind kind) {
    auto document = std::make_shared<Document>(0);
    document->root.kind = kind;
    return document;
}

// Zero in grown marks a run allocated at its exact size, as the parser does, so it is full at
// count. Otherwise grown is the power of two plus one: 3 means 1 << 2 = 4 slots.
std::uint32_t Capacity(const Node& node) {
    return node.grown > 0 ? std::uint32_t{1} << (node.grown - 1) : node.count;
}

// The next free slot of a container that grows in place, moved to a larger run of slots (in
// the same arena) when full.
template <class T>
T& Append(Node& node, T*& slots, Arena& arena) {
    // An exact run of 5 is full, so bit_ceil(6) gives 8 slots and grown becomes 3 + 1 = 4. The + 1
    // matters at powers of two: bit_ceil(4) would stay at 4 and never grow. The returned slot is
    // already counted, so the caller must fill it before the node is read.
    if (node.count == Capacity(node)) {
        const std::uint32_t capacity = std::max<std::uint32_t>(4, std::bit_ceil(node.count + 1));
        T* larger = arena.AllocateArray<T>(capacity);
        if (node.count > 0) {
            // Slots move as raw bytes, so Node and Member must stay trivially copyable.
            std::memcpy(static_cast<void*>(larger), slots, node.count * sizeof(T));
        }
        slots = larger;
        node.grown = static_cast<std::uint8_t>(std::countr_zero(capacity) + 1);
    }
    return slots[node.count++];
}

const Node& NodeOf(const Value& value) {
    return Document::NodeOf(value);
}

// A linear search, giving a pointer into the document. Null for a non-object is what lets
// v["a"]["b"] run through a missing "a" and end as a null value.
const Member* FindMember(const Node& node, std::string_view key) {
    if (node.kind != Kind::Object) {
        return nullptr;
    }
    for (std::uint32_t i = 0; i < node.count; ++i) {
        if (node.members[i].Key() == key) {
            return &node.members[i];
        }
    }
    return nullptr;
}

}  // namespace

Value::Value() : Value(NullDocument(), &NullDocument()->root) {}

// The node pointer is set in the body, because the root's address is known only once the delegated
// constructor has stored the document.
Value::Value(bool value) : Value(ScalarDocument(Kind::Bool), nullptr) {
    _document->root.boolean = value;
    _node = &_document->root;
}
Value::Value(int value) : Value(static_cast<std::int64_t>(value)) {}
// Stays Kind::Int even when not negative, while the parser stores 7 as Kind::Uint. GetType and
// AsInt64 accept both.
Value::Value(std::int64_t value) : Value(ScalarDocument(Kind::Int), nullptr) {
    _document->root.integer = value;
    _node = &_document->root;
}
Value::Value(double value) : Value(ScalarDocument(Kind::Float), nullptr) {
    _document->root.number = value;
    _node = &_document->root;
}
// The pointer must not be null. Without this overload Value("abc") would pick the bool
// constructor, since pointer to bool is a standard conversion and beats the string classes.
Value::Value(const char* value) : Value(std::string_view(value)) {}
Value::Value(std::string value) : Value(std::string_view(value)) {}
Value::Value(std::string_view value) : Value(ScalarDocument(Kind::String), nullptr) {
    // The text must be copied, as the std::string constructor passes a view of a parameter that is
    // gone after the call.
    _document->root.string = _document->arena.CopyString(value, false);
    _node = &_document->root;
}

// The node must lie inside the document. Even a handle on one small member keeps the whole
// document alive.
Value::Value(std::shared_ptr<internal::Document> document, const void* node)
    : _document(std::move(document)), _node(node) {}

Value Value::Parse(std::string_view text) {
    return internal::ParseValue(text);
}

Value Value::Object() {
    auto document = ScalarDocument(Kind::Object);
    // Taken before the move: in one call, the order of the arguments is unspecified and document
    // could already be empty.
    const Node* root = &document->root;
    return Value(std::move(document), root);
}
Value Value::Array() {
    auto document = ScalarDocument(Kind::Array);
    const Node* root = &document->root;
    return Value(std::move(document), root);
}

Value::Type Value::GetType() const {
    switch (NodeOf(*this).kind) {
        case Kind::Bool:
            return Type::Bool;
        case Kind::Int:
        case Kind::Uint:
            return Type::Integer;
        case Kind::Float:
            return Type::Float;
        case Kind::String:
            return Type::String;
        case Kind::Array:
            return Type::Array;
        case Kind::Object:
            return Type::Object;
        case Kind::Null:
            break;
    }
    return Type::Null;
}

std::size_t Value::Size() const {
    return NodeOf(*this).kind == Kind::Array || NodeOf(*this).kind == Kind::Object
               ? NodeOf(*this).count
               : 0;
}

Value Value::At(std::size_t index) const {
    if (NodeOf(*this).kind != Kind::Array || index >= NodeOf(*this).count) {
        throw TypeError("no array element " + std::to_string(index));
    }
    return Value(_document, &NodeOf(*this).items[index]);
}

// A missing member and a member that holds null look the same here; Find tells them apart.
Value Value::operator[](std::string_view key) const {
    const Member* member = FindMember(NodeOf(*this), key);
    return member ? Value(_document, &member->value) : Value();
}

std::optional<Value> Value::Find(std::string_view key) const {
    const Member* member = FindMember(NodeOf(*this), key);
    if (!member) {
        return std::nullopt;
    }
    return Value(_document, &member->value);
}

// An exact match wins over an earlier inexact one: in {"ID":1,"id":2}, "id" finds 2, while "Id"
// finds 1, the first in document order.
std::optional<Value> Value::FindIgnoreCase(std::string_view key) const {
    if (auto exact = Find(key)) {
        return exact;
    }
    if (NodeOf(*this).kind != Kind::Object) {
        return std::nullopt;
    }
    for (std::uint32_t i = 0; i < NodeOf(*this).count; ++i) {
        if (EqualsIgnoreCase(NodeOf(*this).members[i].Key(), key)) {
            return Value(_document, &NodeOf(*this).members[i].value);
        }
    }
    return std::nullopt;
}

std::vector<std::string> Value::Keys() const {
    std::vector<std::string> keys;
    if (NodeOf(*this).kind == Kind::Object) {
        keys.reserve(NodeOf(*this).count);
        for (std::uint32_t i = 0; i < NodeOf(*this).count; ++i) {
            keys.emplace_back(NodeOf(*this).members[i].Key());
        }
    }
    return keys;
}

void Value::ForEachMember(
    const std::function<void(const std::string& key, const Value& value)>& visit) const {
    if (NodeOf(*this).kind != Kind::Object) {
        return;
    }
    // One buffer serves all the calls, so a visitor that keeps the key must copy it. A kept Value
    // stays valid, since it shares the document.
    std::string key;
    for (std::uint32_t i = 0; i < NodeOf(*this).count; ++i) {
        key.assign(NodeOf(*this).members[i].Key());
        visit(key, Value(_document, &NodeOf(*this).members[i].value));
    }
}

bool Value::AsBool() const {
    if (NodeOf(*this).kind != Kind::Bool) {
        throw TypeError("expected a boolean, found " + TypeName(NodeOf(*this).kind));
    }
    return NodeOf(*this).boolean;
}

// Floats are refused even when whole: 1.0 throws "expected an integer, found number". An unsigned
// 9223372036854775808, one above INT64_MAX, throws instead of wrapping to a negative.
std::int64_t Value::AsInt64() const {
    if (NodeOf(*this).kind == Kind::Uint) {
        if (NodeOf(*this).unsignedInteger > static_cast<std::uint64_t>(INT64_MAX)) {
            throw TypeError("integer out of range");
        }
        return static_cast<std::int64_t>(NodeOf(*this).unsignedInteger);
    }
    if (NodeOf(*this).kind != Kind::Int) {
        throw TypeError("expected an integer, found " + TypeName(NodeOf(*this).kind));
    }
    return NodeOf(*this).integer;
}

// Integers beyond 2^53 can lose their last digits: 9007199254740993 becomes 9007199254740992.
double Value::AsDouble() const {
    switch (NodeOf(*this).kind) {
        case Kind::Int:
            return static_cast<double>(NodeOf(*this).integer);
        case Kind::Uint:
            return static_cast<double>(NodeOf(*this).unsignedInteger);
        case Kind::Float:
            return NodeOf(*this).number;
        default:
            throw TypeError("expected a number, found " + TypeName(NodeOf(*this).kind));
    }
}

const std::string& Value::AsString() const {
    if (NodeOf(*this).kind != Kind::String) {
        throw TypeError("expected a string, found " + TypeName(NodeOf(*this).kind));
    }
    // The arena holds the characters; the std::string is made once, on first use.
    const internal::StringRep* text = NodeOf(*this).string;
    // The strings sit in a linked list, so adding one never moves the others, and returned
    // references last as long as the document. This const method writes to the shared document,
    // which is why handles that share one belong on one thread.
    if (!text->cached) {
        _document->strings.emplace_front(text->View());
        text->cached = &_document->strings.front();
    }
    return *text->cached;
}

// Strings come without quotes or escapes, so "200" and 200 give the same text. Arrays and objects
// come out as compact JSON.
std::string Value::ToText() const {
    return NodeOf(*this).kind == Kind::String ? std::string(NodeOf(*this).string->View()) : Dump();
}

std::string Value::Dump(int indent) const {
    std::string text;
    if (indent < 0) {
        internal::WriteCompact(NodeOf(*this), false, text);
    } else {
        internal::WritePretty(NodeOf(*this), indent, 0, text);
    }
    return text;
}

// Being the sole owner is not enough: a handle on a member may outlive the others, yet the
// mutators work on the document's root. Its subtree then becomes the root of a new document. The
// copy is finished before _document is replaced, as that may free the source node.
void Value::Detach() {
    if (_document.use_count() == 1 && _node == &_document->root) {
        return;
    }
    auto copy = std::make_shared<Document>();
    internal::DeepCopy(NodeOf(*this), copy->arena, copy->root);
    _document = std::move(copy);
    _node = &_document->root;
}

// Afterwards no other Value points into this document, so the mutators may move its slots.
Node& Document::MutableRoot(Value& value) {
    value.Detach();
    return value._document->root;
}

namespace {

// The value's tree as a node of `into`: its arena taken over when the value alone holds its
// whole document, else copied.
Node Import(const Value& value, Document& into) {
    // Bound by reference, since a copied shared_ptr would itself raise use_count(). A temporary or
    // moved argument counts 1 and is taken over; a copy of a value still held elsewhere counts 2
    // and is deep-copied.
    const auto& document = Document::DocumentOf(value);
    const Node& node = Document::NodeOf(value);
    if (document.use_count() == 1 && &node == &document->root) {
        into.arena.Adopt(document->arena);
        // Cached pointers in the adopted nodes lead to these strings. Splicing relinks them
        // without moving them, so the pointers stay good after the old document is gone.
        into.strings.splice_after(into.strings.before_begin(), document->strings);
        return node;
    }
    Node copy;
    internal::DeepCopy(node, into.arena, copy);
    return copy;
}

}  // namespace

// A null turns into an object on its first Set. An existing key keeps its place and gets the new
// value, which keeps keys unique. In a.Set("x", a) the argument still holds the old document when
// a detaches, so a gets a snapshot of itself and no cycle.
void Value::Set(std::string_view key, Value value) {
    Node& root = Document::MutableRoot(*this);
    if (root.kind == Kind::Null) {
        root.kind = Kind::Object;
        root.count = 0;
        root.grown = 0;
        root.members = nullptr;
    }
    if (root.kind != Kind::Object) {
        throw TypeError("Set on a non-object");
    }
    const Node imported = Import(value, *_document);
    for (std::uint32_t i = 0; i < root.count; ++i) {
        if (root.members[i].Key() == key) {
            root.members[i].value = imported;
            return;
        }
    }
    Member& member = Append(root, root.members, _document->arena);
    member.key = _document->arena.CopyChars(key);
    member.keySize = static_cast<std::uint32_t>(key.size());
    member.value = imported;
}

bool Value::Remove(std::string_view key) {
    // Runs before the search, so a shared value is copied even when the key turns out to be
    // absent.
    Node& root = Document::MutableRoot(*this);
    if (root.kind != Kind::Object) {
        return false;
    }
    for (std::uint32_t i = 0; i < root.count; ++i) {
        if (root.members[i].Key() == key) {
            // The ranges overlap, hence memmove. Removing index 1 of 4 shifts 4 - 1 - 1 = 2
            // members down and keeps their order.
            std::memmove(static_cast<void*>(&root.members[i]), &root.members[i + 1],
                         (root.count - i - 1) * sizeof(Member));
            --root.count;
            return true;
        }
    }
    return false;
}

// A null turns into an array on its first Push; other non-arrays throw.
void Value::Push(Value value) {
    Node& root = Document::MutableRoot(*this);
    if (root.kind == Kind::Null) {
        root.kind = Kind::Array;
        root.count = 0;
        root.grown = 0;
        root.items = nullptr;
    }
    if (root.kind != Kind::Array) {
        throw TypeError("Push on a non-array");
    }
    const Node imported = Import(value, *_document);
    Append(root, root.items, _document->arena) = imported;
}

bool operator==(const Value& a, const Value& b) {
    return internal::Equal(NodeOf(a), NodeOf(b));
}

}  // namespace foundation::json
