#include "foundation/json/internal/Parser.h"

#include <simdjson.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>

#include "foundation/json/internal/Document.h"
#include "foundation/json/internal/Tree.h"

namespace foundation::json::internal {
namespace {

using Json = nlohmann::ordered_json;

// The parser keeps its buffers (about 14 bytes of address space for each byte of text, the
// touched part resident) for texts up to this size, so every minute's large answer does not
// allocate and fault them in again; past it they are given back after the parse, so one huge
// file does not hold its memory for the run.
constexpr std::size_t kRetainedCapacity = 8 * 1024 * 1024;

[[noreturn]] void ThrowTooDeep() {
    throw ParseError("JSON nesting exceeds " + std::to_string(kMaxDepth) + " levels");
}

// nlohmann's grammar with the depth count and nothing built: most text that reaches the
// fallback is no JSON (a cut or garbled answer), and building its tree up to the error cost
// more than reading it. The error is nlohmann's own, as the builder's would be.
class DepthLimitedValidator {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool key(Json::string_t&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    [[noreturn]] bool parse_error(std::size_t, const std::string&,
                                  const nlohmann::detail::exception& error) {
        throw ParseError(error.what());
    }

private:
    bool Enter() {
        if (++_depth > kMaxDepth) {
            ThrowTooDeep();
        }
        return true;
    }
    bool Leave() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

// nlohmann's tree builder with a depth count: no callback parser.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    using Base::Base;

    bool start_object(std::size_t elements) {
        Enter();
        return Base::start_object(elements);
    }
    bool end_object() {
        --_depth;
        return Base::end_object();
    }
    bool start_array(std::size_t elements) {
        Enter();
        return Base::start_array(elements);
    }
    bool end_array() {
        --_depth;
        return Base::end_array();
    }

private:
    void Enter() {
        if (++_depth > kMaxDepth) {
            ThrowTooDeep();
        }
    }

    int _depth = 0;
};

// Size and last character first: most keys of one object differ there, without a memcmp.
bool SameKey(const Member& a, const Member& b) {
    return a.keySize == b.keySize &&
           (a.keySize == 0 || (a.key[a.keySize - 1] == b.key[b.keySize - 1] &&
                               std::memcmp(a.key, b.key, a.keySize) == 0));
}

bool HasDuplicateKeys(const Member* members, std::uint32_t n) {
    if (n < 2) {
        return false;
    }
    if (n <= 16) {
        for (std::uint32_t i = 1; i < n; ++i) {
            for (std::uint32_t j = 0; j < i; ++j) {
                if (SameKey(members[i], members[j])) {
                    return true;
                }
            }
        }
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (!seen.insert(members[i].Key()).second) {
            return true;
        }
    }
    return false;
}

// A repeated key keeps the first one's place and takes the last one's value, as nlohmann's
// parser does.
std::uint32_t MergeDuplicateKeys(Member* members, std::uint32_t n) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t same = 0;
        while (same < kept && members[same].Key() != members[i].Key()) {
            ++same;
        }
        if (same < kept) {
            members[same].value = members[i].value;
        } else {
            members[kept++] = members[i];
        }
    }
    return kept;
}

// One walk of simdjson's tree into the arena.
class Builder {
public:
    explicit Builder(Arena& arena) : _arena(arena) {}

    void Build(simdjson::dom::element element, int depth, Node& out) {
        using Type = simdjson::dom::element_type;
        switch (element.type()) {
            case Type::OBJECT:
                if (depth + 1 > kMaxDepth) {
                    ThrowTooDeep();
                }
                BuildObject(element.get_object().value_unsafe(), depth + 1, out);
                return;
            case Type::ARRAY: {
                if (depth + 1 > kMaxDepth) {
                    ThrowTooDeep();
                }
                const auto array = element.get_array().value_unsafe();
                const std::size_t n = array.size();
                out.kind = Kind::Array;
                out.count = static_cast<std::uint32_t>(n);
                out.items = _arena.AllocateArray<Node>(n);
                Node* item = out.items;
                for (auto child : array) {
                    new (item) Node();
                    Build(child, depth + 1, *item++);
                }
                return;
            }
            case Type::STRING:
                out.kind = Kind::String;
                out.string = _arena.CopyString(element.get_string().value_unsafe(), true);
                return;
            case Type::INT64: {
                // nlohmann keeps a non-negative integer as unsigned.
                const std::int64_t value = element.get_int64().value_unsafe();
                if (value >= 0) {
                    out.kind = Kind::Uint;
                    out.unsignedInteger = static_cast<std::uint64_t>(value);
                } else {
                    out.kind = Kind::Int;
                    out.integer = value;
                }
                return;
            }
            case Type::UINT64:
                out.kind = Kind::Uint;
                out.unsignedInteger = element.get_uint64().value_unsafe();
                return;
            case Type::DOUBLE:
                out.kind = Kind::Float;
                out.number = element.get_double().value_unsafe();
                return;
            case Type::BOOL:
                out.kind = Kind::Bool;
                out.boolean = element.get_bool().value_unsafe();
                return;
            case Type::NULL_VALUE:
                out.kind = Kind::Null;
                return;
        }
    }

private:
    void BuildObject(simdjson::dom::object object, int depth, Node& out) {
        const std::size_t n = object.size();
        auto* members = _arena.AllocateArray<Member>(n);
        Member* member = members;
        for (auto [key, value] : object) {
            member->key = _arena.CopyChars(key);
            member->keySize = static_cast<std::uint32_t>(key.size());
            new (&member->value) Node();
            Build(value, depth, member->value);
            ++member;
        }
        auto count = static_cast<std::uint32_t>(n);
        if (HasDuplicateKeys(members, count)) {
            count = MergeDuplicateKeys(members, count);
        }
        out.kind = Kind::Object;
        out.count = count;
        out.members = members;
    }

    Arena& _arena;
};

simdjson::dom::parser& Parser() {
    // Its depth bound only keeps the walk's recursion short; Builder counts the exact depth.
    thread_local simdjson::dom::parser parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
    return parser;
}

// Nodes, members and texts of a document take about four times its text.
std::size_t FirstBlockFor(std::size_t textSize) {
    return std::clamp<std::size_t>(textSize * 4, 512, std::size_t{64} * 1024 * 1024);
}

}  // namespace

Value ParseValue(std::string_view text) {
    auto& parser = Parser();
    if (parser.max_depth() != static_cast<std::size_t>(kMaxDepth) + 2) {
        if (parser.allocate(std::max<std::size_t>(text.size(), 1024), kMaxDepth + 2) !=
            simdjson::SUCCESS) {
            return FromJson(ParseTreeSlow(text));
        }
    }
    auto parsed = parser.parse(text.data(), text.size());
    if (parsed.error() != simdjson::SUCCESS) {
        return FromJson(ParseTreeSlow(text));
    }
    auto document = std::make_shared<Document>(FirstBlockFor(text.size()));
    Builder(document->arena).Build(parsed.value_unsafe(), 0, document->root);
    if (parser.capacity() > kRetainedCapacity) {
        parser = simdjson::dom::parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
    }
    const Node* root = &document->root;
    return Document::Make(std::move(document), root);
}

Json ParseTreeSlow(std::string_view text) {
    // Refused text ends here; the tree is built only for text the grammar accepts.
    DepthLimitedValidator validator;
    Json::sax_parse(text.begin(), text.end(), &validator);
    Json tree;
    DepthLimitedBuilder builder(tree, true);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        throw ParseError(e.what());
    }
    return tree;
}

std::size_t RetainedParserCapacity() {
    return kRetainedCapacity;
}

}  // namespace foundation::json::internal
