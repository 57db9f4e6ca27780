/*
 * Fills one tile from the loyalty feature's current benefits. Enabling the tile and the feature's
 * Updated event both lead to Fill, which runs UpdateUI and then the OnFilled hook for subclasses.
 * UpdateUI derives the icon and name from the type's text and hands the value to SetPercent or
 * SetUnlocked, which store it before showing it.
 */
#include "features/progression/loyalty/Benefit.h"

#include "features/progression/loyalty/LoyaltyFeature.h"
#include "features/progression/loyalty/LoyaltyNumbers.h"
#include "foundation/assets/SkinableImage.h"
#include "foundation/assets/SkinableText.h"
#include "foundation/assets/TextIcons.h"
#include "ui/LocalizedText.h"

namespace features::progression::Loyalty {

// The text becomes part of both the icon address and the translation key, so a changed spelling
// here changes both lookups.
std::string_view Benefit::TypeName(BenefitType type) {
    switch (type) {
        case BenefitType::extrachips:
            return "extrachips";
        case BenefitType::shopbonus:
            return "shopbonus";
        case BenefitType::statepoints:
            return "statepoints";
        case BenefitType::specialslots:
            return "specialslots";
        case BenefitType::personalrudevav:
            return "personalrudevav";
        case BenefitType::monthlygift:
            return "monthlygift";
        case BenefitType::vipsupport:
            return "vipsupport";
    }
    // Reached only by a value outside the enum, which then takes the first type's name.
    return "extrachips";
}

// The value is stored even when no state text is set, so Unlocked() still answers for such a tile.
void Benefit::SetUnlocked(bool unlocked) {
    _unlocked = unlocked;
    if (state) {
        state->SetText("<size=200%>" +
                       (unlocked ? foundation::TextIcons::Yes() : foundation::TextIcons::No()));
    }
}

void Benefit::SetPercent(int percent) {
    _percent = percent;
    if (state) {
        state->SetText(std::to_string(percent) + "%");
    }
}

// Must agree with the switch in UpdateUI: the types listed here are the ones it passes to
// SetPercent, the others go to SetUnlocked.
bool Benefit::IsPercentage() const {
    switch (benefitType) {
        case BenefitType::extrachips:
        case BenefitType::shopbonus:
        case BenefitType::statepoints:
        case BenefitType::personalrudevav:
            return true;
        default:
            return false;
    }
}

void Benefit::UpdateUI(const Feature& feature) {
    const std::string type(TypeName(benefitType));
    if (benefitIcon) {
        benefitIcon->SetAddress("loyalty/ico_status_" + type);
    }
    if (name) {
        name->SetTranslationSlug("loyalty." + type);
    }
    const auto& benefits = feature.Benefits();
    switch (benefitType) {
        case BenefitType::extrachips:
            SetPercent(BenefitPercent(benefits.ExtraChips));
            break;
        case BenefitType::shopbonus:
            SetPercent(BenefitPercent(benefits.ShopBonus));
            break;
        case BenefitType::statepoints:
            SetPercent(BenefitPercent(benefits.StatusPoints));
            break;
        case BenefitType::personalrudevav:
            SetPercent(BenefitPercent(benefits.PersonalRudevav));
            break;
        case BenefitType::specialslots:
            SetUnlocked(benefits.SpecialSlots);
            break;
        case BenefitType::monthlygift:
            SetUnlocked(benefits.MonthlyGift);
            break;
        case BenefitType::vipsupport:
            SetUnlocked(benefits.VipSupport);
            break;
    }
}

void Benefit::OnEnable() {
    if (auto* feature = Feature::Instance()) {
        // Nothing is replayed from before the subscription, hence the direct Fill below. With no
        // feature at this moment there is neither a subscription nor a fill until the tile is
        // enabled again.
        _updated = feature->Updated.SubscribeScoped([this](Feature&) { Fill(); });
    }
    Fill();
}

void Benefit::OnDisable() {
    // The handler captures this, so dropping the subscription keeps later updates from reaching a
    // disabled tile.
    _updated.Reset();
}

void Benefit::Fill() {
    if (const auto* feature = Feature::Instance()) {
        UpdateUI(*feature);
        OnFilled();
    }
}

}  // namespace features::progression::Loyalty
