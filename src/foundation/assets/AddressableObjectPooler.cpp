/*
 * Lends out ready-made object copies and takes them back without the borrower calling the pooler.
 * Awake starts Initialize, which builds the pools one after another and files their lists by tag.
 * Spawn moves a reference from the free list to the spawned list, and the OnDisable of the copy's
 * PooledObject moves it back. Both work on the same PoolLists, shared between the dictionary and
 * the copies. Template loads suspend, so the building methods check afterwards that the pooler
 * still exists before they touch it.
 */
#include "foundation/assets/AddressableObjectPooler.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/content/ObjectTemplate.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/PlatformLog.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"

namespace foundation {
namespace {

using platform::content::ObjectTemplate;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;

using CopyList = std::vector<Ref<Object>>;

constexpr std::size_t kFree = 0;
constexpr std::size_t kSpawned = 1;

// One flag for the whole process, written through PooledObject::SetQuitting; while it is set,
// OnDestroy gives no warning.
bool& Quitting() {
    static bool quitting = false;
    return quitting;
}

// A reference to a destroyed object tests false. The lists must be swept before they are counted
// or handed out, or dead entries would pass for usable copies.
void DropDestroyed(CopyList& list) {
    std::erase_if(list, [](const Ref<Object>& copy) { return !copy; });
}

bool Contains(const CopyList& list, const Object& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<Object>& copy) { return copy.Get() == &object; });
}

}  // namespace

// --- Pool

void AddressableObjectPooler::Pool::SetSize(int value) {
    // The new size is stored before the pool is copied into the resize, which reads its target
    // from that copy. With no pooler in use the number is stored and nothing grows.
    size = value;
    if (auto* pooler = Instance()) {
        pooler->ResizePoolAsync(*this).Forget(LogChannel::AssetManager);
    }
}

// --- PooledObject

void AddressableObjectPooler::PooledObject::SetQuitting(bool quitting) {
    Quitting() = quitting;
}

void AddressableObjectPooler::PooledObject::OnDisable() {
    if (!pools || pools->size() <= kSpawned) {
        return;
    }
    Object& self = GetObject();
    auto& spawned = (*pools)[kSpawned];
    auto& free = (*pools)[kFree];
    // Taking the copy out of the spawned list and adding it only if the free list lacks it keeps
    // one entry per copy, even when it is deactivated twice. A duplicate would let Spawn give one
    // object to two borrowers.
    std::erase_if(spawned, [&](const Ref<Object>& copy) { return !copy || copy.Get() == &self; });
    if (!Contains(free, self)) {
        free.emplace_back(&self);
    }
}

void AddressableObjectPooler::PooledObject::OnDestroy() {
    if (!Quitting()) {
        Log::Warning(
            "You are destroying a pooled object! This will break the pooling.\nDisable it "
            "instead! [" +
                GetObject().Name() + "]",
            &GetObject(), {});
    }
}

// --- Pooler

Ref<AddressableObjectPooler>& AddressableObjectPooler::Kept() {
    static Ref<AddressableObjectPooler> kept;
    return kept;
}

AddressableObjectPooler* AddressableObjectPooler::Instance() {
    auto& kept = Kept();
    // The kept reference turns empty when its pooler is destroyed, so the next call searches the
    // loaded scenes again.
    if (auto* pooler = kept.Get()) {
        return pooler;
    }
    if (auto* loop = platform::engine::Loop::Current()) {
        for (auto* scene : loop->Scenes().LoadedScenes()) {
            auto found = scene->FindComponents<AddressableObjectPooler>(false);
            if (!found.empty()) {
                kept = found.front();
                return found.front();
            }
        }
    }
    platform::engine::PlatformLog::Write(
        platform::engine::LogLevel::Error,
        "There is no AddressableObjectPooler component in your project. Make sure to add one!");
    return nullptr;
}

void AddressableObjectPooler::Awake() {
    if (Instance() != this) {
        Destroy(*this);
        return;
    }
    if (createPoolsOnAwake) {
        Initialize().Forget(LogChannel::AssetManager);
    }
}

void AddressableObjectPooler::LogMissingPool(std::string_view tag) {
    Log::Error("Pool with tag " + std::string(tag) + " doesn't exist.");
}

AddressableObjectPooler::PoolListsPtr AddressableObjectPooler::FindPool(
    std::string_view tag) const {
    auto it = _advancedPoolDictionary.find(tag);
    return it == _advancedPoolDictionary.end() ? nullptr : it->second;
}

