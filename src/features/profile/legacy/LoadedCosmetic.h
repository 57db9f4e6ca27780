#pragma once
// LoadedCosmetic: the cosmetic object a view of the older profile loads late, and the content
// pack use that comes with it (namespace features::profile::Profile). A load that finishes
// after a newer one began, or after Release, is dropped with its pack use.
//
//   const auto run = _cosmetic.Begin();             // gives back what was shown
//   auto loaded = co_await ui::Avatar::InstantiateCosmeticAsync(data, parent);
//   if (!self) { LoadedCosmetic::Drop(loaded, slug); co_return; }
//   _cosmetic.Place(run, std::move(loaded), slug);  // stretched over its parent
//
// Rules: main thread only.

#include <cstdint>
#include <string>
#include <utility>

#include "platform/engine/Ref.h"
#include "ui/Avatar.h"

namespace features::profile::Profile {

class LoadedCosmetic {
public:
    using Loaded = std::pair<ui::Avatar::PackRef, platform::engine::Ref<platform::engine::Object>>;

    // Releases what is held and starts a new load; returns its run for Place.
    std::uint64_t Begin();
    // Holds the load if run is still the latest, else drops it.
    void Place(std::uint64_t run, Loaded loaded, const std::string& slug);
    // Destroys the object and gives the pack use back.
    void Release();
    platform::engine::Object* Object() const { return _instance.Get(); }

    static void Drop(const Loaded& loaded, const std::string& slug);

private:
    platform::engine::Ref<platform::engine::Object> _instance;
    std::string _bundle;
    std::uint64_t _run = 0;
};

}  // namespace features::profile::Profile
