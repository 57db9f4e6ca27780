#pragma once
// LoyaltyLevelUpScene: the tier-up popup "loyalty/scenes/LoyaltyLevelUp" (namespace
// features::progression::Loyalty). It asks for a fresh heartbeat, shows the new tier's icon and
// name ("loyalty.nostatus" for tier 0) and, from DisplayBenefits on, showcases one by one each
// benefit that is unlocked or above 0 %: coloured, enlarged at highlightPosition for a second
// and put back.
//
// Rules: main thread only; the showcase is a routine of the popup.

#include <string>
#include <vector>

#include "core/scenes/SceneController.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace platform::ui {
class CanvasGroup;
}

namespace features::progression::Loyalty {

class BenefitShowcased;

class LoyaltyLevelUpScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    foundation::SkinableImage* loyaltyIcon = nullptr;
    foundation::SkinableText* loyaltyName = nullptr;
    platform::engine::Vector3 highlightPosition{};
    platform::ui::CanvasGroup* benefitList = nullptr;
    std::vector<BenefitShowcased*> benefits;
    // The showcase starts as the popup opens (content without an intro animation to call it).
    bool showcaseOnOpen = false;

    // The name's slug: "loyalty." + the tier's slug, "loyalty.nostatus" for tier 0.
    static std::string NameSlug(int tier);

    void Ok();
    void OpenLoyaltyProgram();
    void DisplayBenefits();
    // The benefits the showcase has reached so far, in order.
    const std::vector<BenefitShowcased*>& Showcased() const { return _showcased; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;

private:
    platform::engine::Routine Showcase();

    std::vector<BenefitShowcased*> _showcased;
};

}  // namespace features::progression::Loyalty
