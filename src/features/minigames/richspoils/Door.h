#pragma once
// Door: the rack's door in the game teaser (namespace features::minigames::RichSpoils); open
// once the game can be played.
//
// Rules: main thread only.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::minigames::RichSpoils {

class Door : public platform::engine::Component {
public:
    // --- Set in the template
    platform::engine::Ref<platform::engine::Object> opened;
    platform::engine::Ref<platform::engine::Object> closed;

    void Open() { Set(true); }
    void Close() { Set(false); }
    void Initialize() { Close(); }
    bool IsOpen() const { return _open; }

private:
    void Set(bool open);

    bool _open = false;
};

}  // namespace features::minigames::RichSpoils
