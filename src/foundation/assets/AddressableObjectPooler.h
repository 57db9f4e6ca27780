#pragma once
// AddressableObjectPooler: ready-made copies of object templates of the active skin, in pools
// by tag, so that short-lived visual objects (the flying chips above all) are reused instead of
// made and destroyed (namespace foundation).
//
//   auto& pooler = root.AddComponent<AddressableObjectPooler>();   // in the scene's builder
//   pooler.pools = {{"chip", "common/prefabs/chip", 30}};          // builds them when it wakes
//   ...
//   Object* chip = AddressableObjectPooler::Instance()->Spawn("chip", position, {});
//   chip->SetActive(false);                                         // back to its pool
//
// Pools. Each pool has a holder object under the pooler (named after the tag) with `size`
// copies of its template, named after the template plus " (Pooled)" (the engine's "(Clone)"
// mark is not kept), and two lists: the free (inactive) copies and the spawned ones, oldest
// first. Spawn takes the first free copy, or, when none is free, reuses the one that has been
// out longest. Whoever is done with a copy deactivates it: its PooledObject moves it back to
// the free list. Destroying a copy breaks the pool (a warning); a copy found destroyed is
// dropped from its list. Writing Pool::SetSize larger grows the pool; pools never shrink.
//
// One pooler is in use (Instance): the first found in the loaded scenes, kept. A pooler that
// wakes while another is in use destroys itself and builds nothing.
//
// Templates are loaded through the asset manager and never given back.
// Rules: main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"

namespace platform::engine {
class Object;
}
namespace platform::content {
class ObjectTemplate;
}

namespace foundation {

class AddressableObjectPooler : public platform::engine::Component {
public:
    using Object = platform::engine::Object;
    using Vector3 = platform::engine::Vector3;

    // The copies of one pool: [0] the free ones, [1] the spawned ones, oldest first.
    using PoolLists = std::vector<std::vector<platform::engine::Ref<Object>>>;
    using PoolListsPtr = std::shared_ptr<PoolLists>;

    struct Pool {
        std::string tag;
        std::string address;
        int size = 0;

        int Size() const { return size; }
        // Stores the size and grows the pool of the pooler in use.
        void SetSize(int value);
    };

    // Sits on every copy and returns it to the free list when the copy is deactivated.
    class PooledObject : public platform::engine::Component {
    public:
        explicit PooledObject(PoolListsPtr lists) : pools(std::move(lists)) {}
        PoolListsPtr pools;

        // The application is quitting: destroying copies is expected from now on.
        static void SetQuitting(bool quitting);

    protected:
        void OnDisable() override;
        void OnDestroy() override;
    };

    // --- Set in the scene
    bool createPoolsOnAwake = true;
    std::vector<Pool> pools;

    // The pooler in use, or nullptr (with an error line).
    static AddressableObjectPooler* Instance();

    platform::engine::Task<void> Initialize();
    // The copy, active at the world position with the rotation, or nullptr.
    Object* Spawn(std::string_view tag, Vector3 position, Vector3 rotation);
    platform::engine::Task<PoolListsPtr> CreatePoolAsync(Pool pool);
    platform::engine::Task<void> ResizePoolAsync(Pool pool);
    Object* InstantiatePooledObject(const platform::content::ObjectTemplate& templ,
                                    const PoolListsPtr& lists, Object* parent);
    static platform::engine::Ref<Object> PopAt(std::vector<platform::engine::Ref<Object>>& list,
                                               std::size_t index);

    // The lists of a built pool, or nullptr.
    PoolListsPtr FindPool(std::string_view tag) const;

protected:
    void Awake() override;

private:
    static platform::engine::Ref<AddressableObjectPooler>& Kept();
    static void LogMissingPool(std::string_view tag);

    std::map<std::string, PoolListsPtr, std::less<>> _advancedPoolDictionary;
};

}  // namespace foundation
