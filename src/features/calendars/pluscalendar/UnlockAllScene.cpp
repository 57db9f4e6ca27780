/*
 * Shows the gift stage's price at opening and looks the stage up again on purchase, so the tap
 * uses the price current at that moment.
 */
#include "features/calendars/pluscalendar/UnlockAllScene.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/l10n/CoreExtensionMethods.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"

namespace features::calendars::PlusCalendar {

void UnlockAllScene::Initialize(const core::scenes::SceneParameter& /*parameter*/) {
    const auto* event = Event::Instance();
    const auto* gift = event ? event->GetSpecialRewardStage() : nullptr;
    if (!gift) {
        CloseScene();
        return;
    }
    if (descLabel) {
        descLabel->AddReplacement("amount", std::to_string(gift->JokerPrice));
    }
    if (amountLabel) {
        amountLabel->SetText(core::l10n::CoreExtensionMethods::ToChipString(gift->JokerPrice));
    }
}

void UnlockAllScene::OnTapPurchase() {
    auto* event = Event::Instance();
    const auto* gift = event ? event->GetSpecialRewardStage() : nullptr;
    // Everything needed later is read into locals before the scene closes; nothing after
    // CloseScene touches a member.
    const int price = gift ? gift->JokerPrice : 0;
    CloseScene();
    if (!gift) {
        return;
    }
    auto* data = core::data::DataManager::Running();
    // True means the bail-out has taken over and no request goes out. The event needs no null
    // check here, since a gift can only come from one.
    if (data && !data->User().TryJokerBailout(price, {})) {
        event->SendUnlockAllRequest(price);
    }
}

}  // namespace features::calendars::PlusCalendar
