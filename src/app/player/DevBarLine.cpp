/*
 * Polls whether the scene is loaded and writes a line only when that differs from the state kept
 * from the previous Update. The state starts as closed, so a bar that never opens writes nothing.
 */
#include "app/player/DevBarLine.h"

#include "core/scenes/DevBarScene.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"

namespace app::player {

void DevBarLine::Update() {
    auto* loop = platform::engine::Loop::Current();
    const auto* scene = loop ? loop->Scenes().Find(core::scenes::DevBarScene::SceneName) : nullptr;
    const bool open = scene && scene->IsLoaded();
    if (open == _open) {
        return;
    }
    _open = open;
    WriteLine(open ? "Dev bar opened" : "Dev bar closed");
}

}  // namespace app::player
