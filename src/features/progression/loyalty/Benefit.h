#pragma once
// Benefit: one benefit tile of the player's tier (namespace features::progression::Loyalty):
// icon "loyalty/ico_status_<type>", name "loyalty.<type>", and a state that reads yes or no
// (Unlocked) or a whole percentage (Percent). It fills itself from Loyalty::Feature when it is
// shown and on every Updated while shown.
//
//   benefit.benefitType = Benefit::BenefitType::shopbonus;   // set in the scene
//
// Rules: main thread only. The subscription ends when the tile is hidden.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace foundation {
class SkinableImage;
class SkinableText;
}  // namespace foundation
namespace ui {
class LocalizedText;
}

namespace features::progression::Loyalty {

class Feature;

class Benefit : public platform::engine::Component {
public:
    // The special-rudevavs benefit has no tile.
    enum class BenefitType {
        extrachips = 0,
        shopbonus = 1,
        statepoints = 2,
        specialslots = 3,
        personalrudevav = 4,
        monthlygift = 5,
        vipsupport = 6,
    };

    // --- Set in the scene
    BenefitType benefitType = BenefitType::extrachips;
    foundation::SkinableImage* benefitIcon = nullptr;
    ui::LocalizedText* name = nullptr;
    foundation::SkinableText* state = nullptr;

    static std::string_view TypeName(BenefitType type);

    bool Unlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked);
    int Percent() const { return _percent; }
    void SetPercent(int percent);
    // What the tile shows: a percentage type or a yes/no type.
    bool IsPercentage() const;

    void UpdateUI(const Feature& feature);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // After each fill.
    virtual void OnFilled() {}

private:
    void Fill();

    bool _unlocked = false;
    int _percent = 0;
    platform::engine::Subscription _updated;
};

}  // namespace features::progression::Loyalty
