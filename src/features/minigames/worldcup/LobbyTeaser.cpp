/*
 * Shows the time left until the open match starts and opens the main scene on a tap. Initialize
 * starts a repeating action that calls UpdateTimer, which asks the event for the open match afresh
 * on each run.
 */
#include "features/minigames/worldcup/LobbyTeaser.h"

#include <chrono>

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/minigames/worldcup/WorldcupEvent.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"

namespace features::minigames::Worldcup {

void LobbyTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultTeaser::Initialize(teaser);
    foundation::ExtensionMethods::DelayActionWithId(
        *this, "updateTime", foundation::Action(this, &LobbyTeaser::UpdateTimer), 1.0, -1, true);
}

void LobbyTeaser::UpdateTimer() {
    const auto* event = Event::Instance();
    const auto open = event ? event->GetOpenGame() : std::nullopt;
    if (!open) {
        return;
    }
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    const auto left = open->Match_start - now;
    // A start that has passed leaves the last text standing; exactly 0 seconds is still drawn. The
    // repeating action itself is not stopped here.
    if (left < 0) {
        return;
    }
    if (auto* label = timeLabel.Get()) {
        label->SetText(core::l10n::CoreExtensionMethods::Readable(std::chrono::seconds(left), true,
                                                                  true, true, 4));
    }
}

void LobbyTeaser::Clicked() {
    if (auto* event = Event::Instance()) {
        event->ShowMainScene(false);
    }
}

}  // namespace features::minigames::Worldcup
