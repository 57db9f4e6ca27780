/*
 * Stores a settings tree in which each entry is either a child node or a JSON leaf. Append builds
 * it, recursing into objects and merging them with what is there. Each node pairs a hash map for
 * lookup with a list of keys in first-append order, and the two must hold the same keys. The
 * lookups all go through Find and differ only in how they answer for the wrong kind of entry.
 * ToJson walks the key list to rebuild the objects.
 */
#include "foundation/JTokenNode.h"

#include <unordered_map>
#include <variant>

#include <nlohmann/json.hpp>

namespace foundation {
namespace {

// The is_transparent mark, together with std::equal_to<>, lets the map be searched by string_view
// without building a std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

}  // namespace

struct JTokenNode::Impl {
    using Entry = std::variant<JTokenNode, nlohmann::ordered_json>;

    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> childrenNodes;
    std::vector<std::string> order;

    const Entry* Find(std::string_view key) const {
        auto it = childrenNodes.find(key);
        return it == childrenNodes.end() ? nullptr : &it->second;
    }
    Entry* Find(std::string_view key) {
        auto it = childrenNodes.find(key);
        return it == childrenNodes.end() ? nullptr : &it->second;
    }
    // The key must be absent: for a present one emplace would keep the old entry while order
    // gained a duplicate.
    Entry& Add(std::string_view key, Entry entry) {
        order.emplace_back(key);
        return childrenNodes.emplace(std::string(key), std::move(entry)).first->second;
    }
};

JTokenNode::JTokenNode() : _impl(std::make_unique<Impl>()) {}
JTokenNode::~JTokenNode() = default;
// Copying Impl copies its variants, which calls this constructor again for each child node, so the
// whole subtree is duplicated.
JTokenNode::JTokenNode(const JTokenNode& other) : _impl(std::make_unique<Impl>(*other._impl)) {}
JTokenNode& JTokenNode::operator=(const JTokenNode& other) {
    if (this != &other) {
        _impl = std::make_unique<Impl>(*other._impl);
    }
    return *this;
}
// The source gets a fresh Impl because the methods use _impl without a null check; a moved-from
// node is thus empty but usable.
JTokenNode::JTokenNode(JTokenNode&& other) noexcept
    : _impl(std::exchange(other._impl, std::make_unique<Impl>())) {}
JTokenNode& JTokenNode::operator=(JTokenNode&& other) noexcept {
    // After the swap the source holds this node's former children.
    std::swap(_impl, other._impl);
    return *this;
}

// Appending {"x":1} and then {"x":2,"y":3} under one key leaves x = 1 and y = 3.
void JTokenNode::Append(std::string_view key, const nlohmann::ordered_json& value) {
    Impl::Entry* entry = _impl->Find(key);
    if (!value.is_object()) {
        // The first value under a key wins.
        if (!entry) {
            _impl->Add(key, value);
        }
        return;
    }
    if (!entry) {
        // A null leaf gives way to an object, keeping its place in the key order. Any other leaf
        // stays, and the object is then ignored because the get_if below finds no node.
        entry = &_impl->Add(key, JTokenNode());
    } else if (auto* leaf = std::get_if<nlohmann::ordered_json>(entry); leaf && leaf->is_null()) {
        *entry = JTokenNode();
    }
    if (auto* node = std::get_if<JTokenNode>(entry)) {
        for (const auto& [name, token] : value.items()) {
            node->Append(name, token);
        }
    }
}

const JTokenNode* JTokenNode::operator[](std::string_view parentNodeKey) const {
    const Impl::Entry* entry = _impl->Find(parentNodeKey);
    if (!entry) {
        return nullptr;
    }
    if (const auto* node = std::get_if<JTokenNode>(entry)) {
        return node;
    }
    throw InvalidCastError("The settings entry '" + std::string(parentNodeKey) +
                           "' is a value, not a node");
}

const JTokenNode* JTokenNode::TryGetNode(std::string_view key) const {
    const Impl::Entry* entry = _impl->Find(key);
    return entry ? std::get_if<JTokenNode>(entry) : nullptr;
}

const nlohmann::ordered_json* JTokenNode::FindLeaf(std::string_view key) const {
    const Impl::Entry* entry = _impl->Find(key);
    return entry ? std::get_if<nlohmann::ordered_json>(entry) : nullptr;
}

bool JTokenNode::ContainsKey(std::string_view key) const {
    return _impl->Find(key) != nullptr;
}

// Counts direct entries only, not those of child nodes.
std::size_t JTokenNode::Count() const {
    return _impl->childrenNodes.size();
}

std::vector<std::string> JTokenNode::Keys() const {
    return _impl->order;
}

nlohmann::ordered_json JTokenNode::ToJson() const {
    auto object = nlohmann::ordered_json::object();
    for (const auto& key : _impl->order) {
        // Find cannot return null here, since Add puts each key in both containers.
        const Impl::Entry& entry = *_impl->Find(key);
        if (const auto* node = std::get_if<JTokenNode>(&entry)) {
            object[key] = node->ToJson();
        } else {
            object[key] = std::get<nlohmann::ordered_json>(entry);
        }
    }
    return object;
}

// GetValueFrom picks this form when T is the JSON type, so a node reads as an object instead of
// throwing.
template <>
nlohmann::ordered_json JTokenNode::NodeAs<nlohmann::ordered_json>(const JTokenNode& node,
                                                                  std::string_view) {
    return node.ToJson();
}

void JTokenNode::ThrowNodeIsNoValue(std::string_view key) {
    throw InvalidCastError("The settings entry '" + std::string(key) + "' is a node, not a value");
}

}  // namespace foundation
