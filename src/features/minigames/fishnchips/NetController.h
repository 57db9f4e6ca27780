#pragma once
// FishNChips::NetController: the net of the fishing view (namespace
// features::minigames::FishNChips). CatchFishes shows it under the hook while the collect popup
// is open; HideNet takes the fish off the hook into the net (the hook list is empty at once),
// destroys them a second later with the view's clearing after a catch, and hides the net.
//
// Rules: main thread only. The view outlives its net (a child of the view).

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace features::minigames::FishNChips {

class GameManager;

class NetController : public platform::engine::Component {
public:
    static constexpr double IntoNetSeconds = 1.0;

    void CatchFishes(GameManager& view);
    void HideNet(GameManager& view);
    bool Shown() const;
    // Fish the net holds until they are destroyed.
    std::size_t Held() const;
};

}  // namespace features::minigames::FishNChips
