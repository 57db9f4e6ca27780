#pragma once
// PrefabPool<T>: copies of one object template kept for reuse, so that effects and game pieces
// are not made and destroyed per use (namespace ui). T is the component that the template's
// root carries; the pool hands out and takes back that component.
//
//   PrefabPool<Star> stars({"Star", &BuildStar}, &holder, /*startSize=*/8, /*isDynamic=*/true,
//                          /*adoptExisting=*/true);
//   if (Star* star = stars.Spawn()) star->Fly();   // null from a fixed pool that ran dry
//   stars.Dispose(*star);                          // inactive and free again
//
// Every copy is free (inactive, in the free set), handed out (active, in the handed-out set)
// or, after ResetPool or a refused Dispose, not tracked. Copies are named after the template
// without the engine's "(Clone)" mark plus where they came from: "-[Pre-Gen]" (a child of the
// holder adopted at construction), "-[Start-Gen]" (made to reach the start size),
// "-[Extra-Gen]" (made on demand by a dynamic pool); children adopted by ResetPool are named
// "[Recollected]". Both sets keep insertion order; Spawn takes the oldest free copy.
//
// Rules: main thread only. The pool never destroys copies; copies destroyed by others are
// skipped (the sets hold weak references).

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace ui {

namespace internal {
// The object's name without "(Clone)" and with the suffix.
std::string PooledName(std::string_view name, std::string_view suffix);
}  // namespace internal

template <class T>
class PrefabPool {
public:
    static constexpr std::string_view PreGenSuffix = "-[Pre-Gen]";
    static constexpr std::string_view StartGenSuffix = "-[Start-Gen]";
    static constexpr std::string_view ExtraGenSuffix = "-[Extra-Gen]";
    static constexpr std::string_view RecollectedName = "[Recollected]";

    struct Template {
        std::string name;
        platform::engine::TemplateBuilder builder;
    };

    PrefabPool(Template prefab, platform::engine::Object* holder, std::size_t startSize,
               bool isDynamic, bool adoptExisting)
        : _prefab(std::move(prefab)), _holder(holder), _isDynamic(isDynamic) {
        if (adoptExisting) {
            DisposePreGeneratedPrefabs();
        }
        while (Count() < startSize) {
            T* copy = Make(StartGenSuffix);
            if (!copy) {
                break;
            }
            Dispose(*copy, true);
        }
    }

    // A free copy, made active; a dynamic pool makes one when none is free; null otherwise.
    T* Spawn() {
        Prune(_buffer);
        T* copy = nullptr;
        if (!_buffer.empty()) {
            copy = _buffer.front().Get();
            _buffer.erase(_buffer.begin());
        } else if (_isDynamic) {
            copy = Make(ExtraGenSuffix);
        }
        if (!copy) {
            return nullptr;
        }
        _spawnedObjects.emplace_back(copy);
        copy->GetObject().SetActive(true);
        return copy;
    }

    // Takes a copy back (inactive, free). A copy the pool did not hand out is refused (false)
    // unless acceptOutsideCopies; false too when it was free already.
    bool Dispose(T& copy, bool acceptOutsideCopies = false) {
        if (!Remove(_spawnedObjects, copy) && !acceptOutsideCopies) {
            return false;
        }
        copy.GetObject().SetActive(false);
        if (Contains(_buffer, copy)) {
            return false;
        }
        _buffer.emplace_back(&copy);
        return true;
    }

    void DisposeAll() {
        for (auto& ref : _spawnedObjects) {
            if (T* copy = ref.Get()) {
                copy->GetObject().SetActive(false);
                if (!Contains(_buffer, *copy)) {
                    _buffer.push_back(ref);
                }
            }
        }
        _spawnedObjects.clear();
    }

    // Forgets every copy and adopts the holder's children anew.
    void ResetPool() {
        _isReset = true;
        _buffer.clear();
        _spawnedObjects.clear();
        DisposePreGeneratedPrefabs();
        _isReset = false;
    }

    // Adopts every direct child of the holder that carries a T.
    void DisposePreGeneratedPrefabs() {
        if (!_holder) {
            return;
        }
        for (platform::engine::Object* child : _holder.Get()->Children()) {
            T* copy = child->GetComponent<T>();
            if (!copy) {
                continue;
            }
            child->SetName(_isReset ? std::string(RecollectedName)
                                    : internal::PooledName(child->Name(), PreGenSuffix));
            Dispose(*copy, true);
        }
    }

    // The number of free copies.
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            _buffer.begin(), _buffer.end(), [](const auto& ref) { return ref.Get() != nullptr; }));
    }
    // The free copies, oldest first.
    std::vector<T*> FreeCopies() const {
        std::vector<T*> free;
        for (const auto& ref : _buffer) {
            if (T* copy = ref.Get()) {
                free.push_back(copy);
            }
        }
        return free;
    }
    auto begin() const {
        _snapshot = FreeCopies();
        return _snapshot.cbegin();
    }
    auto end() const { return _snapshot.cend(); }

private:
    using Set = std::vector<platform::engine::Ref<T>>;

    T* Make(std::string_view suffix) {
        platform::engine::Object* holder = _holder.Get();
        platform::engine::Object& object =
            platform::engine::Instantiate(_prefab.builder, _prefab.name, holder);
        object.SetName(internal::PooledName(object.Name(), suffix));
        return object.GetComponent<T>();
    }
    static void Prune(Set& set) {
        std::erase_if(set, [](const auto& ref) { return ref.Get() == nullptr; });
    }
    static bool Contains(const Set& set, const T& copy) {
        return std::any_of(set.begin(), set.end(),
                           [&](const auto& ref) { return ref.Get() == &copy; });
    }
    static bool Remove(Set& set, const T& copy) {
        return std::erase_if(set, [&](const auto& ref) { return ref.Get() == &copy; }) > 0;
    }

    Template _prefab;
    platform::engine::Ref<platform::engine::Object> _holder;
    bool _isDynamic;
    Set _buffer;
    Set _spawnedObjects;
    bool _isReset = false;
    mutable std::vector<T*> _snapshot;
};

}  // namespace ui
