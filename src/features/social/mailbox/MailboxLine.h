#pragma once
// MailboxLine: "Mailbox: <n> messages, <k> unread" on each change of the store, from the
// feature's first publication on.

#include "platform/engine/Event.h"
#include "ui/player/PlayerLine.h"

namespace features::social::Mailbox {

class MailboxLine : public ui::player::PlayerLine {
public:
    using PlayerLine::PlayerLine;
    void Update();

private:
    platform::engine::Subscription _updated;
    bool _dirty = false;
    const void* _feature = nullptr;
};

}  // namespace features::social::Mailbox
