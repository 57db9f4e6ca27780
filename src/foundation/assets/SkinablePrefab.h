#pragma once
// SkinablePrefab: places an instance of an object template of the active skin under its own
// object, by content address, and skins everything inside it (namespace foundation). See
// ISkinable.h.
//
//   auto& slot = object.AddComponent<SkinablePrefab>();
//   slot.prefabAddress = "lobby/prefabs/Banner";     // set in the scene; loads when it first runs
//   slot.OnLoaded.Subscribe([&] { if (slot.Prefab()) ... });
//   slot.SetAddress("lobby/prefabs/Other");          // does not reload by itself ...
//   slot.SetSkinAsync(true).Forget(LogChannel::Skinables);  // ... this does
//
// A load empties the current instance (its children are destroyed), waits 10 ms, then
// instantiates the template under the host (not in world space). The new instance is named
// "[" + prefabAddress + "]" (the address as set), sits at the host's origin with scale 1, and
// every skinable inside it that is not loading yet starts its own load (not awaited). The
// instantiation that the new one replaces is given back, which destroys the emptied instance
// and returns its reference to the template. An unknown address or a failed instantiation sets
// HasErrorLoading and leaves no instance. OnLoaded ends every load exactly once, also for an
// empty address and a failure: it means the instance exists (or that there is none), not that
// the skinables inside it have finished.
//
// Log lines go to the channel "skinables".
// Rules: main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/LogChannels.h"
#include "foundation/assets/ISkinable.h"
#include "platform/content/ContentHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {

class SkinablePrefab : public platform::engine::Component, public ISkinable {
public:
    static constexpr std::string_view LogTag = foundation::LogChannel::Skinables;

    // --- Set in the scene
    std::string prefabAddress;
    bool autoSetPrefabSkin = true;

    // Raised at the end of every completed load.
    platform::engine::Event<> OnLoaded;

    const std::string& Address() const { return prefabAddress; }
    // Does not reload.
    void SetAddress(std::string value) { prefabAddress = std::move(value); }
    bool AutoSetPrefabSkin() const { return autoSetPrefabSkin; }
    void SetAutoSetPrefabSkin(bool value) { autoSetPrefabSkin = value; }
    // The current instance, or nullptr.
    platform::engine::Object* Prefab() const { return _prefab.Get(); }
    void SetPrefab(platform::engine::Object* prefab) { _prefab = prefab; }

    // --- ISkinable
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return _hasErrorLoading; }
    // While there is an instance.
    bool IsSkinned() const override { return Prefab() != nullptr; }
    // [prefabAddress]
    std::vector<std::string> SerializedAddresses() const override { return {prefabAddress}; }
    platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override;
    // Gives back the instantiation (the instance is destroyed).
    void Release() override;
    platform::engine::Component& SkinableComponent() override { return *this; }

    // Destroys every child of the current instance and forgets it; the emptied instance object
    // stays until the next instantiation replaces it.
    void DeleteCurrentInstance();

    const platform::content::ContentHandle& Handle() const { return _handle; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinableLoadState _state;
    bool _hasErrorLoading = false;
    bool _destroyed = false;
    platform::engine::Ref<platform::engine::Object> _prefab;
    platform::content::ContentHandle _handle;
};

}  // namespace foundation
