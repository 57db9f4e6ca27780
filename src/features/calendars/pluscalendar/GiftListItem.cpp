/*
 * Adds the gift's badge, countdown and progress text to the common stage row. The base class draws
 * the row first; OnUpdate then draws the gift's parts, at once and again on each event update. A
 * repeating action under CountdownId calls Tick every second until StopCountdown clears it.
 */
#include "features/calendars/pluscalendar/GiftListItem.h"

#include <algorithm>
#include <chrono>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/pluscalendar/CollectButton.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::calendars::PlusCalendar {

// The gift is not part of the total, but the count includes every stage with collected free
// rewards, hence the cap. With 25 stages, 10 collected gives "10/24 ", and all 25 collected gives
// "24/24 ".
std::string GiftListItem::InfoPrefix(const Network::Data& data) {
    const auto all = static_cast<std::int64_t>(data.Stages.size()) - 1;
    const auto collected =
        std::count_if(data.Stages.begin(), data.Stages.end(),
                      [](const Network::Stage& s) { return s.CollectedRewardsFree; });
    return std::to_string(std::min<std::int64_t>(collected, all)) + "/" + std::to_string(all) + " ";
}

void GiftListItem::Initialize(GameTeaser* gameTeaser, const Network::Stage& initialStage,
                              bool wasReplaced) {
    // Must come before OnUpdate: it stores the stage number that Stage() needs, and sets the
    // collect button with false, which OnUpdate then replaces with true.
    DefaultListItem::Initialize(gameTeaser, initialStage, wasReplaced);
    if (auto* event = Event::Instance()) {
        const platform::engine::Ref<GiftListItem> self(this);
        _updated = event->Updated.SubscribeScoped([self](Event&) {
            if (auto* item = self.Get()) {
                item->OnUpdate();
            }
        });
    }
    OnUpdate();
}

void GiftListItem::OnUpdate() {
    const auto* stage = Stage();
    const auto* event = Event::Instance();
    if (!stage || !event || !event->Data()) {
        return;
    }
    const bool running = stage->Status == Network::StageStatus::Running;
    ui::SetShown(giftBadge, !running);
    ui::SetShown(giftBadgeActive, running);
    // The countdown belongs only to a gift that is locked and not yet collectable.
    if (stage->Status != Network::StageStatus::Locked || stage->Collectable()) {
        StopCountdown();
    } else {
        ui::SetShown(durationTimerBg, true);
        if (durationTimer) {
            durationTimer->GetObject().SetActive(true);
        }
        foundation::ExtensionMethods::DelayActionWithId(
            *this, CountdownId, [this] { Tick(); }, 1.0, -1, true);
    }
    // Checked after the countdown was started, so a true result from the button also ends one
    // begun just above.
    if (collectButtonDisplay && collectButtonDisplay->Set(*stage, true)) {
        StopCountdown();
    }
    if (infoText) {
        infoText->SetPrefix(InfoPrefix(*event->Data()));
    }
}

// Shows the time from the server's now to ExpireLastGoal: 5000 against 1400 leaves 3600 seconds,
// one hour.
void GiftListItem::Tick() {
    const auto* event = Event::Instance();
    if (!durationTimer || !event || !event->Data()) {
        return;
    }
    const auto left = std::chrono::seconds(event->Data()->ExpireLastGoal - Network::ServerNow());
    durationTimer->SetText(core::l10n::CoreExtensionMethods::Readable(left, true, true, true, 2));
}

// Clears the repeating action as well as the display, so no tick goes on behind a hidden label.
void GiftListItem::StopCountdown() {
    foundation::ExtensionMethods::ClearDelayedActionWithId(*this, CountdownId);
    ui::SetShown(durationTimerBg, false);
    if (durationTimer) {
        durationTimer->GetObject().SetActive(false);
    }
}

void GiftListItem::OnDestroy() {
    _updated.Reset();
    DefaultListItem::OnDestroy();
}

}  // namespace features::calendars::PlusCalendar
