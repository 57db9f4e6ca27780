#pragma once
// JumboRudevavBarRow: the rudevav bar's row for a game whose single rudevav is a jumbo rudevav
// (namespace features::lobby::JumboRudevav). It shows the rudevav's amount and the jumbo spins
// left of the package, and offers a new package once none is left.
//
//   row.SetRudevav(game->Slug(), 0, bet);   // the bet is not used; draws the rudevav
//
// Drawing (at SetRudevav and on the feature's JumboRudevavChanged for the row's game): the
// rudevav at the row's index. amountLabel reads the amount as a chip text, spinsLeftLabel
// "<remaining>/<spins per package>"; buySpinsButton hides (scales out) while a spin remains and
// shows (scales in) when none does. A rudevav without a jumbo record shows its amount, an empty
// count and no buy button: without a record there is no price point to buy. Amount changes
// between those moments are not followed.
//
// The buy button opens the purchase popup with the record last drawn.
//
// Rules: main thread only. Subscribes when it wakes (to the feature living then), unsubscribes
// when destroyed.

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/RudevavConfig.h"
#include "features/lobby/rudevavbar/RudevavBarRowBase.h"
#include "platform/engine/Event.h"

namespace platform::ui {
class Text;
}
namespace ui {
class DefaultButton;
}
namespace core::data::Data {
class Rudevav;
}

namespace features::lobby::JumboRudevav {

class JumboRudevavBarRow : public RudevavBarRowBase {
public:
    using JumboData = core::network::RudevavConfig::JumboData;

    // --- Set in the template
    platform::ui::Text* amountLabel = nullptr;
    platform::ui::Text* spinsLeftLabel = nullptr;
    ui::DefaultButton* buySpinsButton = nullptr;

    void SetRudevav(const std::string& gameSlug, int index, std::int64_t userDefinedBet) override;
    // "<rudevav slug> <amount> jumbo <remaining>/<spins>", or "... no jumbo record".
    std::string Summary() const override;
    void BuySpins();

    const std::optional<JumboData>& DrawnRecord() const { return _jumboData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnJumboRudevavChanged(const JumboData& data);
    void UpdateRudevav(const core::data::Data::Rudevav& rudevav);

    std::optional<JumboData> _jumboData;
    platform::engine::Subscription _changed;
};

}  // namespace features::lobby::JumboRudevav
