/*
 * Converts between the arena's node tree and nlohmann's ordered tree with two recursive walks, one
 * for each direction. Both copy keys and strings, so the result does not depend on its source.
 * ToJson starts at the value's own node, which may lie deep in a document, while FromJson fills
 * the root of a new document and wraps it in a Value. Neither walk counts depth: the recursion
 * goes as deep as the tree it is given.
 */
#include "foundation/json/internal/Document.h"
#include "foundation/json/internal/Tree.h"

namespace foundation::json::internal {
namespace {

using Json = nlohmann::ordered_json;
using Members = std::vector<std::pair<const std::string, Json>>;

// Signed and unsigned integers stay apart, so a number keeps its kind on a round trip through
// FromTree.
Json ToTree(const Node& node) {
    switch (node.kind) {
        case Kind::Null:
            return Json(nullptr);
        case Kind::Bool:
            return Json(node.boolean);
        case Kind::Int:
            return Json(node.integer);
        case Kind::Uint:
            return Json(node.unsignedInteger);
        case Kind::Float:
            return Json(node.number);
        case Kind::String:
            return Json(std::string(node.string->View()));
        case Kind::Array: {
            Json json(Json::value_t::array);
            auto& items = json.get_ref<Json::array_t&>();
            items.reserve(node.count);
            for (std::uint32_t i = 0; i < node.count; ++i) {
                items.push_back(ToTree(node.items[i]));
            }
            return json;
        }
        case Kind::Object: {
            Json json(Json::value_t::object);
            // Keys are unique already: appending skips ordered_map's search per key.
            auto& members = static_cast<Members&>(json.get_ref<Json::object_t&>());
            // ordered_map derives from this vector, and the vector's own emplace_back does no key
            // check. A repeated key would therefore appear twice in the result; Set and the
            // parser's merging keep that from happening.
            members.reserve(node.count);
            for (std::uint32_t i = 0; i < node.count; ++i) {
                members.emplace_back(std::string(node.members[i].Key()),
                                     ToTree(node.members[i].value));
            }
            return json;
        }
    }
    return Json(nullptr);
}

// Expects a constructed node in out and sets only the fields its kind needs.
void FromTree(const Json& json, Arena& arena, Node& out) {
    switch (json.type()) {
        case Json::value_t::boolean:
            out.kind = Kind::Bool;
            out.boolean = json.get<bool>();
            return;
        case Json::value_t::number_integer:
            out.kind = Kind::Int;
            out.integer = json.get<std::int64_t>();
            return;
        case Json::value_t::number_unsigned:
            out.kind = Kind::Uint;
            out.unsignedInteger = json.get<std::uint64_t>();
            return;
        case Json::value_t::number_float:
            out.kind = Kind::Float;
            out.number = json.get<double>();
            return;
        case Json::value_t::string:
            out.kind = Kind::String;
            out.string = arena.CopyString(json.get_ref<const std::string&>(), false);
            return;
        case Json::value_t::array: {
            out.kind = Kind::Array;
            out.count = static_cast<std::uint32_t>(json.size());
            // Exactly as many slots as children: 3 items take 3 slots. As grown is left alone, a
            // later Push sees a full run and moves it to a larger one.
            out.items = arena.AllocateArray<Node>(json.size());
            Node* item = out.items;
            for (const auto& child : json) {
                // The slot needs a constructed Node first, because the recursive call does not
                // fill every field.
                new (item) Node();
                FromTree(child, arena, *item++);
            }
            return;
        }
        case Json::value_t::object: {
            out.kind = Kind::Object;
            out.count = static_cast<std::uint32_t>(json.size());
            out.members = arena.AllocateArray<Member>(json.size());
            Member* member = out.members;
            for (auto it = json.begin(); it != json.end(); ++it, ++member) {
                member->key = arena.CopyChars(it.key());
                member->keySize = static_cast<std::uint32_t>(it.key().size());
                new (&member->value) Node();
                FromTree(it.value(), arena, member->value);
            }
            return;
        }
        // Takes null and also the types with no counterpart here, such as binary, which end as
        // null.
        default:
            out.kind = Kind::Null;
    }
}

}  // namespace

Json ToJson(const Value& value) {
    return ToTree(Document::NodeOf(value));
}

Value FromJson(const Json& json) {
    auto document = std::make_shared<Document>();
    FromTree(json, document->arena, document->root);
    // Taken while document still owns the tree, as the next line moves it away.
    const Node* root = &document->root;
    return Document::Make(std::move(document), root);
}

}  // namespace foundation::json::internal
