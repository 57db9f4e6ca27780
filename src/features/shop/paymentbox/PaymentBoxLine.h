#pragma once
// PaymentBoxLine: "Payment box: paymentbox_2 40% (active)" whenever the active chest, its
// progress or its status changes, and "Payment box collected: 3 rewards" after each answered
// collect (the rewards of the chest it collected). While the list scene is open:
// "Payment box list: page 1 of 2: paymentbox_2, paymentbox_3, paymentbox_6" for the paged
// list and "Payment box list: all 5 chests" for the grid. Once the opening scene's rewards
// flew out: "Payment box rewards: 50 000 Chips, 2 Rudevav jokers, ...".

#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::shop::PaymentBox {

class PaymentBoxLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    void UpdateList();
    void UpdateRewards();

    ui::player::LastLine _active;
    ui::player::LastLine _list;
    ui::player::LastLine _rewards;
    int _collected = 0;
};

}  // namespace features::shop::PaymentBox
