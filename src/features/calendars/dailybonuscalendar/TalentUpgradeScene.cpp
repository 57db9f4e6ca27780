/*
 * Opens the popup on one of three talent contents and fills the slots of all of them. Initialize
 * subscribes to the joker bail-out, switches the contents' visibility and then initializes the
 * slots; OnDestroy drops the subscription before the base class finishes.
 */
#include "features/calendars/dailybonuscalendar/TalentUpgradeScene.h"

#include "features/calendars/dailybonuscalendar/DailyBonusCalendarEvent.h"
#include "features/calendars/dailybonuscalendar/PurchaseItem.h"
#include "features/calendars/dailybonuscalendar/TalentUpgradeSlot.h"
#include "foundation/extensions/TypedReads.h"
#include "platform/engine/Object.h"

namespace features::calendars::DailyBonusCalendar {

void TalentUpgradeScene::Initialize(const core::scenes::SceneParameter& parameter) {
    _bailout = PurchaseItem::OnJokerBailout().SubscribeScoped([this] { CloseScene(); });
    // The starting value, and so the line shown when the parameter supplies no "type".
    auto type = Event::TalentType::Production;
    foundation::ExtensionMethods::TryGetValueAs(parameter, "type", type);
    const std::pair<platform::engine::Object*, Event::TalentType> contents[] = {
        {productionContent, Event::TalentType::Production},
        {storageContent, Event::TalentType::Storage},
        {collectionContent, Event::TalentType::Collection},
    };
    for (const auto& [content, contentType] : contents) {
        if (content) {
            content->SetActive(contentType == type);
        }
    }
    for (const auto& [content, contentType] : contents) {
        if (!content) {
            continue;
        }
        for (auto* slot : content->GetComponentsInChildren<TalentUpgradeSlot>(true)) {
            slot->Initialize();
        }
    }
}

void TalentUpgradeScene::OnDestroy() {
    // The handler captures this, so the subscription must not outlive the scene.
    _bailout.Reset();
    SceneController::OnDestroy();
}

}  // namespace features::calendars::DailyBonusCalendar
