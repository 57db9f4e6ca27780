#pragma once
// ProfileLine: the profile's lines in the headless player view.
//   "Profile: <tab> | <name> | level <n> | rewards: <slugs>"  when the shown tab or the overview's
//                                                             texts change (slugs joined by ", ")
//   "Profile field <UpdateType>: saved | refused | neutral"   when a field's look changes; the
//                                                             gender (whose look never changes)
//                                                             by its update's result
//   "Profile toast: <text> (ok|error)"                        when a toast appears

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/player/LastLine.h"
#include "ui/player/PlayerLine.h"

namespace features::profile::ProfileV2 {

class ProfileScene;

class ProfileLine : public ui::player::PlayerLine {
public:
    explicit ProfileLine(ui::player::Write write);
    void Update();

    // The overview line of the open scene; "" without one.
    static std::string Overview();

private:
    ui::player::LastLine _last;
    std::vector<std::string> _pending;
    platform::engine::Subscription _looks;
    platform::engine::Subscription _toasts;
    // The update results of the open scene (its update manager drops listeners when it closes).
    platform::engine::Ref<ProfileScene> _scene;
    platform::engine::Subscription _results;
};

}  // namespace features::profile::ProfileV2
