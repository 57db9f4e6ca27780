/*
 * Fills the result screen from the scene's parameters alone, apart from the user's name and the
 * active skin, then sends the collect command and closes on the tap. The amount chooses between
 * two contents, the place decides whether the lose text stays, and the progress decides which step
 * rewards are filled in.
 */
#include "features/competitions/derby/WinScene.h"

#include <cstdint>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/RewardHelper.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "core/l10n/TextReplacement.h"
#include "features/competitions/derby/AdditionalReward.h"
#include "features/competitions/derby/DerbyEvent.h"
#include "features/competitions/derby/FinishLine.h"
#include "features/competitions/derby/PlaceReward.h"
#include "features/competitions/derby/RacerResult.h"
#include "features/competitions/shared/CompetitionRecords.h"
#include "foundation/assets/SkinManager.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/extensions/Text.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/SetShown.h"

namespace features::competitions::Derby {

namespace {

// The outcome of the read is ignored: the value starts as 0 or empty, and that is what a key that
// is not found leaves behind. Callers therefore treat 0 as "none".
template <class T>
T Read(const core::scenes::SceneParameter& parameter, std::string_view key) {
    T value{};
    foundation::ExtensionMethods::TryGetValueAs(parameter, key, value);
    return value;
}

}  // namespace

void WinScene::Initialize(const core::scenes::SceneParameter& parameter) {
    ui::SetShown(summary.Get(), false);
    if (auto* line = finishLine.Get()) {
        line->StartAnimation(Read<RacerResults>(parameter, "racers"));
    }
    const auto amount = Read<std::int32_t>(parameter, "rewardAmount");
    const auto progress = Read<std::int32_t>(parameter, "rewardProgress");
    if (auto* label = winAmountLabel.Get(); label && amount != 0) {
        label->SetText(
            core::l10n::CoreExtensionMethods::ToChipString(amount) +
            foundation::TextIcons::Chip(foundation::SkinManager::ActiveSkin().value_or("")));
    }
    ui::SetShown(gameObjectWinOnlyContent.Get(), amount == 0);
    ui::SetShown(gameObjectWinWithAmountContent.Get(), amount != 0);
    if (auto* name = userNameLabel.Get()) {
        auto* data = core::data::DataManager::Running();
        // Without running data the name is cleared, so that the template's text doesn't show.
        name->SetText(data ? data->User().UserName() : std::string());
    }
    const auto place = Read<std::int32_t>(parameter, "place");
    if (auto* icon = placeIcon.Get()) {
        icon->SetAddress(std::string(PlaceImage) + std::to_string(place));
    }
    // Places 2 and up get a slug ending in the number. Place 1 hides the lose content, and so does
    // a missing place, which reads as 0.
    if (place >= 2) {
        if (auto* label = loseResultLabel.Get()) {
            label->SetTranslationSlug(std::string(PlaceSlug) + std::to_string(place));
            // Of the places, just the fourth passes its number as a replacement for "place" in the
            // text.
            if (place == 4) {
                label->SetReplacements(core::l10n::TextReplacement("place", "4"));
            }
        }
    } else {
        ui::SetShown(loseContent.Get(), false);
    }
    const auto steps = Read<Competition2Shared::StepRewards>(parameter, "rewards");
    // Slots and steps are paired by index. Slots beyond the steps are hidden, and steps beyond the
    // slots are not shown.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto* slot = rewards[i].Get();
        if (!slot) {
            continue;
        }
        if (i >= steps.size()) {
            slot->GetObject().SetActive(false);
            continue;
        }
        const auto& step = steps[i];
        // With progress 60 a step at 50 is filled in and one at 75 is not. A step not reached, or
        // one without a reward, leaves its slot as it is instead of hiding it.
        if (step.HasReward && progress >= foundation::ExtensionMethods::ToInt(step.Progress)) {
            slot->Set(
                core::data::RewardHelper::ToReward(AdditionalReward::ToSerialized(step.Reward)));
        }
    }
}

void WinScene::OnTapCollect() {
    auto* event = Event::Instance();
    // Without an event or service no command is sent, but the scene still closes, so the user is
    // never stuck on it.
    if (auto* service = event ? event->Service() : nullptr) {
        service->SendCollectCommand();
    }
    CloseScene();
}

}  // namespace features::competitions::Derby
