#pragma once
// TalentUpgradeScene: the upgrade popup "UpgradeScene" (namespace
// features::calendars::DailyBonusCalendar), parameter "type" (Event::TalentType). It shows the
// talents of that line and sets up every talent slot of all three, the hidden ones too; it
// closes itself when a currency shop item opens the joker bail-out.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"

namespace platform::engine {
class Object;
}

namespace features::calendars::DailyBonusCalendar {

class TalentUpgradeScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Object* productionContent = nullptr;
    platform::engine::Object* storageContent = nullptr;
    platform::engine::Object* collectionContent = nullptr;

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    platform::engine::Subscription _bailout;
};

}  // namespace features::calendars::DailyBonusCalendar
