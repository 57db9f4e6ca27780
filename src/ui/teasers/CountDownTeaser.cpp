/*
 * Shows how long an event still runs, measured against the server time. Initialize and OnEnable
 * both lead to StartCountDown, which checks that there is something to count and schedules Tick.
 * Tick keeps no state of its own: it fetches the content, event and label again on each run and
 * derives visibility and text from them.
 */
#include "ui/teasers/CountDownTeaser.h"

#include <chrono>
#include <cstdint>

#include "core/data/DataManager.h"
#include "core/feature/BaseTeaserable.h"
#include "core/feature/IEvent.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/LocalizationManager.h"
#include "core/l10n/TextReplacement.h"
#include "foundation/Action.h"
#include "foundation/UnixTime.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/extensions/DelayedActions.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace ui {

namespace {

// Negative once the end has passed: an end of 1000 and a server time of 1030 give -30 s.
std::chrono::seconds Remaining(const core::feature::IEvent& event) {
    const auto end = foundation::UnixTime::ToTimestamp(event.EventEndTime());
    const auto now =
        foundation::UnixTime::ToTimestamp(core::data::DataManager::CurrentServerTime());
    return std::chrono::seconds(static_cast<std::int64_t>(end) - now);
}

}  // namespace

// Without a running localization manager the result is the marker "###div.ends_in###", and the
// time is dropped.
std::string CountDownTeaser::EndsIn(const std::string& time) {
    const std::string slug(EndsInSlug);
    auto* l10n = core::l10n::LocalizationManager::Running();
    return l10n ? l10n->GetTranslatedText(slug, core::l10n::TextReplacement("time", time))
                : "###" + slug + "###";
}

std::string CountDownTeaser::RemainingText(const core::feature::IEvent& event) {
    return core::l10n::CoreExtensionMethods::Formatted(Remaining(event), true, true);
}

void CountDownTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultTeaser::Initialize(teaser);
    StartCountDown();
}

void CountDownTeaser::OnEnable() {
    StartCountDown();
}

void CountDownTeaser::StartCountDown() {
    auto* content = countDownContent.Get();
    if (!content) {
        return;
    }
    // A null teaserable lands here too, as dynamic_cast of null gives null.
    if (!dynamic_cast<core::feature::IEvent*>(AssociatedTeaserable())) {
        content->SetActive(false);
        return;
    }
    foundation::ExtensionMethods::DelayActionWithId(
        *this, TickId, foundation::Action(this, &CountDownTeaser::Tick), 1.0, -1, true);
}

void CountDownTeaser::Tick() {
    auto* content = countDownContent.Get();
    auto* event = dynamic_cast<core::feature::IEvent*>(AssociatedTeaserable());
    // Checked again although StartCountDown did so, because the content or the teaserable may have
    // gone between two ticks.
    if (!content || !event) {
        return;
    }
    // At exactly 0 seconds the content is already hidden; the label below is still written,
    // whatever the visibility.
    content->SetActive(Remaining(*event).count() > 0);
    if (auto* label = countDownLabel.Get()) {
        const std::string text = RemainingText(*event);
        label->SetText(shortCountDown ? text : EndsIn(text));
    }
}

// Sets the whole local position, so x and z go back to 0 whatever the template gave them.
void CountDownTeaser::SetCountdownPosition(float y) {
    if (auto* content = countDownContent.Get()) {
        content->GetTransform().SetLocalPosition({0, y, 0});
    }
}

}  // namespace ui
