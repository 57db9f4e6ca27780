#pragma once
// SkinableAudioInjector: puts the audio clip of the active skin at a content address into the
// audio source of its object (namespace foundation). Sound components play it. See
// ISkinable.h.
//
//   object.AddComponent<AudioSource>();
//   auto& injector = object.AddComponent<SkinableAudioInjector>();
//   injector.address = "common/audio/click";    // set in the scene; loads when it first runs
//   injector.SetAddress("common/audio/win");    // at run time: reloads
//
// A load sets the source's clip (named after the address) to the loaded clip, or to none when
// the address is empty or unknown (then with HasErrorLoading); it never starts playback. The
// platform's source stops when its clip changes.
//
// Rules: main thread only.

#include <string>
#include <vector>

#include "foundation/assets/ISkinable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::device {
class AudioSource;
}

namespace foundation {

class SkinableAudioInjector : public platform::engine::Component, public ISkinable {
public:
    ~SkinableAudioInjector() override;

    // --- Set in the scene
    std::string address;

    const std::string& Address() const { return address; }
    void SetAddress(std::string value);
    // The audio source of the object, looked up on first use and again once it is gone.
    platform::device::AudioSource* AudioSource();

    // --- ISkinable
    bool IsLoading() const override { return _state.IsLoading(); }
    bool HasFinishedLoading() const override { return _state.HasFinishedLoading(); }
    bool HasErrorLoading() const override { return _hasErrorLoading; }
    // While the audio source has a clip.
    bool IsSkinned() const override;
    // [address]
    std::vector<std::string> SerializedAddresses() const override { return {address}; }
    platform::engine::Task<void> SetSkinAsync(bool sendDownloadEvent) override;
    void Release() override { _handles.ReleaseAll(); }
    platform::engine::Component& SkinableComponent() override { return *this; }

    const std::vector<platform::content::ContentHandle>& AddressableHandles() const {
        return _handles.Handles();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    SkinableLoadState _state;
    SkinableHandles _handles;
    bool _hasErrorLoading = false;
    bool _destroyed = false;
    platform::engine::Ref<platform::device::AudioSource> _audioSource;
};

}  // namespace foundation