Task<void> AddressableObjectPooler::Initialize() {
    const Ref<AddressableObjectPooler> self(this);
    // The loop walks a snapshot because it suspends at each pool; changes to the public vector
    // meanwhile neither disturb the iteration nor affect this run.
    const std::vector<Pool> toBuild = pools;
    for (const Pool& pool : toBuild) {
        // The check covers pools built by an earlier run too, so a second Initialize stops at the
        // first tag that already has lists.
        if (_advancedPoolDictionary.contains(pool.tag)) {
            Log::Error("Pool with tag " + pool.tag +
                       " is defined twice; pools after it are not built.");
            co_return;
        }
        PoolListsPtr lists = co_await CreatePoolAsync(pool);
        if (!self) {
            co_return;
        }
        // A template that can't be loaded ends the run as well: the pools behind it get no lists,
        // and Spawn returns nullptr for their tags.
        if (!lists) {
            co_return;
        }
        _advancedPoolDictionary.emplace(pool.tag, std::move(lists));
    }
}

Task<AddressableObjectPooler::PoolListsPtr> AddressableObjectPooler::CreatePoolAsync(Pool pool) {
    const Ref<AddressableObjectPooler> self(this);
    const Ref<Object> holder(Object::Create(pool.tag, &GetObject()));
    auto lists = std::make_shared<PoolLists>(2);
    auto load =
        co_await AssetManager::LoadSkinnedAssetAsync<ObjectTemplate>(pool.address, true, nullptr);
    // Pooler, holder or template may be gone after the wait. The null result tells Initialize not
    // to file this pool.
    if (!self || !holder || !load.Asset) {
        co_return nullptr;
    }
    for (int i = 0; i < pool.size; ++i) {
        (*lists)[kFree].emplace_back(InstantiatePooledObject(*load.Asset, lists, holder.Get()));
    }
    co_return lists;
}

Task<void> AddressableObjectPooler::ResizePoolAsync(Pool pool) {
    PoolListsPtr lists = FindPool(pool.tag);
    if (!lists) {
        LogMissingPool(pool.tag);
        co_return;
    }
    const Ref<AddressableObjectPooler> self(this);
    DropDestroyed((*lists)[kFree]);
    DropDestroyed((*lists)[kSpawned]);
    // Copies in use count towards the size: 20 free and 10 spawned make 30, so a size of 40 adds
    // 10, while a size of 30 or less returns before any load.
    const auto total = static_cast<int>((*lists)[kFree].size() + (*lists)[kSpawned].size());
    if (total >= pool.size) {
        co_return;
    }
    auto load =
        co_await AssetManager::LoadSkinnedAssetAsync<ObjectTemplate>(pool.address, true, nullptr);
    if (!self || !load.Asset) {
        co_return;
    }
    Object* holder = GetObject().Find(pool.tag);
    for (int i = total; i < pool.size; ++i) {
        (*lists)[kFree].emplace_back(InstantiatePooledObject(*load.Asset, lists, holder));
    }
}

Object* AddressableObjectPooler::InstantiatePooledObject(const ObjectTemplate& templ,
                                                         const PoolListsPtr& lists,
                                                         Object* parent) {
    Object& copy = platform::engine::Instantiate(templ.Builder(), templ.Name(), parent);
    copy.SetName(templ.Name() + " (Pooled)");
    // Inactive before the PooledObject exists: making a copy is no release.
    copy.SetActive(false);
    // The copy shares ownership of the lists, so its OnDisable can still reach them after the
    // pooler's dictionary is gone.
    copy.AddComponent<PooledObject>(lists);
    return &copy;
}

Ref<Object> AddressableObjectPooler::PopAt(CopyList& list, std::size_t index) {
    Ref<Object> element = list.at(index);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return element;
}

Object* AddressableObjectPooler::Spawn(std::string_view tag, Vector3 position, Vector3 rotation) {
    PoolListsPtr lists = FindPool(tag);
    if (!lists) {
        LogMissingPool(tag);
        return nullptr;
    }
    auto& free = (*lists)[kFree];
    auto& spawned = (*lists)[kSpawned];
    DropDestroyed(free);
    DropDestroyed(spawned);
    Ref<Object> copy;
    if (!free.empty()) {
        copy = PopAt(free, 0);
    } else if (!spawned.empty()) {
        // Spawned copies are taken from the front and appended at the back, which keeps the oldest
        // first. With none free and A, B, C out, A is handed out again and the order becomes B, C,
        // A. A is not deactivated in between, so its OnDisable does not run.
        copy = PopAt(spawned, 0);
    } else {
        return nullptr;
    }
    Object* object = copy.Get();
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalEulerAngles(rotation);
    spawned.push_back(copy);
    return object;
}

}  // namespace foundation
