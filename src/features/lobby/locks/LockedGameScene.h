#pragma once
// LockedGameScene: what the two locked-game popups share (namespace features::lobby). It takes
// the scene parameters "game" (the game) and "minLevel" (an int: the unlock level or the loyalty
// tier); without either it closes itself and shows nothing. Otherwise the round thumbnail goes
// to slotIcon, the preview image to previewIcon, ShowLock fills the popup's own texts, and one
// frame later every layout group under bulletPoints is laid out again (the bullet texts are
// localised by then).
//
// Rules: main thread only.

#include <memory>

#include "core/scenes/SceneController.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace platform::engine {
class Object;
}
namespace core::data::Data {
class Game;
}
namespace ui {
class RemoteImage;
}

namespace features::lobby {

class LockedGameScene : public core::scenes::SceneController {
public:
    // --- Set in the scene
    ui::RemoteImage* slotIcon = nullptr;
    ui::RemoteImage* previewIcon = nullptr;
    platform::engine::Object* bulletPoints = nullptr;

    const std::shared_ptr<core::data::Data::Game>& Game() const { return _game; }
    int MinLevel() const { return _minLevel; }

protected:
    void Initialize(const core::scenes::SceneParameter& parameter) override;
    virtual void ShowLock(int minLevel) = 0;

private:
    platform::engine::Routine LayoutBulletPoints(platform::engine::Ref<LockedGameScene> self);

    std::shared_ptr<core::data::Data::Game> _game;
    int _minLevel = 0;
};

}  // namespace features::lobby
