/*
 * Shows the open match and counts down to its start. Initialize looks up the match, fills the
 * scene once through UpdateUI and schedules the first UpdateTimer, which then schedules itself
 * again. The flags go through three steps: hidden, given their addresses, and shown at the next
 * fixed update.
 */
#include "features/minigames/worldcup/MainScene.h"

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/worldcup/MatchSides.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "features/minigames/worldcup/WorldcupLogChannel.h"
#include "foundation/Log.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"

namespace features::minigames::Worldcup {

namespace {

std::string Translated(const std::string& slug, const std::string& key, const std::string& value) {
    auto* l10n = core::l10n::LocalizationManager::Running();
    // Without a running localization manager the raw slug is returned, so the label shows the key
    // and not an empty text.
    return l10n ? l10n->GetTranslatedText(slug, core::l10n::TextReplacement(key, value)) : slug;
}

void MainSceneSetText(const platform::engine::Ref<foundation::SkinableText>& label,
                      const std::string& text) {
    if (auto* shown = label.Get()) {
        shown->SetText(text);
    }
}

void ShowFlag(const platform::engine::Ref<foundation::SkinableImage>& flag, bool shown) {
    if (auto* image = flag.Get()) {
        image->GetObject().SetActive(shown);
    }
}

}  // namespace

void MainScene::Initialize(const core::scenes::SceneParameter&) {
    // Hidden first, so that no flag is visible before UpdateUI has set the address for this match.
    ShowFlag(flagLeft, false);
    ShowFlag(flagRight, false);
    MainSceneSetText(divider, ":");
    const auto* event = Event::Instance();
    const auto open = event ? event->GetOpenGame() : std::nullopt;
    if (!open) {
        // Closing is put off to the next fixed update, so the scene is not closed from inside its
        // own initialization. The return also keeps the countdown from starting.
        foundation::ExtensionMethods::DelayActionNextFixedUpdate(
            *this, foundation::Action(this, &MainScene::CloseScene));
        return;
    }
    UpdateUI(*open);
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &MainScene::UpdateTimer), FirstTick);
}

void MainScene::UpdateUI(const Config& match) {
    // A copy, so Match() stays valid after the caller's object is gone. The countdown does not use
    // it and asks the event again.
    _match = match;
    const auto* event = Event::Instance();
    const auto sides = MatchSides::Of(match, Event::GetMyCountry());
    // Without an event the maximum bonus is shown as 0, in the header as well as on the badge.
    const std::string percent = std::to_string(event ? event->GetPercentageChipsMax() : 0);
    if (auto* image = flagLeft.Get()) {
        image->SetAddress(std::string(Event::FlagsFolder) + sides.left);
    }
    if (auto* image = flagRight.Get()) {
        image->SetAddress(std::string(Event::FlagsFolder) + sides.right);
    }
    MainSceneSetText(textLeft, event ? event->GetLongCountyCode(sides.left) : sides.left);
    MainSceneSetText(textRight, event ? event->GetLongCountyCode(sides.right) : sides.right);
    MainSceneSetText(header, Translated("worldcup.main_header_1", "amount", percent));
    MainSceneSetText(
        desc, Translated("worldcup.main_desc_1", "country", Event::GetCountryNameById(sides.left)));
    MainSceneSetText(badgeUpTo, Translated("worldcup.up_to", "amount", percent));
    // The scene may be gone before the delayed call runs. The Ref lets the callback notice that
    // and skip the flags.
    const platform::engine::Ref<MainScene> self(this);
    foundation::ExtensionMethods::DelayActionNextFixedUpdate(*this, [self] {
        if (auto* scene = self.Get()) {
            ShowFlag(scene->flagLeft, true);
            ShowFlag(scene->flagRight, true);
        }
    });
}

// Each run schedules only the next one, so either early return ends the countdown for good and
// leaves the last text in place.
void MainScene::UpdateTimer() {
    const auto* event = Event::Instance();
    const auto open = event ? event->GetOpenGame() : std::nullopt;
    if (!open) {
        return;
    }
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    const auto left = open->Match_start - now;
    // With 0 seconds left the text is still drawn and one more run is scheduled; the first run
    // that finds a negative value, such as -1, stops.
    if (left < 0) {
        return;
    }
    MainSceneSetText(timeButtonText, core::l10n::CoreExtensionMethods::Formatted(
                                         std::chrono::seconds(left), true, true));
    // The interval is a little shorter than the one-second step of the text, so a slightly late
    // run does not normally skip a second.
    foundation::ExtensionMethods::DelayAction(
        *this, foundation::Action(this, &MainScene::UpdateTimer), TickInterval);
}

void MainScene::ShowInfoView() {
    foundation::Log::Print("MainScene - ShowInfoView", LogChannelName);
    if (auto* event = Event::Instance()) {
        event->ShowInfoView();
    }
}

void MainScene::ShowShop() {
    foundation::Log::Print("MainScene - ShowShop", LogChannelName);
    core::scenes::ScenesManager::Helper().ShowShop("chips");
}

}  // namespace features::minigames::Worldcup
