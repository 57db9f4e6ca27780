/*
 * Plays the Egypt theme's sounds through whichever controller last woke up. Awake stores a
 * reference to the component in a function-local static, and the static calls read it through
 * Instance, so callers need no pointer of their own. The helpers go through Play or Stop, which
 * turn the enumerator into a track name; where a sound has variants, one is drawn at random first.
 */
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"

#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"

namespace features::calendars::DailyBonusCalendar::Themes::Egypt {

namespace {

platform::engine::Ref<EgyptSoundController>& Current() {
    static platform::engine::Ref<EgyptSoundController> current;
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
        case SoundsList::intro_2:
            return "intro_2";
        case SoundsList::intro_3:
            return "intro_3";
        case SoundsList::intro_4:
            return "intro_4";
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
        case SoundsList::zoom_long:
            return "zoom_long";
        case SoundsList::zoom_short:
            return "zoom_short";
    }
    // Reached only by a value cast from outside the enumeration, since the switch covers the
    // declared ones.
    return "";
}

void EgyptSoundController::Awake() {
    // Registered before the base runs, so static calls made during the base Awake already find
    // this controller.
    Current() = platform::engine::Ref<EgyptSoundController>(this);
    ThemeSoundController::Awake();
}

EgyptSoundController* EgyptSoundController::Instance() {
    return Current().Get();
}

double EgyptSoundController::Play(SoundsList sound, bool loop) {
    auto* controller = Instance();
    return controller ? controller->PlayTrack(std::string(NameOf(sound)), loop) : 0;
}

void EgyptSoundController::Stop(SoundsList sound) {
    if (auto* controller = Instance()) {
        controller->StopTrack(std::string(NameOf(sound)));
    }
}

SoundsList EgyptSoundController::GetRandomSfx(const std::vector<SoundsList>& sounds) {
    // Range leaves out its upper bound, so a list of four gives an index from 0 to 3. The list
    // must not be empty.
    return sounds[static_cast<std::size_t>(
        platform::engine::Random::Range(0, static_cast<int>(sounds.size())))];
}

void EgyptSoundController::PlayAmbient() {
    Play(SoundsList::ambient, true);
}

void EgyptSoundController::StopAmbient() {
    Stop(SoundsList::ambient);
}

void EgyptSoundController::Click() {
    Play(SoundsList::click);
}

void EgyptSoundController::NewDoor() {
    Play(SoundsList::new_door);
}

void EgyptSoundController::PopUp() {
    Play(GetRandomSfx({SoundsList::popup_1, SoundsList::popup_2}));
}

void EgyptSoundController::ShowReward() {
    Play(GetRandomSfx({SoundsList::showReward_1, SoundsList::showReward_2}));
}

void EgyptSoundController::Collect() {
    Play(SoundsList::collect);
}

void EgyptSoundController::ZoomIn() {
    Play(SoundsList::zoom_short);
}

void EgyptSoundController::Intro() {
    auto* controller = Instance();
    if (!controller) {
        return;
    }
    const double length = Play(GetRandomSfx(
        {SoundsList::intro_1, SoundsList::intro_2, SoundsList::intro_3, SoundsList::intro_4}));
    // With a 3 s intro the ambient loop starts after 2 s and overlaps the last second. The action
    // is tied to the controller, which is why a null one has to return early above.
    foundation::ExtensionMethods::DelayAction(
        *controller, [] { PlayAmbient(); }, length * 2 / 3);
}

}  // namespace features::calendars::DailyBonusCalendar::Themes::Egypt
