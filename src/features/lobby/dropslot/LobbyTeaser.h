#pragma once
// DropSlot::LobbyTeaser: the lobby teaser of the drop slot event (namespace
// features::lobby::DropSlot); a tap starts the event's slot (Event::GameSlug) through the
// catalogue's play flow. Without the event, its slot or the data manager nothing starts.
//
// Rules: main thread only.

#include "ui/teasers/DefaultTeaser.h"

namespace features::lobby::DropSlot {

class LobbyTeaser : public ui::DefaultTeaser {
protected:
    void Clicked() override;
};

}  // namespace features::lobby::DropSlot
