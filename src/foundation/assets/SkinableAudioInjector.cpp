/*
 * Loads the audio clip at an address through the asset manager and sets it on the object's audio
 * source. Start and SetAddress launch SetSkinAsync without waiting for it; the loading state keeps
 * two loads from overlapping. The component can go away during the load, so the coroutine checks
 * for that before it touches members again.
 */
#include "foundation/assets/SkinableAudioInjector.h"

#include <exception>
#include <memory>

#include "foundation/Log.h"
#include "foundation/LogChannels.h"
#include "foundation/assets/AssetManager.h"
#include "platform/content/AudioClip.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"

namespace foundation {
namespace {

using platform::engine::Ref;
using platform::engine::Task;

}  // namespace

SkinableAudioInjector::~SkinableAudioInjector() {
    Release();
}

void SkinableAudioInjector::SetAddress(std::string value) {
    address = std::move(value);
    SetSkinAsync(true).Forget(LogChannel::Skinables);
}

platform::device::AudioSource* SkinableAudioInjector::AudioSource() {
    if (!_audioSource) {
        _audioSource = GetObject().GetComponent<platform::device::AudioSource>();
    }
    return _audioSource.Get();
}

bool SkinableAudioInjector::IsSkinned() const {
    // A const method cannot fill the cache, so it looks the component up without storing it.
    const auto* source = _audioSource ? _audioSource.Get()
                                      : GetObject().GetComponent<platform::device::AudioSource>();
    return source && source->Clip();
}

Task<void> SkinableAudioInjector::SetSkinAsync(bool sendDownloadEvent) {
    if (!Skinables::IsPlaying()) {
        co_return;
    }
    if (_state.IsLoading()) {
        Log::Warning(Skinables::AlreadyLoadingWarning, &GetObject(), AssetManager::LogTag);
        co_return;
    }
    _state.SetLoading(true);
    if (address.empty()) {
        _hasErrorLoading = true;
        _state.SetFinished(true);
        co_return;
    }
    const Ref<SkinableAudioInjector> self(this);
    try {
        // Copied because SetAddress may change the member during the load; the clip is then still
        // named after the address it came from.
        const std::string loadAddress = address;
        auto load = co_await AssetManager::LoadSkinnedAssetAsync<platform::content::AudioClip>(
            loadAddress, sendDownloadEvent, &GetObject());
        // The order matters: _destroyed is a member and may be read only once self is known to be
        // alive.
        if (Skinables::DropIfGone(!self || _destroyed, load.Handle)) {
            co_return;
        }
        _handles.Add(load.Handle);
        if (!load.Asset) {
            _hasErrorLoading = true;
        }
        if (auto* source = AudioSource()) {
            // Without an asset the source gets a null clip, so an earlier clip does not keep
            // playing under the new address.
            source->SetClip(load.Asset ? std::make_shared<const platform::device::AudioClip>(
                                             loadAddress, load.Asset->LengthSeconds())
                                       : nullptr);
        }
    } catch (const std::exception& e) {
        // The component may also have gone before the failure arrived, and the lines below use its
        // members.
        if (!self) {
            co_return;
        }
        _hasErrorLoading = true;
        Log::Error("Loading the clip '" + address + "' failed: " + e.what(), &GetObject(),
                   AssetManager::LogTag);
    }
    _state.SetFinished(true);
}

void SkinableAudioInjector::Start() {
    // Skips the load if SetAddress has already started or finished one before Start.
    if (Skinables::IsPlaying() && !_state.IsLoading() && !_state.HasFinishedLoading()) {
        SetSkinAsync(true).Forget(LogChannel::Skinables);
    }
}

void SkinableAudioInjector::OnDestroy() {
    // Tells a load that resumes between OnDestroy and the destructor to stop, while self still
    // refers to a live component.
    _destroyed = true;
    Release();
}

}  // namespace foundation
