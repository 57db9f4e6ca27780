#pragma once
// Worldcup::LobbyTeaser: the football event's lobby teaser with the time to kick-off of the
// open match, redrawn every second until kick-off (namespace features::minigames::Worldcup).
// A tap opens the main scene at once.
//
// Rules: main thread only. The fields are set by the template.

#include "platform/engine/Ref.h"
#include "ui/teasers/DefaultTeaser.h"

namespace foundation {
class SkinableText;
}

namespace features::minigames::Worldcup {

class LobbyTeaser : public ui::DefaultTeaser {
public:
    // --- Set in the template
    platform::engine::Ref<foundation::SkinableText> timeLabel;

    void Initialize(core::Teasers::Teaser& teaser) override;
    void UpdateTimer();

protected:
    void Clicked() override;
};

}  // namespace features::minigames::Worldcup
