/*
 * Keeps the registered addresses in one process-wide map keyed by role name; a lookup falls back
 * to the default carried by the role itself.
 */
#include "core/base/FeatureAddresses.h"

#include <functional>
#include <map>
#include <utility>

namespace core::scenes {

namespace {

std::map<std::string, std::string, std::less<>>& Entries() {
    // Built on first use, so a registration made during static initialisation still finds a
    // constructed map.
    static std::map<std::string, std::string, std::less<>> entries;
    return entries;
}

}  // namespace

void FeatureAddresses::Register(const FeatureAddress& role, std::string address) {
    Entries().insert_or_assign(std::string(role.role), std::move(address));
}

void FeatureAddresses::Unregister(const FeatureAddress& role) {
    auto& entries = Entries();
    // The transparent comparator lets find take the string_view without building a string.
    if (auto it = entries.find(role.role); it != entries.end()) {
        entries.erase(it);
    }
}

std::string FeatureAddresses::Get(const FeatureAddress& role) {
    const auto& entries = Entries();
    if (auto it = entries.find(role.role); it != entries.end()) {
        return it->second;
    }
    return std::string(role.defaultAddress);
}

}  // namespace core::scenes
