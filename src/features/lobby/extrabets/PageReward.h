#pragma once
// PageReward: the prizes page of the extra-bets help (namespace features::lobby::ExtraBets).
// When the page starts it writes the chip multipliers ("x1000", "x100", "x50"), the joker
// prizes' minimum bet (1,000,000 as short chip text in "extrabets.info_joker_min_bet"
// {amount}) and the three joker prizes ("500", "350", "250" in "extrabets.info_joker_up_to"
// {reward}).
//
// Rules: main thread only. Texts not set are skipped; without texts loaded a translation
// reads "###<slug>###".

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::ui {
class Text;
}

namespace features::lobby::ExtraBets {

class PageReward : public platform::engine::Component {
public:
    static constexpr std::int64_t JokerMinBet = 1000000;

    // --- Set in the template
    platform::engine::Ref<platform::ui::Text> chips1;
    platform::engine::Ref<platform::ui::Text> chips2;
    platform::engine::Ref<platform::ui::Text> chips3;
    platform::engine::Ref<platform::ui::Text> jokerMinBet;
    platform::engine::Ref<platform::ui::Text> joker1;
    platform::engine::Ref<platform::ui::Text> joker2;
    platform::engine::Ref<platform::ui::Text> joker3;

protected:
    void Start() override;
};

}  // namespace features::lobby::ExtraBets
