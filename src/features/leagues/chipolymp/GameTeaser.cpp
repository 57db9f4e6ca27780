/*
 * Keeps the panel beside the game in step with the ladder event. Activation requests the ladder
 * and subscribes to stage-ups, stage-downs and climb-down progress. The answer and the stage-ups
 * share _currentWinAmount, which decides whether a stage-up is new enough for a popup.
 */
#include "features/leagues/chipolymp/GameTeaser.h"

#include "core/l10n/CoreExtensionMethods.h"
#include "features/leagues/chipolymp/ChipOlympEvent.h"
#include "features/leagues/chipolymp/ChipOlympLogChannel.h"
#include "foundation/assets/SkinableText.h"
#include "platform/ui/Image.h"

namespace features::leagues::ChipOlymp::Teasers {

namespace {

void ShowAmount(const platform::engine::Ref<foundation::SkinableText>& label, std::int64_t value) {
    if (auto* text = label.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(value));
    }
}

}  // namespace

void GameTeaser::Activate() {
    DefaultGameTeaser::Activate();
    auto* event = Event::Instance();
    if (!event) {
        return;
    }
    const platform::engine::Ref<GameTeaser> self(this);
    // The answer can come after the teaser or the event is gone, so both are looked up again
    // inside the handler.
    event
        ->SendGetLadderDataRequest([self] {
            auto* teaser = self.Get();
            const auto* ladder = Event::Instance();
            if (!teaser || !ladder || !ladder->Data()) {
                return;
            }
            const auto& steps = ladder->Data()->Steps;
            const auto index = CurrentIndex(steps);
            // CurrentIndex also gives 0 when no step is active, so the step's own state decides;
            // the bounds check covers an empty ladder.
            const bool active = index < steps.size() && steps[index].State == State::Current;
            teaser->_currentWinAmount = active ? steps[index].Target : 0;
            teaser->_hasLadder = true;
            ShowAmount(teaser->amount, teaser->_currentWinAmount);
        })
        .Forget(LogChannelName);
    // The subscription doesn't wait for the answer. A stage-up that comes first is compared with
    // the initial 0, so a positive target opens the popup.
    _stageUp = event->StageUpTriggered.SubscribeScoped([self](const StageUpResponse& message) {
        if (auto* teaser = self.Get()) {
            teaser->OnStageUpTriggered(message);
        }
    });
    _stageDown = event->StageDownTriggered.SubscribeScoped([self] {
        if (self) {
            Event::ShowLevelDownPopup();
        }
    });
    _progress = event->StageDownProgressUpdated.SubscribeScoped([self](float percentage) {
        if (auto* teaser = self.Get()) {
            teaser->OnStageDownProgressUpdated(percentage);
        }
    });
}

void GameTeaser::OnStageUpTriggered(const StageUpResponse& message) {
    SetFill(0);
    // With a current target of 500, a message for 1000 opens the popup and raises the target to
    // 1000; a repeat of 1000 just rewrites the label and empties the fill.
    if (_currentWinAmount < message.Target) {
        _currentWinAmount = message.Target;
        Event::ShowLevelUpPopup(message);
    }
    ShowAmount(amount, message.Target);
}

void GameTeaser::OnStageDownProgressUpdated(float percentage) {
    // The event reports 0 to 100 and the image takes a share, so 25 becomes 0.25.
    SetFill(percentage / 100.0);
}

void GameTeaser::OnHelpClicked() {
    Event::ShowInfoLayer();
}

void GameTeaser::OnShowOverlayClicked() {
    Event::ShowLeaderboardPopup();
}

double GameTeaser::Fill() const {
    const auto* image = progress.Get();
    return image ? image->FillAmount() : 0.0;
}

void GameTeaser::SetFill(double value) {
    if (auto* image = progress.Get()) {
        image->SetFillAmount(value);
    }
}

void GameTeaser::OnDestroy() {
    _stageUp.Reset();
    _stageDown.Reset();
    _progress.Reset();
    DefaultGameTeaser::OnDestroy();
}

}  // namespace features::leagues::ChipOlymp::Teasers
