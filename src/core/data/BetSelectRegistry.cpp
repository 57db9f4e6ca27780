/*
 * Keeps one process-wide map from rudevav kind to popup address, which Register and Unregister
 * change. AddressFor goes through Find, so both lookups see the same entries.
 */
#include "core/data/BetSelectRegistry.h"

#include <map>
#include <utility>

namespace core::data {

namespace {

// Built at first use, so a registration made during static initialisation finds a ready map.
std::map<RudevavType, std::string>& Entries() {
    static std::map<RudevavType, std::string> entries;
    return entries;
}

}  // namespace

void BetSelectRegistry::Register(RudevavType kind, std::string address) {
    Entries().insert_or_assign(kind, std::move(address));
}

void BetSelectRegistry::Unregister(RudevavType kind) {
    Entries().erase(kind);
}

std::optional<std::string> BetSelectRegistry::Find(RudevavType kind) {
    const auto& entries = Entries();
    if (auto it = entries.find(kind); it != entries.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::string BetSelectRegistry::AddressFor(RudevavType kind) {
    return Find(kind).value_or(std::string(DefaultAddress));
}

}  // namespace core::data
