#include "foundation/json/internal/Parser.h"

#include <simdjson.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/json/JsonValue.h"

namespace foundation::json::internal {
namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<const std::string, Json>>;

// Past this the parser's buffers are given back after a parse, so one large file does not
// keep its memory for the rest of the run.
constexpr std::size_t kRetainedCapacity = 4 * 1024 * 1024;

[[noreturn]] void ThrowTooDeep() {
    throw ParseError("JSON nesting exceeds " + std::to_string(kMaxDepth) + " levels");
}

// nlohmann's tree builder with a depth count: no callback parser, no second pass.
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

// A repeated key keeps the first one's place and takes the last one's value, as nlohmann's
// parser does.
void MergeDuplicateKeys(Members& members) {
    Members merged;
    merged.reserve(members.size());
    for (auto& [key, value] : members) {
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&key = key](const auto& member) { return member.first == key; });
        if (same == merged.end()) {
            merged.emplace_back(key, std::move(value));
        } else {
            same->second = std::move(value);
        }
    }
    members.swap(merged);
}

bool HasDuplicateKeys(const Members& members) {
    const std::size_t n = members.size();
    if (n < 2) {
        return false;
    }
    if (n <= 16) {
        for (std::size_t i = 1; i < n; ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (members[i].first == members[j].first) {
                    return true;
                }
            }
        }
        return false;
    }
    std::unordered_set<std::string_view> seen;
    seen.reserve(n);
    for (const auto& member : members) {
        if (!seen.insert(member.first).second) {
            return true;
        }
    }
    return false;
}

Json Build(simdjson::dom::element element, int depth);

Json BuildObject(simdjson::dom::object object, int depth) {
    Json json(Json::value_t::object);
    // ordered_map is a vector of pairs: appending skips its linear search per key.
    auto& members = static_cast<Members&>(json.get_ref<Json::object_t&>());
    members.reserve(object.size());
    for (auto [key, value] : object) {
        members.emplace_back(std::string(key), Build(value, depth));
    }
    if (HasDuplicateKeys(members)) {
        MergeDuplicateKeys(members);
    }
    return json;
}

Json Build(simdjson::dom::element element, int depth) {
    using Kind = simdjson::dom::element_type;
    switch (element.type()) {
        case Kind::OBJECT:
            if (depth + 1 > kMaxDepth) {
                ThrowTooDeep();
            }
            return BuildObject(element.get_object().value_unsafe(), depth + 1);
        case Kind::ARRAY: {
            if (depth + 1 > kMaxDepth) {
                ThrowTooDeep();
            }
            const auto array = element.get_array().value_unsafe();
            Json json(Json::value_t::array);
            auto& items = json.get_ref<Json::array_t&>();
            items.reserve(array.size());
            for (auto item : array) {
                items.push_back(Build(item, depth + 1));
            }
            return json;
        }
        case Kind::STRING:
            return Json(std::string(element.get_string().value_unsafe()));
        case Kind::INT64: {
            // nlohmann keeps a non-negative integer as unsigned.
            const std::int64_t value = element.get_int64().value_unsafe();
            return value >= 0 ? Json(static_cast<std::uint64_t>(value)) : Json(value);
        }
        case Kind::UINT64:
            return Json(element.get_uint64().value_unsafe());
        case Kind::DOUBLE:
            return Json(element.get_double().value_unsafe());
        case Kind::BOOL:
            return Json(element.get_bool().value_unsafe());
        case Kind::NULL_VALUE:
            break;
    }
    return Json(nullptr);
}

simdjson::dom::parser& Parser() {
    // Its depth bound only keeps the walk's recursion short; Build counts the exact depth.
    thread_local simdjson::dom::parser parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
    return parser;
}

}  // namespace

Json ParseTree(std::string_view text) {
    auto& parser = Parser();
    if (parser.max_depth() != static_cast<std::size_t>(kMaxDepth) + 2) {
        if (parser.allocate(std::max<std::size_t>(text.size(), 1024), kMaxDepth + 2) !=
            simdjson::SUCCESS) {
            return ParseTreeSlow(text);
        }
    }
    auto parsed = parser.parse(text.data(), text.size());
    if (parsed.error() != simdjson::SUCCESS) {
        return ParseTreeSlow(text);
    }
    Json tree = Build(parsed.value_unsafe(), 0);
    if (parser.capacity() > kRetainedCapacity) {
        parser = simdjson::dom::parser(simdjson::SIMDJSON_MAXSIZE_BYTES);
    }
    return tree;
}

Json ParseTreeSlow(std::string_view text) {
    Json tree;
    DepthLimitedBuilder builder(tree, true);
    try {
        Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const Json::exception& e) {
        throw ParseError(e.what());
    }
    return tree;
}

}  // namespace foundation::json::internal
