#pragma once
// PaymentBoxLine: "Payment box: paymentbox_2 40% (active)" whenever the active chest, its
// progress or its status changes, and "Payment box collected: 3 rewards" after each answered
// collect (the rewards of the chest it collected).

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::PaymentBox {

class PaymentBoxLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    ui::player::LastLine _active;
    int _collected = 0;
};

}  // namespace features::shop::PaymentBox
