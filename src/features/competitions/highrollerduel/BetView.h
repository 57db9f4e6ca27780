#pragma once
// BetView: the duel's three bet buttons (namespace features::competitions::HighrollerDuel),
// high, middle and low, from the bet choices of the last UNKNOWN status in that order. Each
// label is the skin's chip icon, a blank and the amount; a tap with at least that many chips
// in the wallet disables its button and sends the bet. A button without a choice (fewer than
// three) hides; until the first choices arrive the buttons keep the template's labels and do
// nothing.
//
//   betView.Activate({500, 250, 100}, false);
//
// Rules: main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/SwitchViewController.h"

namespace ui {
class DefaultButton;
}

namespace features::competitions::HighrollerDuel {

class BetView : public ui::SwitchViewController {
public:
    using SwitchViewController::Activate;

    // --- Set in the template
    platform::engine::Ref<ui::DefaultButton> highBet;
    platform::engine::Ref<ui::DefaultButton> midBet;
    platform::engine::Ref<ui::DefaultButton> lowBet;

    void Activate(const std::vector<std::int32_t>& choices, bool instant);
    void OnTapHigh() { Tap(0); }
    void OnTapMid() { Tap(1); }
    void OnTapLow() { Tap(2); }

    std::int32_t Amount(std::size_t slot) const { return _amounts.at(slot); }
    // The amounts shown, for the player view ("500 / 250 / 100").
    std::string Summary() const;

private:
    void SetUp(std::size_t slot, const std::vector<std::int32_t>& choices);
    void Tap(std::size_t slot);
    ui::DefaultButton* Button(std::size_t slot) const;

    std::array<std::int32_t, 3> _amounts{};
    std::array<bool, 3> _bound{};
    std::array<platform::engine::Subscription, 3> _clicks;
};

}  // namespace features::competitions::HighrollerDuel
