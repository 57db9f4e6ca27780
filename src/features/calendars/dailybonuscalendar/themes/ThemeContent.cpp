#include "features/calendars/dailybonuscalendar/themes/ThemeContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/SceneSkeleton.h"
#include "features/calendars/dailybonuscalendar/themes/CarnivalSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/EgyptSoundController.h"
#include "features/calendars/dailybonuscalendar/themes/RandomPositioner.h"
#include "platform/device/audio/AudioClip.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/Jukebox.h"

namespace features::calendars::DailyBonusCalendar::Themes {

namespace {

using platform::engine::Object;

// The theme's sounds: one source per track under a jukebox, and the controller beside it.
template <class Controller, class Sounds>
void AddSounds(Object& root, const std::vector<std::pair<Sounds, double>>& tracks) {
    Object& sounds = Object::Create("ThemeSounds", &root);
    for (const auto& [sound, seconds] : tracks) {
        const std::string name =
            std::string(Controller::BaseSfxAddress) + std::string(NameOf(sound));
        Object::Create(name, &sounds)
            .AddComponent<platform::device::AudioSource>()
            .SetClip(std::make_shared<platform::device::AudioClip>(name, seconds));
    }
    sounds.AddComponent<ui::Jukebox>();
    sounds.AddComponent<Controller>();
}

void DecorateEgypt(Object& root, Object& window) {
    using Egypt::SoundsList;
    AddSounds<Egypt::EgyptSoundController, SoundsList>(root, {{SoundsList::ambient, 30},
                                                              {SoundsList::click, 0.3},
                                                              {SoundsList::collect, 1.2},
                                                              {SoundsList::intro_1, 3},
                                                              {SoundsList::intro_2, 3},
                                                              {SoundsList::intro_3, 3},
                                                              {SoundsList::intro_4, 3},
                                                              {SoundsList::new_door, 1.5},
                                                              {SoundsList::popup_1, 0.6},
                                                              {SoundsList::popup_2, 0.6},
                                                              {SoundsList::showReward_1, 2},
                                                              {SoundsList::showReward_2, 2},
                                                              {SoundsList::zoom_long, 1.5},
                                                              {SoundsList::zoom_short, 1}});
    // The tomb behind the strip: rooms, the pillars between them and the blurred front pillar.
    Object& tomb = content::AddRect(window, "EgyptTomb", 0, 20, 1240, 520);
    tomb.SetAsFirstSibling();
    for (int i = 0; i < 3; ++i) {
        content::AddBox(tomb, "Room" + std::to_string(i), -400 + 400 * i, 0, 360, 420,
                        {0.45, 0.35, 0.2, 1});
    }
    for (int i = 0; i < 2; ++i) {
        content::AddBox(tomb, "Pillar" + std::to_string(i), -200 + 400 * i, 0, 60, 520,
                        {0.6, 0.5, 0.3, 1});
    }
    Object& front = content::AddBox(tomb, "FrontPillar", 560, 0, 90, 520, {0.55, 0.45, 0.28, 1});
    Object& blurry =
        content::AddBox(front, "BlurryPillar", 0, 0, 110, 520, {0.55, 0.45, 0.28, 0.6});
    blurry.AddComponent<platform::ui::CanvasGroup>().SetAlpha(0);
}

void DecorateCarnival(Object& root) {
    using Carnival::SoundsList;
    AddSounds<Carnival::CarnivalSoundController, SoundsList>(root, {{SoundsList::ambient, 30},
                                                                    {SoundsList::click, 0.3},
                                                                    {SoundsList::collect, 1.2},
                                                                    {SoundsList::intro_1, 3},
                                                                    {SoundsList::new_door, 1.5},
                                                                    {SoundsList::popup_1, 0.6},
                                                                    {SoundsList::popup_2, 0.6},
                                                                    {SoundsList::showReward_1, 2},
                                                                    {SoundsList::showReward_2, 2}});
}

void DecorateHalloween(Object& window) {
    const std::pair<const char*, platform::engine::Vector2> decorations[] = {
        {"Bat", {-520, 260}}, {"Pumpkin", {540, -250}}, {"Ghost", {520, 250}}};
    for (const auto& [name, at] : decorations) {
        Object& decoration = content::AddBox(window, name, at.x, at.y, 60, 60, {0.9, 0.45, 0.1, 1});
        auto& positioner = decoration.AddComponent<Halloween::RandomPositioner>();
        positioner.xShiftUp = 30;
        positioner.xShiftDown = -30;
        positioner.yShiftUp = 20;
        positioner.yShiftDown = -20;
    }
}

void DecorateXmas(Object& window) {
    Object& houses = content::AddRect(window, "XmasHouses", 0, -250, 1200, 80);
    for (int i = 0; i < 5; ++i) {
        content::AddBox(houses, "House" + std::to_string(i + 1), -480 + 240 * i, 0, 120, 70,
                        {0.7, 0.15, 0.15, 1});
    }
}

}  // namespace

void DecorateMainScene(std::string_view variant, Object& root, Object& window) {
    if (variant == "egypt") {
        DecorateEgypt(root, window);
    } else if (variant == "carnival") {
        DecorateCarnival(root);
    } else if (variant == "halloween") {
        DecorateHalloween(window);
    } else if (variant == "xmas2022") {
        DecorateXmas(window);
    }
}

}  // namespace features::calendars::DailyBonusCalendar::Themes
