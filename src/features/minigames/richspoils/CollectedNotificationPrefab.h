#pragma once
// CollectedNotificationPrefab: the view of a CollectedSuitcasesNotification (namespace
// features::minigames::RichSpoils): "<color=#D483F2>5</color> /10" and the suitcases still to
// collect ("amount" = max - amount); a missing value reads as 0. It closes itself lifeTime + 1
// seconds after it was set up.
//
// Rules: main thread only.

#include <string>

#include "core/scenes/NotificationScene.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}
namespace ui {
class LocalizedText;
}

namespace features::minigames::RichSpoils {

class CollectedNotificationPrefab : public core::scenes::DefaultNotificationPrefab {
public:
    static constexpr std::string_view CloseId = "richspoils-toast-close";

    // --- Set in the template
    platform::engine::Ref<ui::LocalizedText> elapsedTxt;
    platform::engine::Ref<foundation::SkinableText> collectedTxt;
    double lifeTime = 4;

    void SetupPrefab(const core::scenes::NotificationBase& notification) override;
};

// "<color=#D483F2>{amount}</color> /{max}", the rack's and the toast's count.
std::string CollectedCountText(int amount, int max);

}  // namespace features::minigames::RichSpoils
