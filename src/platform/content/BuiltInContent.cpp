/*
 * Keeps the process-wide list of compiled-in scenes and templates, beside the engine registries
 * that hold their builders. The Register functions hand the builder to the engine and then list it
 * through Add, which replaces a matching entry or appends a new one. Add and Remove find entries
 * through the same three-part lookup, and Locations returns a copy of the list.
 */
#include "platform/content/BuiltInContent.h"

#include <algorithm>
#include <stdexcept>

namespace platform::content {
namespace {

std::vector<LocationPtr>& Entries() {
    // Created on first use, so registration also works from static initialisers in other sources.
    static std::vector<LocationPtr> entries;
    return entries;
}

// One address may be listed several times with different builders, so all three parts must match.
// The iterator is void after the next push_back or erase.
auto FindEntry(std::string_view address, ResourceType type, std::string_view builder) {
    auto& entries = Entries();
    return std::find_if(entries.begin(), entries.end(), [&](const LocationPtr& location) {
        return location->primaryKey == address && location->resourceType == type &&
               location->internalId == builder;
    });
}

}  // namespace

void BuiltInContent::RegisterScene(std::string address, std::vector<std::string> labels,
                                   engine::SceneBuilder builder) {
    // The registry gets its address before the next line moves the string away.
    engine::SceneRegistry::Register(address, std::move(builder));
    Add(std::move(address), ResourceType::Scene, std::move(labels));
}

void BuiltInContent::RegisterTemplate(std::string address, std::vector<std::string> labels,
                                      engine::TemplateBuilder builder) {
    engine::TemplateRegistry::Register(address, std::move(builder));
    Add(std::move(address), ResourceType::ObjectTemplate, std::move(labels));
}

void BuiltInContent::Add(std::string address, ResourceType type, std::vector<std::string> labels,
                         std::string builderAddress) {
    if (type != ResourceType::Scene && type != ResourceType::ObjectTemplate) {
        throw std::invalid_argument("built-in content is a Scene or an ObjectTemplate, not " +
                                    std::string(ResourceTypeName(type)));
    }
    if (address.empty()) {
        throw std::invalid_argument("built-in content needs an address");
    }
    // Has to run before `address` is moved into the location.
    if (builderAddress.empty()) {
        builderAddress = address;
    }
    // A fresh location is built even for a known entry, so holders of the old pointer keep the old
    // labels; the entry keeps its place in the list.
    auto location = std::make_shared<ResourceLocation>();
    location->primaryKey = std::move(address);
    location->resourceType = type;
    location->internalId = std::move(builderAddress);
    location->labels = std::move(labels);
    location->sourceId = "builtin";
    auto it = FindEntry(location->primaryKey, type, location->internalId);
    if (it != Entries().end()) {
        *it = std::move(location);
    } else {
        Entries().push_back(std::move(location));
    }
}

bool BuiltInContent::Remove(std::string_view address, ResourceType type,
                            std::string_view builderAddress) {
    // Applies the same default as Add, so an entry listed without a builder address is also found
    // without one.
    auto it = FindEntry(address, type, builderAddress.empty() ? address : builderAddress);
    if (it == Entries().end()) {
        return false;
    }
    Entries().erase(it);
    return true;
}

std::vector<LocationPtr> BuiltInContent::Locations() {
    return Entries();
}

}  // namespace platform::content
