#pragma once
// LoyaltyStatus: the status card of the player's tier (namespace
// features::progression::Loyalty). Tier 0 shows the no-status card with the points still
// missing for tier 1; other tiers the tier's card, its name, the points and the progress to the
// next tier (a full bar and the bare points at the top tier). The monthly goal shows only when
// the heartbeat asks for it. It fills itself when shown and on every Updated while shown.
//
// Rules: main thread only. The subscription ends when it is hidden.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::engine {
class Object;
}
namespace ui {
class LocalizedText;
class ProgressBar;
}  // namespace ui

namespace features::progression::Loyalty {

class MonthlyGoal;

class LoyaltyStatus : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Object* noStatusCard = nullptr;
    ui::LocalizedText* nextStep = nullptr;
    platform::engine::Object* statusCard = nullptr;
    foundation::SkinableImage* cardImage = nullptr;
    ui::LocalizedText* rank = nullptr;
    ui::LocalizedText* loyaltyPoints = nullptr;
    ui::LocalizedText* nextState = nullptr;
    ui::ProgressBar* progressBar = nullptr;
    foundation::SkinableText* loyaltyPointsProgress = nullptr;
    MonthlyGoal* monthlyGoal = nullptr;

    void Fill();

    // "loyalty.level_" + the tier.
    static std::string StatusNameSlug(int tier);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::progression::Loyalty
