#pragma once
// The compact tree behind json::Value. For the json sources only.
//
// A document owns an arena: its nodes, member arrays and texts live in a few large blocks that
// go away together, so building a tree costs a bump per node and destroying it a free per
// block. Nodes are plain data, and every node reachable from a document's root lives in its
// own arena (a value set into another is copied, or its arena taken over when nothing else
// holds it), so the texts AsString hands out can belong to the document.

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/JsonValue.h"

namespace foundation::json::internal {

enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };

// A text in the arena; its characters follow the header. `cached` is the std::string that
// AsString hands out, made on first use and owned by the document.
struct StringRep {
    mutable const std::string* cached;
    std::uint32_t size;
    bool validUtf8;  // known to be valid UTF-8 (the parser checked it)

    const char* Data() const { return reinterpret_cast<const char*>(this + 1); }
    std::string_view View() const { return {Data(), size}; }
};

struct Member;

struct Node {
    Kind kind = Kind::Null;
    // For a container grown in place: log2 of its capacity plus one; 0 when it holds exactly
    // `count` slots.
    std::uint8_t grown = 0;
    std::uint32_t count = 0;  // elements or members
    union {
        bool boolean;
        std::int64_t integer;
        std::uint64_t unsignedInteger;
        double number;
        const StringRep* string;
        Node* items;
        Member* members;
    };

    Node() : integer(0) {}
};

struct Member {
    const char* key;
    std::uint32_t keySize;
    Node value;

    std::string_view Key() const { return {key, keySize}; }
};

static_assert(sizeof(Node) == 16);
static_assert(sizeof(Member) == 32);

class Arena {
public:
    Arena() = default;
    explicit Arena(std::size_t firstBlock) : _nextBlock(firstBlock) {}
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void* Allocate(std::size_t bytes) {
        bytes = (bytes + 7) & ~std::size_t{7};
        if (static_cast<std::size_t>(_end - _next) < bytes) {
            Grow(bytes);
        }
        void* at = _next;
        _next += bytes;
        return at;
    }
    template <class T>
    T* AllocateArray(std::size_t n) {
        return static_cast<T*>(Allocate(n * sizeof(T)));
    }
    const StringRep* CopyString(std::string_view text, bool validUtf8);
    const char* CopyChars(std::string_view text);
    // Takes the other arena's blocks; they live as long as this one.
    void Adopt(Arena& other);

private:
    struct Block {
        Block* next;
        std::size_t size;
    };
    void Grow(std::size_t bytes);

    Block* _blocks = nullptr;
    char* _next = nullptr;
    char* _end = nullptr;
    std::size_t _nextBlock = 512;
};

struct Document {
    Node root;
    Arena arena;
    std::forward_list<std::string> strings;  // what AsString handed out

    Document() = default;
    explicit Document(std::size_t firstBlock) : arena(firstBlock) {}

    // What the json sources need of Value's inside.
    static Value Make(std::shared_ptr<Document> document, const Node* node) {
        return Value(std::move(document), node);
    }
    static const Node& NodeOf(const Value& value) { return *static_cast<const Node*>(value._node); }
    static const std::shared_ptr<Document>& DocumentOf(const Value& value) {
        return value._document;
    }
    // The root of the document that the value alone holds (after Value::Detach).
    static Node& MutableRoot(Value& value);
};

// The compact text; with emptyArraysAsObjects every "[]" is written as "{}".
void WriteCompact(const Node& node, bool emptyArraysAsObjects, std::string& out);
void WritePretty(const Node& node, int indent, int depth, std::string& out);
bool Equal(const Node& a, const Node& b);
// A copy of the subtree in the arena.
void DeepCopy(const Node& source, Arena& arena, Node& out);

}  // namespace foundation::json::internal
