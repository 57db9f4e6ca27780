/*
 * Drives a header with a countdown to the round's end and an animated gem total. The service's
 * round end event reaches TimeUpdated, which starts a repeating timer; UpdateTime recomputes the
 * time left on each tick until it reaches zero and the header hides. The gem total runs
 * separately: UpdateTotalGems tweens from the last finished total to the new one, and
 * GemsCountEnded settles the number and announces it.
 */
#include "features/competitions/diamondbash/TeaserHeader.h"

#include "core/data/DataManager.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/competitions/diamondbash/DiamondBashEvent.h"
#include "foundation/assets/GelvUtils.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "ui/layout/ImageFX.h"

namespace features::competitions::DiamondBash {

namespace {

using platform::engine::Ref;

constexpr const char* NoTime = "00:00";

// Measured against the server's clock, not the device's. The result is negative once the end has
// passed, which UpdateTime treats like zero.
std::chrono::seconds Until(const foundation::DateTime& end) {
    return std::chrono::seconds(
        foundation::UnixTime::ToTimestamp(end) -
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime()));
}

}  // namespace

// The wanted state is recorded even when there is no content object to switch.
void TeaserHeader::SetVisibility(bool visible) {
    _visibility = visible;
    if (auto* shown = content.Get()) {
        shown->SetActive(visible);
    }
}

// The header stays hidden until the service reports an end time.
void TeaserHeader::Initialize() {
    SetVisibility(false);
    if (auto* service = LiveService()) {
        const Ref<TeaserHeader> self(this);
        _roundEnd = service->OnRoundEndTimeReceived.SubscribeScoped(
            [self](const Competition2Shared::Service::RoundEndTime& endTime) {
                if (auto* header = self.Get()) {
                    header->TimeUpdated(endTime);
                }
            });
    }
}

void TeaserHeader::TimeUpdated(const Competition2Shared::Service::RoundEndTime& endTime) {
    if (!endTime) {
        SetVisibility(false);
        return;
    }
    StartCounting(*endTime);
    // Has to follow StartCounting, which calls StopTime and so hides the header.
    SetVisibility(true);
}

void TeaserHeader::StartCounting(const foundation::DateTime& endTime) {
    StopTime();
    _expireDate = endTime;
    const Ref<TeaserHeader> self(this);
    foundation::ExtensionMethods::DelayAction(
        *this,
        [self] {
            if (auto* header = self.Get()) {
                header->UpdateTime();
            }
        },
        1.0, -1, true);
}

void TeaserHeader::UpdateTime() {
    _remaining = _expireDate ? Until(*_expireDate) : std::chrono::seconds(0);
    if (_remaining.count() <= 0) {
        // Ends the repeating timer from within its own tick, so no further tick follows at zero.
        StopTime();
        SetVisibility(false);
        return;
    }
    if (auto* text = remainingTime.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::Formatted(_remaining, true, true));
    }
}

void TeaserHeader::StopTime() {
    foundation::ExtensionMethods::ClearAllDelayedActions(*this);
    _expireDate.reset();
    _remaining = std::chrono::seconds(0);
    if (auto* text = remainingTime.Get()) {
        text->SetText(NoTime);
    }
    SetVisibility(false);
}

// Gives the value computed by the latest tick rather than reading the clock again; after StopTime
// it is the same text the label shows.
std::string TeaserHeader::RemainingText() const {
    return _remaining.count() > 0
               ? core::l10n::CoreExtensionMethods::Formatted(_remaining, true, true)
               : std::string(NoTime);
}

void TeaserHeader::UpdateTotalGems(std::int32_t total) {
    if (total == _lastGemsAmount) {
        return;
    }
    // Example: 5 is the last finished total and a count to 8 is running when 12 arrives. Killing
    // that count settles the total at 8, and the new one then runs from 8 to 12.
    _targetGems = total;
    // Its kill handler takes the replaced count's total as the start.
    _gemsAmountTween.Kill();
    const Ref<TeaserHeader> self(this);
    // OutBack runs past its target before settling, so the number may briefly overshoot;
    // GemsCountEnded then writes the exact total.
    _gemsAmountTween =
        foundation::GelvUtils::TweenBetween(
            static_cast<std::int64_t>(_lastGemsAmount), static_cast<std::int64_t>(total),
            GemsCountDuration, platform::tween::Ease::OutBack,
            [self](std::int64_t value) {
                auto* header = self.Get();
                if (auto* text = header ? header->gemsAmount.Get() : nullptr) {
                    text->SetText(std::to_string(value));
                }
            })
            .OnKill([self, total] {
                if (auto* header = self.Get()) {
                    header->GemsCountEnded(total);
                }
            });
}

// The event is raised last, so its handlers find the stored total and the text already up to date.
void TeaserHeader::GemsCountEnded(std::int32_t total) {
    _lastGemsAmount = total;
    if (auto* text = gemsAmount.Get()) {
        text->SetText(std::to_string(total));
    }
    if (auto* fx = amountFx.Get()) {
        fx->Play();
    }
    GemsShown.Raise(total);
}

void TeaserHeader::OnTapInfo() {
    if (auto* event = Event::Instance()) {
        event->OpenInfoScene();
    }
}

void TeaserHeader::OnEnable() {
    if (_expireDate) {
        StartCounting(*_expireDate);
        SetVisibility(_expireDate.has_value());
    }
}

// Stops the timer and releases the round end subscription, so neither calls into the header any
// more.
void TeaserHeader::OnDestroy() {
    StopTime();
    _roundEnd = {};
}

}  // namespace features::competitions::DiamondBash
