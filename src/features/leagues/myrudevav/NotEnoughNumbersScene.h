#pragma once
// NotEnoughNumbersScene: the popup "myrudevav/scenes/NotEnoughNumbers" that counts down to
// the player's first lucky number (namespace features::leagues::MyRudevav).
//
// Every second the label shows the time left. When it runs out the popup asks for the state
// again ("my-rudevav/rudevav/get") once: with a number it closes and opens the wheel through
// the feature's OpenWheel; with a later moment it counts down to that; with neither it stays
// at 00:00 and waits for the numbers to change (a push), then does the same. It never closes
// and reopens itself.
//
// Rules: main thread only. The countdown is a delayed action of the scene.

#include "core/scenes/SceneController.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace foundation {
class SkinableText;
}

namespace features::leagues::MyRudevav {

class NotEnoughNumbersScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    platform::engine::Ref<foundation::SkinableText> timeLeftLabel;

    void UpdateTime();
    // The state requests sent since the popup opened.
    int StateRequests() const { return _stateRequests; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    void OnDestroy() override;

private:
    void StartCountdown();
    void OnStateChanged();

    int _stateRequests = 0;
    bool _waiting = false;
    platform::engine::Subscription _updated;
};

}  // namespace features::leagues::MyRudevav
