/*
 * Builds an index from lower-cased address to content locations and answers lookups from it. The
 * build is a coroutine that queries the catalogue over several turns into a local Index, then
 * moves that into the one process-wide state which the synchronous lookups read. The active skin
 * is indexed first, because the fallback pass decides what to add by looking at what is already
 * there. Lookups for one address or for the base assets check the initialized flag first; the list
 * lookup just searches the map, which is empty before a build.
 */
#include "foundation/assets/ResourceLocationDatabase.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/internal/AssetAwaiters.h"
#include "foundation/assets/internal/AssetLayerReset.h"
#include "foundation/internal/Ascii.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/Time.h"

namespace foundation {
namespace {

using platform::content::LocationPtr;
using platform::content::ResourceType;

constexpr std::string_view kNotBuilt =
    "You are trying to get a ResourceLocation, but the ResourceLocationDatabase hasn't finished "
    "its initial build!";

struct Index {
    // Taken straight from the label query for the active skin: the ignored types and the fallback
    // skin play no part in it.
    std::vector<LocationPtr> baseSkinAssets;
    // The transparent comparator lets lookups search with a string_view without building a string.
    // Each list keeps catalogue order, which decides between locations of the same type.
    std::map<std::string, std::vector<LocationPtr>, std::less<>> addressToResourceLocation;
};

struct DatabaseState {
    bool initialized = false;
    bool initializing = false;
    // Kept outside Index so that publishing a new index leaves the setting alone.
    std::vector<ResourceType> ignoreTypes;
    Index index;
};

DatabaseState& Database() {
    static DatabaseState state;
    return state;
}

bool Ignored(const LocationPtr& location) {
    const auto& ignore = Database().ignoreTypes;
    return std::find(ignore.begin(), ignore.end(), location->resourceType) != ignore.end();
}

// Called anew for each query, because the build suspends in between and must not hold a content
// pointer across a suspension.
platform::content::ContentSystem& ContentOrThrow() {
    auto* content = AssetManager::Content();
    if (!content) {
        throw std::logic_error("The skin index cannot be built: no content system is bound");
    }
    return *content;
}

std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

}  // namespace

platform::engine::Task<void> ResourceLocationDatabase::BuildResourceLocations() {
    auto& state = Database();
    if (state.initializing) {
        co_return;
    }
    // Set before the first suspension, so a request arriving between two turns sees it. Both the
    // normal end and the catch block clear it; left set, it would make later builds return at
    // once.
    state.initializing = true;
    // The measured time includes the turns spent waiting between queries.
    const double started = platform::engine::Time::RealtimeSinceStartup();
    try {
        const auto activeSkin = SkinManager::ActiveSkin();
        if (!activeSkin) {
            throw std::logic_error("The skin index cannot be built: no active skin is set");
        }
        Index fresh;
        co_await internal::NextTurn{};
        fresh.baseSkinAssets =
            ContentOrThrow().LocationsByLabels(*activeSkin, SkinManager::BASE_ASSETS_LABEL);

        co_await internal::NextTurn{};
        for (const auto& location : ContentOrThrow().LocationsByLabel(*activeSkin)) {
            if (!Ignored(location)) {
                // Keys that differ only in case share one entry: "Common/Coin" and "common/coin"
                // both go to "common/coin".
                fresh.addressToResourceLocation[internal::ToLowerAscii(location->primaryKey)]
                    .push_back(location);
            }
        }

        const auto fallbackSkin = SkinManager::FallbackSkin();
        // With equal skins this pass would find its keys in the map already, so the test saves a
        // turn and a query. Without a fallback skin the index holds the active skin alone.
        if (!SkinManager::IsSkinFallbackSkin() && fallbackSkin) {
            co_await internal::NextTurn{};
            // Keys that this pass itself added. If the fallback skin has two locations for "a" and
            // the active skin none, the first adds "a" to both map and set, and the second is
            // appended because "a" is in the set. A key "b" from the active skin is in the map but
            // not in the set, so it is skipped.
            std::set<std::string, std::less<>> taken;
            auto& map = fresh.addressToResourceLocation;
            for (const auto& location : ContentOrThrow().LocationsByLabel(*fallbackSkin)) {
                if (Ignored(location)) {
                    continue;
                }
                std::string key = internal::ToLowerAscii(location->primaryKey);
                if (!taken.contains(key) && map.contains(key)) {
                    continue;
                }
                taken.insert(key);
                map[key].push_back(location);
            }
        }

        // Nothing suspends between these assignments, so other main-thread code sees the new index
        // and both flags change together.
        state.index = std::move(fresh);
        state.initializing = false;
        state.initialized = true;
    } catch (...) {
        state.initializing = false;
        throw;
    }
    Log::Print("ResourceLocationDatabase Initialized! (Took: " +
                   Seconds(platform::engine::Time::RealtimeSinceStartup() - started) + ")",
               AssetManager::LogTag);
}

LocationPtr ResourceLocationDatabase::GetResourceLocationByAddress(std::string_view address,
                                                                   ResourceType type,
                                                                   bool checkForSubclass,
                                                                   bool errorIfNotFound,
                                                                   const Object* callingObject) {
    const auto& state = Database();
    if (!state.initialized) {
        Log::Error(kNotBuilt, callingObject, AssetManager::LogTag);
        return nullptr;
    }
    const auto& map = state.index.addressToResourceLocation;
    auto found = map.find(address);
    if (found == map.end()) {
        if (errorIfNotFound) {
            Log::Error("Address \"" + std::string(address) +
                           "\" was not found in the ResourceLocationDatabase!",
                       callingObject, AssetManager::LogTag);
        }
        return nullptr;
    }
    const auto& locations = found->second;
    // The exact pass covers the whole list before subclasses count. Asked for Text, a list of Json
    // then Text gives the Text location; a list with only Json gives that one if checkForSubclass
    // is set, and otherwise the mismatch error.
    for (const auto& location : locations) {
        if (location->resourceType == type) {
            return location;
        }
    }
    if (checkForSubclass) {
        for (const auto& location : locations) {
            if (DerivesFrom(location->resourceType, type)) {
                return location;
            }
        }
    }
    std::string types;
    for (const auto& location : locations) {
        types += std::string(platform::content::ResourceTypeName(location->resourceType)) + ", ";
    }
    Log::Error("Address \"" + std::string(address) + "\" is Type mismatch.\nType requested: " +
                   std::string(platform::content::ResourceTypeName(type)) +
                   " \u2013 Types found: [" + types + "]",
               callingObject, AssetManager::LogTag);
    return nullptr;
}

bool ResourceLocationDatabase::DoesAnyAddressableExist(std::string_view address) {
    const auto& state = Database();
    if (!state.initialized) {
        Log::Error(kNotBuilt, AssetManager::LogTag);
        return false;
    }
    // Ignored types were left out during the build, so an address that has only those answers
    // false.
    return state.index.addressToResourceLocation.contains(address);
}

std::vector<LocationPtr> ResourceLocationDatabase::GetBaseSkinResourceLocations(
    const Object* callingObject) {
    const auto& state = Database();
    if (!state.initialized) {
        Log::Error(kNotBuilt, callingObject, AssetManager::LogTag);
        return {};
    }
    // Returned by value, so a later rebuild does not change a list the caller still holds.
    return state.index.baseSkinAssets;
}

std::vector<LocationPtr> ResourceLocationDatabase::GetResourceLocationsFromAddresses(
    const std::vector<std::string>& addresses) {
    const auto& map = Database().index.addressToResourceLocation;
    std::vector<LocationPtr> locations;
    for (const auto& address : addresses) {
        if (auto found = map.find(address); found != map.end()) {
            // Adds the locations of every type, and adds them again if an address is listed twice.
            locations.insert(locations.end(), found->second.begin(), found->second.end());
        }
    }
    return locations;
}

bool ResourceLocationDatabase::Initialized() {
    return Database().initialized;
}

bool ResourceLocationDatabase::IsBuilding() {
    return Database().initializing;
}

const std::vector<ResourceType>& ResourceLocationDatabase::IgnoreTypes() {
    return Database().ignoreTypes;
}

// Does not filter the index already built. A running build reads the list for each location, so a
// change between its turns affects only the queries still to come.
void ResourceLocationDatabase::SetIgnoreTypes(std::vector<ResourceType> types) {
    Database().ignoreTypes = std::move(types);
}

bool ResourceLocationDatabase::DerivesFrom(ResourceType type, ResourceType base) {
    // The relation goes one way: Json counts as Text, but Text does not count as Json.
    return type == base || (type == ResourceType::Json && base == ResourceType::Text);
}

namespace internal {
void ResetResourceLocationDatabase() {
    // Assigns into the same static object, so a reference held by a suspended build stays valid.
    Database() = {};
}
}  // namespace internal

}  // namespace foundation
