/*
 * Adds a day title and a joker price to the collect scene, and turns the unlock tap into a stage
 * purchase.
 */
#include "features/calendars/pluscalendar/UnlockRewardScene.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::calendars::PlusCalendar {

void UnlockRewardScene::Initialize(const core::scenes::SceneParameter& parameter) {
    // The base runs before Stage() is asked. A null stage leaves both labels untouched.
    CollectRewardScene::Initialize(parameter);
    const auto* stage = Stage();
    if (!stage) {
        return;
    }
    if (title) {
        title->AddReplacement("day", std::to_string(stage->Number));
    }
    if (jokerAmount) {
        jokerAmount->SetText(core::l10n::CoreExtensionMethods::ToChipString(stage->JokerPrice));
    }
}

void UnlockRewardScene::OnTapUnlockButton() {
    const auto* stage = Stage();
    auto* data = core::data::DataManager::Running();
    if (!stage || !data) {
        return;
    }
    // Copied ahead of the bail-out call, so the request does not read the stage again after it.
    const int number = stage->Number;
    if (data->User().TryJokerBailout(stage->JokerPrice, {})) {
        return;
    }
    if (auto* event = Event::Instance()) {
        event->UnlockStage(number);
    }
    // Also reached when there is no event; then the scene closes without a request.
    CloseScene();
}

}  // namespace features::calendars::PlusCalendar
