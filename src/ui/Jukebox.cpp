/*
 * Gathers the audio sources below a scene object into lookup tables and plays, mutes and fades
 * them, and also plays free-standing one-shot sounds. Plays by name or index go through
 * GetAudioSource, which builds the tables on first use and rejects unknown or destroyed sources.
 * The volume recorded at that build is what original-volume plays and both fades return to.
 * Running fades sit in one map keyed by source, so a new play or fade first ends the old one
 * there. One-shots use none of this state: a static coroutine loads the clip and a helper
 * component on a temporary object ends it.
 */
#include "ui/Jukebox.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/Log.h"
#include "foundation/assets/AssetManager.h"
#include "foundation/assets/SkinableAudioInjector.h"
#include "platform/content/AudioClip.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace ui {

using platform::device::AudioSource;
using platform::engine::Object;
using platform::engine::Ref;
using platform::engine::Task;
using platform::tween::Tweens;

namespace {

// Keeps a one-shot's clip loaded while its object lives; gives it back and completes the
// one-shot's task when the object goes, however it goes (its wait ended, its scene closed).
class OneShotLife : public platform::engine::Component {
public:
    explicit OneShotLife(platform::content::ContentHandle handle) : _handle(std::move(handle)) {}
    ~OneShotLife() override { Finish(); }

    Task<void> Done() const { return _done.GetTask(); }

    void Begin(double seconds) {
        // A host that cannot run its routine (inactive scene root) would keep the clip for
        // ever: end at once instead.
        if (!StartRoutine(WaitAndDestroy(Ref<Object>(GetObject()), seconds))) {
            Object::Destroy(GetObject());
        }
    }

protected:
    void OnDestroy() override { Finish(); }

private:
    // Static, with its own Ref to the object, so the waiting routine never reads the component
    // through this.
    static platform::engine::Routine WaitAndDestroy(Ref<Object> object, double seconds) {
        co_await platform::engine::WaitForSecondsRealtime{seconds};
        // The object may have been destroyed during the wait, for instance with its scene.
        if (object) {
            Object::Destroy(*object);
        }
    }

    // Runs from both OnDestroy and the destructor, so a second pass must do nothing: the handle is
    // emptied by the first, and TrySetResult accepts a task that is already complete.
    void Finish() {
        if (_handle.IsValid() && foundation::AssetManager::Content()) {
            // An exception leaving the destructor would end the program, so a failed release is
            // only logged and the task still completes below.
            try {
                foundation::AssetManager::Release(std::exchange(_handle, {}));
            } catch (const std::exception& e) {
                foundation::Log::Error(std::string("One-shot clip not released: ") + e.what(),
                                       foundation::AssetManager::LogTag);
            }
        }
        _done.TrySetResult();
    }

