#pragma once
// MonthlyGoal: the month's status points against the monthly goal and the time left in the
// month (namespace features::progression::Loyalty). It fills itself when shown and on every
// Updated while shown; the time left changes only with those fills.
//
// Rules: main thread only. The subscriptions end when it is hidden.

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableText;
}
namespace platform::ui {
class Button;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::progression::Loyalty {

class MonthlyGoal : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::ui::Button* infoButton = nullptr;
    ui::LocalizedText* monthlyGoalPoints = nullptr;
    ui::LocalizedText* timeLeft = nullptr;
    ui::ProgressBar* progressBar = nullptr;
    foundation::SkinableText* monthlyPointsProgress = nullptr;

    void Fill();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
    platform::engine::Subscription _info;
};

}  // namespace features::progression::Loyalty
