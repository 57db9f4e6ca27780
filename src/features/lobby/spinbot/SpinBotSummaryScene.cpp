/*
 * Fills the win popup from the running bot's stats and then keeps it current from status pushes.
 * The labels are the only store: nothing is kept in members, and Summary reads the shown texts
 * back. Initialize paints first and subscribes after, so a push overwrites the opening values, and
 * both ways of leaving the scene drop the subscription.
 */
#include "features/lobby/spinbot/SpinBotSummaryScene.h"

#include <string>

#include "core/l10n/CoreExtensionMethods.h"
#include "features/lobby/spinbot/SpinBotDataController.h"
#include "features/lobby/spinbot/SpinBotFeature.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace features::lobby::SpinBot {

namespace {

void SetCount(const platform::engine::Ref<platform::ui::Text>& text, std::int64_t count) {
    if (auto* label = text.Get()) {
        label->SetText("x" + std::to_string(count));
    }
}

// Gives the label's text without its rich text tags, or an empty string when the label is not set.
std::string TextOf(const platform::engine::Ref<platform::ui::Text>& text) {
    const auto* label = text.Get();
    return label ? platform::ui::RichText::Strip(label->GetText()) : std::string();
}

}  // namespace

void SpinBotSummaryScene::Initialize(const core::scenes::SceneParameter&) {
    const auto* controller = Feature::RunningDataController();
    const auto* stats = controller && controller->GetStats() ? &*controller->GetStats() : nullptr;
    // Stats without Wins show 0 chips too, even if Won is set; a later push treats the two apart.
    if (stats && stats->Wins) {
        ShowWins(*stats->Wins);
        ShowAmount(stats->Won);
    } else {
        ShowWins({});
        ShowAmount(0);
    }
    const platform::engine::Ref<SpinBotSummaryScene> self(this);
    _statusUpdate = Feature::SubscribeStatusPushed([self](const SpinBotStatusSocket& push) {
        if (auto* scene = self.Get()) {
            if (push.Wins) {
                scene->ShowWins(*push.Wins);
            }
            scene->ShowAmount(push.Won);
        }
    });
}

void SpinBotSummaryScene::ShowWins(const Wins& wins) {
    SetCount(legendaryWinsText, wins.Legendary);
    SetCount(megaWinsText, wins.Mega);
    SetCount(bigWinsText, wins.Big);
    SetCount(winsText, wins.Normal);
}

void SpinBotSummaryScene::ShowAmount(std::int64_t won) {
    if (auto* text = amountText.Get()) {
        text->SetText(core::l10n::CoreExtensionMethods::ToChipString(won));
    }
}

// The normal wins label decides whether anything has been shown, as SetCount writes at least "x0"
// into it.
std::string SpinBotSummaryScene::Summary() const {
    if (TextOf(winsText).empty()) {
        return {};
    }
    return "Legendary " + TextOf(legendaryWinsText) + ", Mega " + TextOf(megaWinsText) + ", Big " +
           TextOf(bigWinsText) + ", Wins " + TextOf(winsText) + ", won " + TextOf(amountText);
}

void SpinBotSummaryScene::OnRequestCloseScene() {
    SceneController::OnRequestCloseScene();
    _statusUpdate.Reset();
}

// Covers a scene destroyed without a close request.
void SpinBotSummaryScene::OnDestroy() {
    _statusUpdate.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::lobby::SpinBot
