/*
 * Describes what the event currently shows and writes it as a line when the description's key
 * changes. Update polls Describe, which reads the running scenes' controllers and prefers a filled
 * collect popup to the main scene.
 */
#include "features/minigames/worldcup/WorldcupLine.h"

#include <string>
#include <vector>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/worldcup/CollectScene.h"
#include "features/minigames/worldcup/MainScene.h"
#include "features/minigames/worldcup/MatchSides.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/engine/Scene.h"
#include "ui/player/RunningScene.h"

namespace features::minigames::Worldcup {

namespace {

template <class T>
T* Controller(std::string_view address) {
    // Gives null both when the scene is not running and when it holds no such controller, so
    // callers need one test.
    auto* scene = ui::player::RunningScene(address);
    const auto found = scene ? scene->FindComponents<T>(true) : std::vector<T*>{};
    return found.empty() ? nullptr : found.front();
}

// The text, and what must change for a new line: the countdown is written once, as it first
// shows, not at every tick.
struct Described {
    std::string text;
    std::string key;
};

Described Describe() {
    // An empty status means the popup has no stake yet; the main scene is then described instead.
    if (const auto* collect = Controller<CollectScene>(Event::CollectSceneAddress);
        collect && !collect->StakeStatus().empty()) {
        const std::string amount = platform::device::NumberFormatter::FormatInteger(
            collect->RewardAmount(), core::l10n::CoreExtensionMethods::EmptyNfi());
        const std::string& status = collect->StakeStatus();
        // Only "collectable" is reworded, to "win"; another status, such as "loose", is printed as
        // it is.
        std::string text = "World cup: collect " + amount + " chips | " +
                           (status == "collectable" ? std::string("win") : status);
        return {text, text};
    }
    const auto* main = Controller<MainScene>(Event::MainSceneAddress);
    const auto* event = Event::Instance();
    const auto* time = main ? main->timeButtonText.Get() : nullptr;
    // Waits for the countdown text, so the line is not written with a blank kick-off time.
    if (!main || !main->Match() || !event || !time || time->GetText().empty()) {
        return {};
    }
    const auto sides = MatchSides::Of(*main->Match(), Event::GetMyCountry());
    const std::string match = "World cup: " + sides.left + " – " + sides.right;
    const std::string bonus = " | up to +" + std::to_string(event->GetPercentageChipsMax()) + "%";
    // When the countdown goes from 09:58 to 09:57 the text differs but the key stays "World cup:
    // DE – FR | up to +200%", so no second line is written.
    return {match + " | kick-off " + time->GetText() + bonus, match + bonus};
}

}  // namespace

void WorldcupLine::Update() {
    const auto described = Describe();
    if (described.key.empty()) {
        // Forgetting the last key lets the same line be written again when the scene is reopened.
        _last.Clear();
        return;
    }
    if (_last.Changed(described.key)) {
        WriteLine(described.text);
    }
}

}  // namespace features::minigames::Worldcup
