#pragma once
// IListElement: an entry of the payment box's paged list (namespace
// features::shop::PaymentBox); BoxesList starts its entry animation when the page shows it.

namespace features::shop::PaymentBox {

class IListElement {
public:
    virtual ~IListElement() = default;
    virtual void OnDisplayedAnimation(double delay) = 0;
};

}  // namespace features::shop::PaymentBox
