#pragma once
// ScenePanel: a panel of the dice board's game scene that slides and scales between a closed
// pose (startPosition, startScale) and its laid-out open pose (namespace
// features::minigames::TreasureQuest). The base of the map and of the throw board.
//
//   Open on an open panel (and Close on a closed one) does nothing, not even the action.
//
// Rules: main thread only. Initialize takes the open pose from the laid-out rect, then closes.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Vector.h"
#include "platform/tween/Ease.h"

namespace features::minigames::TreasureQuest {

class Event;

class ScenePanel : public platform::engine::Component {
public:
    // --- Set in the scene
    platform::engine::Vector2 startPosition{0, 0};
    platform::engine::Vector3 startScale{1, 1, 1};
    double duration = 0.3;
    platform::tween::Ease ease = platform::tween::Ease::OutQuad;

    virtual void Initialize();
    virtual void UpdateView(Event& event) = 0;
    virtual void ClearPanel() = 0;
    virtual void Open(std::function<void()> completion);
    virtual void Close(std::function<void()> completion);

    void CloseImmediately();
    void OpenImmediately();
    bool IsOpened() const { return _isOpened; }

private:
    void Snap(platform::engine::Vector2 position, platform::engine::Vector3 scale);
    void TweenTo(platform::engine::Vector2 position, platform::engine::Vector3 scale,
                 std::function<void()> completion);

    platform::engine::Vector2 _targetPosition{0, 0};
    platform::engine::Vector3 _targetScale{1, 1, 1};
    bool _isOpened = false;
};

}  // namespace features::minigames::TreasureQuest
