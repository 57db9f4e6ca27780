#pragma once
// The bonus breakdown panel of a big-offer template (namespace features::shop::NativeOffers):
// one MultipliersItem each for the shop, loyalty and sale bonus, shown exactly when the offer
// carries that value, and the total. IsVisible is the scene's choice whether the panel shows
// at all; Initialize hides it until PlayEnterAnimation.
//
//   multipliers.SetIsVisible(data.Total() >= 1);
//   multipliers.Initialize(data);          // throws for a bonus that is no whole number
//   multipliers.PlayEnterAnimation([] { ShowBadges(); });
//
// Rules: main thread only.

#include <functional>

#include "features/shop/nativeoffers/NativeOfferResponse.h"
#include "platform/engine/Component.h"

namespace platform::ui {
class Image;
}
namespace ui {
class LocalizedText;
}

namespace features::shop::NativeOffers {

class MultipliersItem : public platform::engine::Component {
public:
    // --- Set in the template
    ui::LocalizedText* percentageTxt = nullptr;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    int Percentage() const { return _percentage; }
    void SetPercentage(int percentage);

private:
    bool _enabled = false;
    int _percentage = 0;
};

class Multipliers : public platform::engine::Component {
public:
    // --- Set in the template
    MultipliersItem* shopDetail = nullptr;
    MultipliersItem* loyaltyDetails = nullptr;
    MultipliersItem* saleDetails = nullptr;
    ui::LocalizedText* totalBonus = nullptr;
    platform::ui::Image* background = nullptr;

    void Initialize(const MultipliersOfferData& data);
    // Shows the panel when it is visible, then runs the callback (also when it is not).
    void PlayEnterAnimation(const std::function<void()>& callback);
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool visible);

private:
    bool _isVisible = false;
};

}  // namespace features::shop::NativeOffers
