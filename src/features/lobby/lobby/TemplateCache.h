#pragma once
// TemplateCache: object templates loaded once by address through the active skin and kept
// while the cache lives, so that a list can instantiate them at once (namespace
// features::lobby).
//
//   const ObjectTemplate* row = co_await cache.Load("lobby/prefabs/row", &GetObject());
//   Object& instance = TemplateCache::Instantiate(*row, &GetObject());
//
// A load that finds nothing (unknown address, failed load; the asset manager logs why) gives
// null and is tried again by the next Load. Awaiting an address already loaded continues at
// once. Destroying the cache gives the loaded templates back; loads still running then give
// null and keep nothing.
//
// Rules: main thread only.

#include <map>
#include <memory>
#include <string>

#include "platform/content/ContentHandle.h"
#include "platform/engine/Task.h"

namespace platform::content {
class ObjectTemplate;
}
namespace platform::engine {
class Object;
}

namespace features::lobby {

class TemplateCache {
public:
    using ObjectTemplate = platform::content::ObjectTemplate;

    TemplateCache();
    ~TemplateCache();
    TemplateCache(const TemplateCache&) = delete;
    TemplateCache& operator=(const TemplateCache&) = delete;

    // The template at the address (download event on); null when there is none.
    platform::engine::Task<const ObjectTemplate*> Load(std::string address,
                                                       const platform::engine::Object* caller);
    // An instance of the template under the parent, keeping the template's local placement.
    static platform::engine::Object& Instantiate(const ObjectTemplate& objectTemplate,
                                                 platform::engine::Object* parent);

private:
    struct Entry {
        const ObjectTemplate* objectTemplate = nullptr;
        platform::content::ContentHandle handle;
    };
    struct State {
        std::map<std::string, Entry> loaded;
        bool released = false;
    };
    static platform::engine::Task<const ObjectTemplate*> LoadInto(
        std::shared_ptr<State> state, std::string address, const platform::engine::Object* caller);

    std::shared_ptr<State> _state;
};

}  // namespace features::lobby
