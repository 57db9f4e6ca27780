/*
 * Loads object templates through the asset manager and answers later requests for the same address
 * from a map. The map and a released flag live in a state block that each running load shares with
 * the cache, so a load can finish after the cache is destroyed. Whichever side comes last gives
 * the handle back: the destructor for stored entries, the load itself for late or duplicate ones.
 */
#include "features/lobby/lobby/TemplateCache.h"

#include <utility>

#include "foundation/assets/AssetManager.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"

namespace features::lobby {

TemplateCache::TemplateCache() : _state(std::make_shared<State>()) {}

TemplateCache::~TemplateCache() {
    _state->released = true;
    for (auto& [address, entry] : _state->loaded) {
        foundation::AssetManager::Release(entry.handle);
    }
    _state->loaded.clear();
}

platform::engine::Task<const TemplateCache::ObjectTemplate*> TemplateCache::Load(
    std::string address, const platform::engine::Object* caller) {
    return LoadInto(_state, std::move(address), caller);
}

// Static with the state taken by value: across the wait the coroutine keeps the state alive and
// never touches the cache object.
platform::engine::Task<const TemplateCache::ObjectTemplate*> TemplateCache::LoadInto(
    std::shared_ptr<State> state, std::string address, const platform::engine::Object* caller) {
    if (auto it = state->loaded.find(address); it != state->loaded.end()) {
        co_return it->second.objectTemplate;
    }
    auto load = co_await foundation::AssetManager::LoadSkinnedAssetAsync<ObjectTemplate>(
        address, true, caller);
    // Nothing is stored on failure, so the next request loads again.
    if (!load.Asset) {
        co_return nullptr;
    }
    // The destructor has already emptied the map, so a handle stored now would never be released.
    if (state->released) {
        foundation::AssetManager::Release(load.Handle);
        co_return nullptr;
    }
    auto [it, inserted] = state->loaded.try_emplace(address, Entry{load.Asset, load.Handle});
    if (!inserted) {
        // Two loads of one address overlapped: the first one's template stays.
        foundation::AssetManager::Release(load.Handle);
    }
    co_return it->second.objectTemplate;
}

platform::engine::Object& TemplateCache::Instantiate(const ObjectTemplate& objectTemplate,
                                                     platform::engine::Object* parent) {
    return platform::engine::Instantiate(objectTemplate.Builder(), objectTemplate.Name(), parent);
}

}  // namespace features::lobby
