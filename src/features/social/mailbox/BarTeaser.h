#pragma once
// Teasers::BarTeaser: the mailbox's teaser in the bar (namespace
// features::social::Mailbox::Teasers). Its badge is one mark, shown while any message is
// unread; a tap opens the mailbox scene.
//
// Rules: main thread only. Follows the feature's Updated from its initialisation on.

#include "platform/engine/Event.h"
#include "ui/teasers/DefaultProgressTeaser.h"

namespace features::social::Mailbox::Teasers {

class BarTeaser : public ui::DefaultProgressTeaser {
public:
    void Initialize(core::Teasers::Teaser& teaser) override;

protected:
    void Clicked() override;

private:
    platform::engine::Subscription _updated;
};

}  // namespace features::social::Mailbox::Teasers
