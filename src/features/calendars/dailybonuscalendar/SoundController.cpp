/*
 * Plays a calendar scene's sounds through its jukebox and keeps the mute flag in step with the
 * app. Awake registers the controller, takes a hold on the app's mute and applies the stored flag;
 * OnDestroy undoes this and passes the instance on. The named play methods draw a random sound
 * whose track exists and hand it to Play, which maps it to a track name and starts it. The
 * registry is shared by all controllers, while the Egypt theme keeps a controller out of it and
 * silent.
 */
#include "features/calendars/dailybonuscalendar/SoundController.h"

#include <algorithm>
#include <optional>

#include "core/config/AudioManager.h"
#include "features/calendars/dailybonuscalendar/CalendarMute.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/DailyBonusCalendarLogChannel.h"
#include "foundation/LocalStorage.h"
#include "foundation/Log.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "ui/Jukebox.h"

namespace features::calendars::DailyBonusCalendar {

namespace {

using foundation::Log;
using Sounds = SoundController::DefaultSounds;

// The controllers alive, oldest first.
struct Registry {
    // Refs rather than plain pointers: a controller that is gone reads as empty and can be pruned.
    std::vector<platform::engine::Ref<SoundController>> alive;
    platform::engine::Ref<SoundController> instance;
};

Registry& Controllers() {
    static Registry registry;
    return registry;
}

void Prune(Registry& registry) {
    std::erase_if(registry.alive, [](const auto& ref) { return !ref; });
}

bool IsEgypt() {
    auto* event = Event::Instance();
    // Without an event the answer is false, so controllers then register and play as usual.
    return event && event->IsEgyptTheme();
}

std::string SoundName(Sounds sound) {
    return std::to_string(static_cast<int>(sound));
}

}  // namespace

SoundController* SoundController::Instance() {
    return Controllers().instance.Get();
}

const std::map<Sounds, std::string>& SoundController::SoundTrackNameMapping() {
    static const std::map<Sounds, std::string> mapping{
        {Sounds::Ambient, ""},
        {Sounds::Intro1, "intro01"},
        {Sounds::Intro2, "intro02"},
        {Sounds::Intro3, "intro03"},
        {Sounds::DayClick1, "dayclick01"},
        {Sounds::DayClick2, "dayclick02"},
        {Sounds::DayClick3, "dayclick03"},
        {Sounds::DayClick4, "dayclick04"},
        {Sounds::DayClick5, "dayclick05"},
        {Sounds::DayClick6, "dayclick06"},
        {Sounds::DayClick7, "dayclick07"},
        {Sounds::ShowDayReward, "showdayreward"},
        {Sounds::OpenDay01, "openday01"},
        {Sounds::OpenDay02, "openday02"},
        {Sounds::AmbientFX01, "ambientfx01"},
        {Sounds::AmbientFX02, "ambientfx02"},
    };
    return mapping;
}

const std::string* SoundController::GetSoundTrackName(DefaultSounds sound) {
    const auto& mapping = SoundTrackNameMapping();
    const auto found = mapping.find(sound);
    return found == mapping.end() ? nullptr : &found->second;
}

void SoundController::Awake() {
    if (IsEgypt()) {
        return;
    }
    auto& registry = Controllers();
    Prune(registry);
    // Comes before UpdateSoundStatus below, which overwrites the app's mute; held any later, the
    // value to give back would already be the calendar's own.
    CalendarMute::Hold();
    registry.alive.emplace_back(this);
    registry.instance = this;
    _registered = true;
    if (auto* event = Event::Instance()) {
        _soundStatus = event->SoundStatusChanged.SubscribeScoped(
            [](bool isMute) { UpdateSoundStatus(isMute); });
    }
    // Applies the stored flag at once, since SoundStatusChanged reports only later changes. With
    // nothing stored it unmutes the app and writes false.
    UpdateSoundStatus(foundation::LocalStorage::GetPlayerPref(Event::SoundStatusKey(), false));
}

void SoundController::OnDestroy() {
    _soundStatus.Reset();
    // Tests what Awake did, not the current theme: the event may have changed or gone since, and
    // Release must match exactly one Hold.
    if (!_registered) {
        return;
    }
    _registered = false;
    auto& registry = Controllers();
    std::erase_if(registry.alive, [this](const auto& ref) { return !ref || ref.Get() == this; });
    // With A and B alive and B the instance, destroying B hands over to A, the newest one left;
    // destroying A leaves B in place. The list must lose this controller first, or it could be
    // chosen again.
    if (registry.instance.Get() == this || !registry.instance) {
        registry.instance = registry.alive.empty() ? platform::engine::Ref<SoundController>()
                                                   : registry.alive.back();
    }
    CalendarMute::Release();
}

// Sets and stores the flag together, so the next controller's Awake reads back what was last
// applied.
void SoundController::UpdateSoundStatus(bool isMute) {
    core::app::AudioManager::Instance().SetMuted(isMute);
    foundation::LocalStorage::SetPlayerPref(Event::SoundStatusKey(), isMute);
}

std::string SoundController::BaseSoundAddress() {
    auto* event = Event::Instance();
    return event ? event->GetAssetAddressVariant("sounds/") : std::string();
}

bool SoundController::Silent() const {
    return IsEgypt();
}

bool SoundController::HasTrack(const std::string& name) {
    auto* box = jukebox.Get();
    return box && box->GetTrack(name) != nullptr;
}

double SoundController::Play(DefaultSounds sound) {
    // None is what GetRandomSfx returns when it finds no track, so it ends here quietly, without a
    // log entry.
    if (Silent() || sound == DefaultSounds::None) {
        return 0;
    }
    const auto* name = GetSoundTrackName(sound);
    if (!name) {
        Log::Print("Track not found for " + SoundName(sound), LogChannelName);
        return 0;
    }
    return Play(*name, false);
}

double SoundController::Play(const std::string& trackName, bool loop) {
    if (Silent()) {
        return 0;
    }
    auto* box = jukebox.Get();
    auto* source = box ? box->GetTrack(trackName) : nullptr;
    if (!source) {
        Log::Print("Track not found: " + trackName, LogChannelName);
        return 0;
    }
    if (!source->Clip()) {
        Log::Print("Track has no clip: " + trackName, LogChannelName);
        return 0;
    }
    source->SetLoop(loop);
    // A loop that is already running isn't restarted, and 0 is returned because nothing new began.
    if (loop && source->IsPlaying()) {
        return 0;
    }
    box->PlayTrack(trackName);
    return source->Clip()->Length();
}

void SoundController::Stop(DefaultSounds sound) {
    const auto* name = GetSoundTrackName(sound);
    if (!Silent() && name && HasTrack(*name)) {
        jukebox.Get()->StopTrack(*name);
    }
}

// Day tracks are named by plain number, so day 5 is "day5" without a leading zero. A missing track
// or clip is passed over without a log entry.
void SoundController::StopDayVisible(int dayNumber) {
    const std::string name = "day" + std::to_string(dayNumber);
    auto* box = jukebox.Get();
    auto* source = box && !Silent() ? box->GetTrack(name) : nullptr;
    if (source && source->Clip()) {
        box->StopTrack(name);
    }
}

SoundController::DefaultSounds SoundController::GetRandomSfx(
    const std::vector<DefaultSounds>& sounds) {
    if (sounds.empty()) {
        return DefaultSounds::None;
    }
    // Draws are independent and may repeat, so None can come back although a track exists: with
    // one of three present, all ten draws miss with a chance of (2/3)^10, about 1.7 %.
    for (int draw = 0; draw < RandomDraws; ++draw) {
        const auto pick = sounds[static_cast<std::size_t>(
            platform::engine::Random::Range(0, static_cast<int>(sounds.size())))];
        const auto* name = GetSoundTrackName(pick);
        if (name && HasTrack(*name)) {
            return pick;
        }
    }
    return DefaultSounds::None;
}

void SoundController::PlayIntro() {
    if (Silent()) {
        return;
    }
    // The length becomes the delay before the ambient effect, so the two don't overlap. If no
    // intro played it is 0 and the effect follows without a wait.
    const double length = Play(GetRandomSfx({Sounds::Intro1, Sounds::Intro2, Sounds::Intro3}));
    // The scene may close during the intro, so the delayed call checks a Ref instead of relying on
    // this.
    const platform::engine::Ref<SoundController> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* controller = self.Get()) {
                controller->PlayAmbientFx();
            }
        },
        length);
}

void SoundController::PlayAmbientFx() {
    Play(GetRandomSfx({Sounds::AmbientFX01, Sounds::AmbientFX02}));
}

void SoundController::PlayOpenDay() {
    Play(GetRandomSfx({Sounds::OpenDay01, Sounds::OpenDay02}));
}

void SoundController::PlayDayClick() {
    Play(GetRandomSfx({Sounds::DayClick1, Sounds::DayClick2, Sounds::DayClick3, Sounds::DayClick4,
                       Sounds::DayClick5, Sounds::DayClick6, Sounds::DayClick7}));
}

}  // namespace features::calendars::DailyBonusCalendar
