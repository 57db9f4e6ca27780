/*
 * Fills the teaser from the event controller and redraws it on get answers, pay-in answers and
 * language changes. Initialize draws once if data is held, then opens three subscriptions that
 * share one callback. Refresh looks the controller up again on each run, and OnDestroy closes the
 * subscriptions before the base class cleans up.
 */
#include "features/calendars/communityevent/FeatureTeaser.h"

#include <string>

#include "core/data/RewardHelper.h"
#include "core/l10n/LocalizationManager.h"
#include "features/calendars/communityevent/CommunityEventEvent.h"
#include "features/calendars/communityevent/CommunityEventTexts.h"
#include "platform/engine/Ref.h"
#include "ui/LocalizedText.h"
#include "ui/RewardItem.h"

namespace features::calendars::CommunityEvent {

void FeatureTeaser::Initialize(core::Teasers::Teaser& teaser) {
    DefaultTeaser::Initialize(teaser);
    auto* event = Event::Instance();
    // Mixing the shared pointer with nullptr makes the conditional yield a temporary; binding it
    // to the const reference keeps it alive to the end of the method.
    const auto& controller = event ? event->DataController() : nullptr;
    if (!controller) {
        return;
    }
    if (controller->IsCommunityEventActive()) {
        Refresh();
    }
    const platform::engine::Ref<FeatureTeaser> self(this);
    const auto refresh = [self] {
        if (auto* view = self.Get()) {
            view->Refresh();
        }
    };
    _received = controller->GetDataReceived.SubscribeScoped(refresh);
    _participated = controller->ParticipateDataReceived.SubscribeScoped(refresh);
    // The name line is written as a finished string, so a language change needs a new Refresh to
    // rebuild it.
    _locale = core::l10n::LocalizationManager::OnLocaleChanged.SubscribeScoped(
        [refresh](const std::string&) { refresh(); });
}

void FeatureTeaser::Refresh() {
    auto* event = Event::Instance();
    const auto* controller = event ? event->DataController().get() : nullptr;
    if (!controller) {
        return;
    }
    // Without a current stage the reward keeps what it last showed, while the goal number below is
    // still updated.
    if (const auto* stage = controller->GetCurrentRewardStage(); stage && reward) {
        const auto shown = core::data::RewardHelper::ToReward(stage->Reward);
        reward->SetReward(shown);
        reward->SetNameText(Texts::NameLine(shown));
    }
    if (goal) {
        goal->SetReplacements("amount", std::to_string(controller->CurrentMilestone()), "", "");
    }
}

void FeatureTeaser::ClickedInLobbyScene() {
    if (auto* event = Event::Instance()) {
        event->ShowMainView();
    }
}

void FeatureTeaser::OnDestroy() {
    _received.Reset();
    _participated.Reset();
    _locale.Reset();
    DefaultTeaser::OnDestroy();
}

}  // namespace features::calendars::CommunityEvent
