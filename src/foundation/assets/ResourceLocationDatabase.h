#pragma once
// ResourceLocationDatabase: the skin index, from content address to resource locations
// (namespace foundation).
//
// Built once per start from the content system's catalogue: every location labelled with the
// active skin, and, unless the active skin is the fallback skin, the fallback skin's
// locations of every address that the active skin lacks. An address the active skin has is
// never mixed with fallback locations, whatever types they have. Every address lookup of the
// asset manager and the skinned components goes through it.
//
//   co_await ResourceLocationDatabase::BuildResourceLocations();
//   LocationPtr coin = ResourceLocationDatabase::GetResourceLocationByAddress<Sprite>(
//       "common/sprites/coin", /*checkForSubclass=*/true, /*errorIfNotFound=*/true, this);
//
// Building. A build gathers its index aside and swaps it in whole when it is complete, so
// lookups during a rebuild keep answering from the previous index. A build requested while
// one runs completes at once without waiting for it. A build that fails (no content system,
// no active skin) fails its task, keeps the previous index and clears its running flag, so a
// later request builds again. Initialized turns true with the first completed build and stays
// true. The queries run one per dispatcher turn.
//
// Lookups never fail: they log on "asset-manager" (with the calling object as context) and
// answer none, false or an empty list. Addresses are expected lower-case (the asset manager
// lower-cases them); the index keys are the locations' primary keys, lower-cased.
//
// Types. A lookup asks for one resource type: the first location of exactly that type wins,
// else, with checkForSubclass, the first of a type that derives from it (JSON documents are
// texts: Json derives from Text). An address without either logs the type-mismatch error,
// also when errorIfNotFound is off.
//
// Rules: main thread only; process-wide.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ResourceLocation.h"
#include "platform/content/ResourceType.h"
#include "platform/engine/Task.h"

namespace platform::engine {
class Object;
}

namespace foundation {

class ResourceLocationDatabase {
public:
    using LocationPtr = platform::content::LocationPtr;
    using ResourceType = platform::content::ResourceType;
    using Object = platform::engine::Object;

    static platform::engine::Task<void> BuildResourceLocations();

    // One location of the address for the type, or nullptr (see "Types").
    static LocationPtr GetResourceLocationByAddress(std::string_view address, ResourceType type,
                                                    bool checkForSubclass, bool errorIfNotFound,
                                                    const Object* callingObject = nullptr);
    template <class T>
    static LocationPtr GetResourceLocationByAddress(std::string_view address, bool checkForSubclass,
                                                    bool errorIfNotFound,
                                                    const Object* callingObject = nullptr) {
        return GetResourceLocationByAddress(address, T::kType, checkForSubclass, errorIfNotFound,
                                            callingObject);
    }
    // Whether the address has any location, whatever its type.
    static bool DoesAnyAddressableExist(std::string_view address);
    // A copy of the locations labelled with the active skin and "base".
    static std::vector<LocationPtr> GetBaseSkinResourceLocations(
        const Object* callingObject = nullptr);
    // All locations of the listed addresses, in list order; unknown addresses add none. Logs
    // nothing, also before the first build.
    static std::vector<LocationPtr> GetResourceLocationsFromAddresses(
        const std::vector<std::string>& addresses);

    static bool Initialized();
    // A build is running.
    static bool IsBuilding();

    // Resource types left out of the index (empty by default); read by each build.
    static const std::vector<ResourceType>& IgnoreTypes();
    static void SetIgnoreTypes(std::vector<ResourceType> types);

    // Whether a location of type `type` is a `base` (the same type, or one derived from it).
    static bool DerivesFrom(ResourceType type, ResourceType base);
};

}  // namespace foundation
