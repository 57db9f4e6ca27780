/*
 * Fills an overlay with a copy of an object template, if one is named, and closes it by destroying
 * the scene before the routine first waits.
 */
#include "core/scenes/SmallScenes.h"

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/Canvas.h"

namespace core::scenes {

void ExampleOverlayScene::Initialize(const SceneParameter& /*parameter*/) {
    if (loadPrefab.empty()) {
        return;
    }
    auto* canvas = Canvas();
    platform::engine::Instantiate(loadPrefab, canvas ? &canvas->GetObject() : nullptr, true);
}

platform::engine::Routine ExampleOverlayScene::CloseRoutine() {
    DestroyScene();
    co_await platform::engine::WaitFrames{1};
}

}  // namespace core::scenes
