#pragma once
// The lounge inside the lobby's high-roller view (namespace features::competitions::Highroller):
// the time left, the row of lounge games from two icon templates (without and with a rudevav
// label), the gift button with its countdown, the offer, info and duel buttons, and the way
// back to the lobby. The lobby builds its view frame and hands it in.

namespace ui {
class SwitchViewController;
}

namespace features::competitions::Highroller {

void BuildLounge(ui::SwitchViewController& view, ui::SwitchViewController& lobbyView);

}  // namespace features::competitions::Highroller
