#pragma once
// JTokenNode: one node of the remote settings tree (namespace foundation). A JSON object
// becomes a node; every other JSON value (number, text, boolean, array, null) a leaf.
//
//   JTokenNode root;
//   for (auto& [key, value] : settings.items()) root.Append(key, value);
//   const JTokenNode* features = root["features"];            // nullptr when absent
//   bool off = features && (*features)["clubs"] &&
//              (*features)["clubs"]->GetValueFrom<bool>("deactivated", false);
//
// Building. Append merges: objects under the same key merge property by property, and for
// any other value the first one under a key wins. A leaf under a key stays a leaf: an object
// appended there later is dropped.
//
// Reading. The indexer gives the child node (nullptr when absent) and throws
// InvalidCastError when the key holds a leaf; TryGetNode and FindLeaf ask without throwing.
// GetValueFrom and ToDictionary convert leaves with ExtensionMethods::GetValue, so T is one
// of bool, int, std::int64_t, float, double, std::string or nlohmann::ordered_json (which
// also takes a node, rebuilt as a JSON object).
//
// Rules: main thread only. A node owns its children; copies are deep.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/extensions/TypedReads.h"

namespace foundation {

class JTokenNode {
public:
    JTokenNode();
    ~JTokenNode();
    JTokenNode(const JTokenNode& other);
    JTokenNode& operator=(const JTokenNode& other);
    JTokenNode(JTokenNode&&) noexcept;
    JTokenNode& operator=(JTokenNode&&) noexcept;

    // Adds a JSON value under key (see "Building").
    void Append(std::string_view key, const nlohmann::ordered_json& value);

    // The child node under the key; nullptr when absent; InvalidCastError for a leaf.
    const JTokenNode* operator[](std::string_view parentNodeKey) const;
    // The child node under the key; nullptr when absent or a leaf.
    const JTokenNode* TryGetNode(std::string_view key) const;
    // The leaf under the key; nullptr when absent or a node.
    const nlohmann::ordered_json* FindLeaf(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    std::size_t Count() const;

    // The keys in the order they were first appended.
    std::vector<std::string> Keys() const;

    // GetValue of the entry under key; defaultValue when the key is absent. Throws as
    // ExtensionMethods::GetValue does (InvalidCastError also for a node, unless T is JSON).
    template <class T>
    T GetValueFrom(std::string_view key, T defaultValue) const {
        if (const auto* leaf = FindLeaf(key)) {
            return ExtensionMethods::GetValue<T>(*leaf);
        }
        if (const auto* node = TryGetNode(key)) {
            return NodeAs<T>(*node, key);
        }
        return defaultValue;
    }
    // Every entry: its key to GetValue of its value.
    template <class T>
    std::map<std::string, T> ToDictionary() const {
        std::map<std::string, T> entries;
        for (const auto& key : Keys()) {
            entries.emplace(key, GetValueFrom<T>(key, T{}));
        }
        return entries;
    }

    // The subtree as a JSON object.
    nlohmann::ordered_json ToJson() const;

private:
    // A node is no value, except as JSON: that case is defined where the JSON type is complete.
    template <class T>
    static T NodeAs(const JTokenNode&, std::string_view key) {
        ThrowNodeIsNoValue(key);
    }
    [[noreturn]] static void ThrowNodeIsNoValue(std::string_view key);

    struct Impl;
    std::unique_ptr<Impl> _impl;
};

template <>
nlohmann::ordered_json JTokenNode::NodeAs<nlohmann::ordered_json>(const JTokenNode& node,
                                                                  std::string_view key);

}  // namespace foundation
