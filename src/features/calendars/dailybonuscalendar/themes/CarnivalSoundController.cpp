/*
 * Plays the Carnival theme's sounds through static calls that reach whichever controller woke
 * last. Each named helper picks a SoundsList value, Play or Stop turns it into a track name with
 * NameOf, and the controller inherited from ThemeSoundController does the rest. Intro chains the
 * intro track to the looping ambient one.
 */
#include "features/calendars/dailybonuscalendar/themes/CarnivalSoundController.h"

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar::Themes::Carnival {

namespace {

// The shared slot is a Ref, so it yields null once its controller is gone, and callers must check
// for that.
platform::engine::Ref<CarnivalSoundController>& Current() {
    static platform::engine::Ref<CarnivalSoundController> current;
    return current;
}

}  // namespace

std::string_view NameOf(SoundsList sound) {
    switch (sound) {
        case SoundsList::ambient:
            return "ambient";
        case SoundsList::click:
            return "click";
        case SoundsList::collect:
            return "collect";
        case SoundsList::intro_1:
            return "intro_1";
        case SoundsList::new_door:
            return "new_door";
        case SoundsList::popup_1:
            return "popup_1";
        case SoundsList::popup_2:
            return "popup_2";
        case SoundsList::showReward_1:
            return "showReward_1";
        case SoundsList::showReward_2:
            return "showReward_2";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

void CarnivalSoundController::Awake() {
    // A later controller replaces an earlier one here, and from then on the static calls go to the
    // newer.
    Current() = platform::engine::Ref<CarnivalSoundController>(this);
    ThemeSoundController::Awake();
}

CarnivalSoundController* CarnivalSoundController::Instance() {
    return Current().Get();
}

// Returns what PlayTrack reports, which Intro uses as the track's length in seconds, or 0 without
// a controller.
double CarnivalSoundController::Play(SoundsList sound, bool loop) {
    auto* controller = Instance();
    return controller ? controller->PlayTrack(std::string(NameOf(sound)), loop) : 0;
}

void CarnivalSoundController::Stop(SoundsList sound) {
    if (auto* controller = Instance()) {
        controller->StopTrack(std::string(NameOf(sound)));
    }
}

// The list must hold at least one sound, since the drawn index is used without a check for an
// empty list.
SoundsList CarnivalSoundController::GetRandomSfx(const std::vector<SoundsList>& sounds) {
    return sounds[static_cast<std::size_t>(
        platform::engine::Random::Range(0, static_cast<int>(sounds.size())))];
}

void CarnivalSoundController::PlayAmbient() {
    Play(SoundsList::ambient, true);
}

void CarnivalSoundController::StopAmbient() {
    Stop(SoundsList::ambient);
}

void CarnivalSoundController::Click() {
    Play(SoundsList::click);
}

void CarnivalSoundController::NewDoor() {
    Play(SoundsList::new_door);
}

void CarnivalSoundController::PopUp() {
    Play(GetRandomSfx({SoundsList::popup_1, SoundsList::popup_2}));
}

void CarnivalSoundController::ShowReward() {
    Play(GetRandomSfx({SoundsList::showReward_1, SoundsList::showReward_2}));
}

void CarnivalSoundController::Collect() {
    Play(SoundsList::collect);
}

void CarnivalSoundController::Intro() {
    auto* controller = Instance();
    if (!controller) {
        return;
    }
    const double length = Play(SoundsList::intro_1);
    // An intro of 3 s starts the ambient loop after 3 + 5 = 8 s. The delay is bound to this
    // controller, but PlayAmbient looks up the current one again when it fires.
    foundation::ExtensionMethods::DelayAction(
        *controller, [] { PlayAmbient(); }, length + AmbientAfterIntro);
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Carnival
