#include "features/shop/paymentbox/PaymentBoxLine.h"

#include <string>

#include "features/shop/paymentbox/PaymentBoxFeature.h"

namespace features::shop::PaymentBox {

void PaymentBoxLine::Update() {
    const auto* feature = Feature::Instance();
    if (!feature) {
        _active.Clear();
        _collected = 0;
        return;
    }
    if (feature->CollectedCount() != _collected) {
        _collected = feature->CollectedCount();
        WriteLine("Payment box collected: " + std::to_string(feature->LastCollectedRewards()) +
                  " rewards");
    }
    const BoxData* box = feature->ActiveBox();
    if (!box) {
        _active.Clear();
        return;
    }
    const std::string text = "Payment box: " + box->Type + " " + std::to_string(box->Progress) +
                             "% (" + box->StatusString + ")";
    if (_active.Changed(text)) {
        WriteLine(text);
    }
}

}  // namespace features::shop::PaymentBox
