/*
 * Replaces the slot's instance in one coroutine: empty the old one, wait briefly, instantiate,
 * place the result and start the skinables inside it. _handle owns the instantiation, while
 * _prefab merely points at the instance and decides IsSkinned. A failure still runs through to the
 * finished state and OnLoaded, but a slot destroyed while waiting ends silently.
 */
#include "foundation/assets/SkinablePrefab.h"

#include <exception>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/internal/AssetAwaiters.h"
#include "platform/engine/Object.h"

namespace foundation {
namespace {

using platform::content::ContentHandle;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;

constexpr double kInstantiateDelaySeconds = 0.010;

// Waits until the instantiation ends, either way. A broken promise is swallowed, so the caller
// meets that failure as a missing instance; other exceptions reach the catch in SetSkinAsync.
Task<void> Finish(ContentHandle handle) {
    try {
        co_await handle.Completion();
    } catch (const platform::engine::BrokenPromise&) {
    }
}

}  // namespace

Task<void> SkinablePrefab::SetSkinAsync(bool sendDownloadEvent) {
    if (!Skinables::IsPlaying()) {
        co_return;
    }
    if (_state.IsLoading()) {
        Log::Warning(Skinables::AlreadyLoadingWarning, &GetObject(), LogTag);
        co_return;
    }
    // Runs before the address is looked at, so loading an empty address also clears the slot.
    DeleteCurrentInstance();
    _state.SetLoading(true);
    if (prefabAddress.empty()) {
        _state.SetFinished(true);
        OnLoaded.Raise();
        co_return;
    }
    const Ref<SkinablePrefab> self(this);
    try {
        co_await internal::RealtimeDelay(kInstantiateDelaySeconds);
        if (!self || _destroyed) {
            co_return;
        }
        // Copied because the next statement overwrites _handle, and the replaced instantiation
        // could then no longer be given back.
        ContentHandle previous = _handle;
        _handle = AssetManager::InstantiateSkinnedAsset(prefabAddress, &GetObject(), false,
                                                        sendDownloadEvent, nullptr);
        if (previous.IsValid()) {
            AssetManager::Release(previous);
        }
        if (!_handle.IsValid()) {
            _hasErrorLoading = true;
        } else {
            // This copy lives in the coroutine, so it can still be released after the wait when
            // the slot and its _handle are gone.
            const ContentHandle instantiation = _handle;
            co_await Finish(instantiation);
            if (!self || _destroyed) {
                if (instantiation.IsValid()) {
                    AssetManager::Release(instantiation);
                }
                co_return;
            }
            Object* instance = instantiation.Instance();
            SetPrefab(instance);
            if (!instance) {
                _hasErrorLoading = true;
            } else {
                instance->SetName("[" + prefabAddress + "]");
                instance->SetParent(&GetObject(), true);
                // Position and scale are local, so they are set once the parent is in place; the
                // rotation is left alone.
                instance->GetTransform().SetLocalPosition({0, 0, 0});
                instance->GetTransform().SetLocalScale({1, 1, 1});
                for (ISkinable* skinable : instance->GetComponentsInChildren<ISkinable>(true)) {
                    // A skinable that is already loading would only refuse a second request with a
                    // warning.
                    if (!skinable->IsLoading()) {
                        skinable->SetSkinAsync(true).Forget(LogChannel::Skinables);
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        if (!self) {
            co_return;
        }
        _hasErrorLoading = true;
        Log::Error("Instantiating '" + prefabAddress + "' failed: " + e.what(), &GetObject(),
                   LogTag);
    }
    // The state changes before the event, so a handler sees a finished load and can ask for the
    // next one.
    _state.SetFinished(true);
    OnLoaded.Raise();
}

void SkinablePrefab::DeleteCurrentInstance() {
    if (Object* instance = Prefab()) {
        for (Object* child : instance->Children()) {
            Object::Destroy(*child);
        }
    }
    // IsSkinned turns false from here on, although the emptied object still exists.
    _prefab = nullptr;
}

void SkinablePrefab::Release() {
    if (_handle.IsValid()) {
        AssetManager::Release(_handle);
    }
}

void SkinablePrefab::Start() {
    // With autoSetPrefabSkin off, the first load is left to an explicit SetSkinAsync call.
    if (Skinables::IsPlaying() && !_state.IsLoading() && !_state.HasFinishedLoading() &&
        autoSetPrefabSkin) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
}

void SkinablePrefab::OnDestroy() {
    // Set before the release, so a load that resumes afterwards stops instead of filling the slot
    // again.
    _destroyed = true;
    Release();
}

}  // namespace foundation
