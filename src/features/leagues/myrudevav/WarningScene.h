#pragma once
// WarningScene: the popup "myrudevav/scenes/Warning" that asks before a draw with fewer than
// six numbers (namespace features::leagues::MyRudevav). Yes sends {"spin": true} to the wheel,
// No {"spin": false}; both close the popup.
//
// Rules: main thread only.

#include "core/scenes/SceneController.h"

namespace features::leagues::MyRudevav {

class WarningScene : public core::scenes::SceneController {
public:
    void Yes();
    void No();

protected:
    void Initialize(const core::scenes::SceneParameter&) override {}

private:
    void Answer(bool spin);
};

}  // namespace features::leagues::MyRudevav