    platform::content::ContentHandle _handle;
    platform::engine::TaskCompletionSource<void> _done;
};

double Clamped(double value, double low, double high) {
    // A value that is not a number counts as the low end (silent, standing still).
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

}  // namespace

Jukebox::~Jukebox() = default;

void Jukebox::OnDestroy() {
    // The fade callbacks hold raw source pointers, so no fade may go on once the jukebox stops
    // looking after them.
    for (auto& [source, tween] : _audioSourcesToTweens) {
        tween.Kill();
    }
    _audioSourcesToTweens.clear();
}

// --- Tracks

void Jukebox::EnsureBuilt() {
    if (_built) {
        return;
    }
    // Everything is built in locals and moved into the members at the end. When a duplicate name
    // throws, _built stays false and the members stay empty, so the next call tries again and
    // reports the same error.
    std::vector<Ref<AudioSource>> sources;
    std::map<const AudioSource*, double> volumes;
    TrackMap tracks;
    for (AudioSource* source : GetObject().GetComponentsInChildren<AudioSource>()) {
        const std::string& name = source->GetObject().Name();
        if (!tracks.emplace(name, Ref<AudioSource>(source)).second) {
            throw std::invalid_argument("Jukebox '" + GetObject().Name() +
                                        "': two audio sources are named '" + name + "'");
        }
        sources.emplace_back(source);
        // Recorded once only: a source at 0.6 now keeps 0.6 as its original volume, whatever is
        // set later.
        volumes[source] = source->Volume();
    }
    // Addresses come second so that an object name always wins over an equal address.
    for (const auto& source : sources) {
        if (auto* injector = source->GetObject().GetComponent<foundation::SkinableAudioInjector>();
            injector && !injector->Address().empty()) {
            // emplace leaves an existing key alone, so when two sources share an address the first
            // in hierarchy order gets it.
            tracks.emplace(injector->Address(), source);
        }
    }
    _audioSources = std::move(sources);
    _audioSourcesToOriginalVolumes = std::move(volumes);
    _tracks = std::move(tracks);
    _built = true;
}

const Jukebox::TrackMap& Jukebox::Tracks() {
    EnsureBuilt();
    return _tracks;
}

std::vector<std::string> Jukebox::TrackNames() {
    std::vector<std::string> names;
    for (const auto& [name, source] : Tracks()) {
        names.push_back(name);
    }
    return names;
}

AudioSource* Jukebox::GetTrack(std::string_view name) {
    const auto& tracks = Tracks();
    // The map's std::less<> comparator lets find take a string_view without building a
    // std::string.
    const auto found = tracks.find(name);
    return found == tracks.end() ? nullptr : found->second.Get();
}

// Turns a stored Ref into a usable reference or throws. The argument what may view a temporary
// string, so it is read during the call and must not be kept.
AudioSource& Jukebox::Live(const Ref<AudioSource>& source, std::string_view what) {
    if (!source) {
        throw std::logic_error("Jukebox '" + GetObject().Name() + "': the audio source of " +
                               std::string(what) + " has been destroyed");
    }
    return *source;
}

AudioSource& Jukebox::GetAudioSource(std::string_view name) {
    const auto& tracks = Tracks();
    const auto found = tracks.find(name);
    if (found == tracks.end()) {
        throw std::out_of_range("Jukebox '" + GetObject().Name() + "' has no track '" +
                                std::string(name) + "'");
    }
    return Live(found->second, "track '" + std::string(name) + "'");
}

AudioSource& Jukebox::GetAudioSource(std::size_t index) {
    EnsureBuilt();
    if (index >= _audioSources.size()) {
        throw std::out_of_range("Jukebox '" + GetObject().Name() + "' has no track at index " +
                                std::to_string(index) + " (" +
                                std::to_string(_audioSources.size()) + " sources)");
    }
    return Live(_audioSources[index], "index " + std::to_string(index));
}

bool Jukebox::IsPlaying(std::string_view name) {
    return GetAudioSource(name).IsPlaying();
}

bool Jukebox::IsPlaying(std::size_t index) {
    return GetAudioSource(index).IsPlaying();
}

// Does not build the tables itself: a caller must have run EnsureBuilt, or even the jukebox's own
// sources count as foreign and throw.
double Jukebox::RecordedVolume(const AudioSource& source) const {
    const auto found = _audioSourcesToOriginalVolumes.find(&source);
    if (found == _audioSourcesToOriginalVolumes.end()) {
        throw std::out_of_range("Jukebox '" + GetObject().Name() + "': '" +
                                source.GetObject().Name() + "' is not one of its audio sources");
    }
    return found->second;
}

// Leaves the volume wherever the fade had brought it, so the caller decides whether to set it or
// go on from there. A source without a fade is no error.
void Jukebox::KillFade(const AudioSource& source) {
    if (const auto found = _audioSourcesToTweens.find(&source);
        found != _audioSourcesToTweens.end()) {
        found->second.Kill();
        _audioSourcesToTweens.erase(found);
    }
}

// --- Playing

void Jukebox::PlayTrack(std::string_view name) {
    PlayWithOriginalVolume(GetAudioSource(name));
}

void Jukebox::PlayTrack(std::size_t index) {
    PlayWithOriginalVolume(GetAudioSource(index));
}

void Jukebox::PlayTrackWithVolume(std::string_view name, double volume) {
    PlayWithVolume(GetAudioSource(name), volume);
}

void Jukebox::PlayTrackWithVolume(std::size_t index, double volume) {
    PlayWithVolume(GetAudioSource(index), volume);
}

void Jukebox::PlayWithOriginalVolume(AudioSource& source) {
    // The caller's reference may come from elsewhere, so this can be the first use of the jukebox;
    // RecordedVolume needs the table filled.
    EnsureBuilt();
    PlayWithVolume(source, RecordedVolume(source));
}

void Jukebox::PlayWithVolume(AudioSource& source, double volume) {
    // A fade still running would keep writing the volume (and a fade-out would stop the new
    // play at its end).
    KillFade(source);
    source.SetVolume(volume);
    source.Play();
}

void Jukebox::PlayAsOneShot(std::string_view name) {
    AudioSource& source = GetAudioSource(name);
    auto* injector = source.GetObject().GetComponent<foundation::SkinableAudioInjector>();
    if (!injector) {
        throw std::logic_error("Jukebox '" + GetObject().Name() + "': track '" + std::string(name) +
                               "' has no SkinableAudioInjector");
    }
    // Takes the source's volume at this moment, not the recorded one: during a fade that has
    // reached 0.3, the one-shot plays at 0.3. The source itself is neither restarted nor changed.
    PlayOneShot(injector->Address(), source.OutputAudioMixerGroup(), source.Volume(),
                source.Pitch())
        .Forget(foundation::AssetManager::LogTag);
}

void Jukebox::PlayRandomTrack() {
    EnsureBuilt();
    if (_audioSources.empty()) {
        return;
    }
    // The result is used directly as an index, so the upper bound must be exclusive: with 3
    // sources, 0, 1 or 2.
    const auto index = static_cast<std::size_t>(
        platform::engine::Random::Range(0, static_cast<int>(_audioSources.size())));
    AudioSource& source = Live(_audioSources[index], "index " + std::to_string(index));
    KillFade(source);
    source.Play();
}

void Jukebox::PauseTrack(std::string_view name) {
    GetAudioSource(name).Pause();
}

void Jukebox::PauseTrack(std::size_t index) {
    GetAudioSource(index).Pause();
}

void Jukebox::UnPauseTrack(std::string_view name) {
    GetAudioSource(name).UnPause();
}

void Jukebox::UnPauseTrack(std::size_t index) {
    GetAudioSource(index).UnPause();
}

void Jukebox::StopTrack(std::string_view name) {
    GetAudioSource(name).Stop();
}

void Jukebox::StopTrack(std::size_t index) {
    GetAudioSource(index).Stop();
}

void Jukebox::MuteTrack(std::string_view name) {
    GetAudioSource(name).SetMute(true);
}

void Jukebox::UnMuteTrack(std::string_view name) {
    GetAudioSource(name).SetMute(false);
}

void Jukebox::SetMute(bool mute) {
    EnsureBuilt();
    // Remembers the last setting for the whole jukebox; MuteTrack and UnMuteTrack do not change
    // it.
    _mute = mute;
    for (const auto& source : _audioSources) {
        // A destroyed source is skipped here, not reported as Live would, so the others still get
        // the setting.
        if (source) {
            source->SetMute(mute);
        }
    }
}

// --- Fades

void Jukebox::FadeIn(std::string_view name, double duration) {
    AudioSource& source = GetAudioSource(name);
    KillFade(source);
    const double recorded = RecordedVolume(source);
    // Silenced before Play, so that no sound at the old volume slips out ahead of the tween's
    // first step.
    source.SetVolume(0);
    source.Play();
    AudioSource* target = &source;
    auto tween = Tweens::Float(0, recorded, duration, [target](double v) { target->SetVolume(v); });
    _audioSourcesToTweens[&source] = tween.SetTarget(source);
}

void Jukebox::FadeOut(std::string_view name, double duration) {
    FadeOut(GetAudioSource(name), duration);
}

void Jukebox::FadeOut(std::size_t index, double duration) {
    FadeOut(GetAudioSource(index), duration);
}

void Jukebox::FadeOut(AudioSource& source, double duration) {
    EnsureBuilt();
    // Looked up before anything changes: a source that is not the jukebox's own throws here and
    // keeps its volume.
    const double recorded = RecordedVolume(source);
    KillFade(source);
    AudioSource* target = &source;
    auto tween =
        Tweens::Float(source.Volume(), 0, duration, [target](double v) { target->SetVolume(v); });
    tween.SetTarget(source).OnComplete([target, recorded] {
        // Stop comes before the volume is restored; the other way round the track could be heard
        // again at full level.
        target->Stop();
        target->SetVolume(recorded);
    });
    _audioSourcesToTweens[&source] = tween;
}

void Jukebox::FadeAllOut(double duration) {
    EnsureBuilt();
    for (const auto& source : _audioSources) {
        if (source) {
            FadeOut(*source, duration);
        }
    }
}

// --- One-shots

Task<void> Jukebox::PlayOneShot(std::string address, Channel channel, double volume, double pitch) {
    return PlayOneShot(std::move(address), core::app::AudioManager::GetMixerGroup(channel), volume,
                       pitch);
}

// The coroutine takes address by value because it outlives the caller's string. The group is a raw
// pointer used after the load, so it must still be valid then.
Task<void> Jukebox::PlayOneShot(std::string address, AudioMixerGroup* group, double volume,
                                double pitch) {
    auto load =
        co_await foundation::AssetManager::LoadSkinnedAssetAsync<platform::content::AudioClip>(
            address, true);
    if (!load.Asset) {
        co_return;
    }
    Object& object = Object::Create(std::string(OneShotObjectName));
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(
        std::make_shared<const platform::device::AudioClip>(address, load.Asset->LengthSeconds()));
    source.SetVolume(Clamped(volume, 0, 1));
    source.SetPitch(Clamped(pitch, 0, MaxOneShotPitch));
    source.SetOutputAudioMixerGroup(group);
    source.Play();

    const double scale = std::max(platform::engine::Time::TimeScale(), MinOneShotTimeScale);
    // Cut down to whole milliseconds: a clip of 2.3456 s waits 2.345 s at time scale 1, and 0.023
    // s at time scale 0, where the 0.01 minimum applies.
    const double wait = std::trunc(load.Asset->LengthSeconds() * scale * 1000.0) / 1000.0;
    auto& life = object.AddComponent<OneShotLife>(load.Handle);
    // Fetched before Begin, which may destroy the object and life with it; after that call life
    // must not be used.
    Task<void> done = life.Done();
    life.Begin(wait);
    co_await done;
}

}  // namespace ui
