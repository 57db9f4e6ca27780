/*
 * Writes the bets of one followed popup, at once if its buttons are filled and again each time
 * BetsShown fires. The closure holds a Ref, not a plain reference, so a popup that has gone
 * meanwhile writes nothing.
 */
#include "app/player/BetSelectLine.h"

#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/betselect/BetSelect.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Text.h"
#include "ui/player/Join.h"

namespace app::player {

using ui::player::Append;

void BetSelectLine::Follow(const std::string& address, features::lobby::BetSelect& select) {
    const platform::engine::Ref<features::lobby::BetSelect> ref(select);
    const auto write = [this, address, ref] {
        const auto* shown = ref.Get();
        if (!shown) {
            return;
        }
        std::string bets;
        for (const auto* option : shown->ShownOptions()) {
            Append(bets, option->label ? option->label->PlainText() : std::to_string(option->Bet()),
                   ", ");
            // Locked is tested first, so an option that is both locked and rudevav is marked only
            // "(locked)".
            if (option->IsLocked()) {
                bets += " (locked)";
            } else if (option->IsRudevav()) {
                bets += " (rudevav)";
            }
        }
        WriteLine("Bet select: " + address + " | " + (bets.empty() ? "none" : bets));
    };
    // Assigning over the old subscription ends the following of the previous popup.
    _betsShown = select.BetsShown.SubscribeScoped(write);
    if (select.ShowsBets()) {
        write();
    }
}

}  // namespace app::player
